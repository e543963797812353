// The page fitted to the device it plays on: a full-screen button (and the portrait lock where the
// browser allows it), an install button once the browser offers to install the page, no context
// menu, text selection or callout anywhere, and on a phone held sideways a friendly hint to turn it.
'use strict';

window.tiaraDeviceControls = function ({ stage, player }) {
    const fullscreen = document.getElementById('fullscreen');
    const install = document.getElementById('install');

    // A long press or right click anywhere gives no browser menu; nothing on the page selects.
    for (const type of ['contextmenu', 'selectstart', 'dragstart']) {
        document.addEventListener(type, (event) => event.preventDefault());
    }

    // Full screen where the browser has it (not on every phone's browser).
    fullscreen.hidden = !document.fullscreenEnabled;
    function showFullscreen() {
        const on = document.fullscreenElement !== null;
        fullscreen.setAttribute('aria-pressed', String(on));
        fullscreen.title = on ? 'Leave full screen' : 'Full screen';
    }
    fullscreen.addEventListener('mousedown', (event) => event.preventDefault());
    fullscreen.addEventListener('click', async () => {
        try {
            if (document.fullscreenElement) {
                await document.exitFullscreen();
                return;
            }
            await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
            // Only a full-screen page may lock its orientation, and only some browsers let it.
            if (screen.orientation && screen.orientation.lock) await screen.orientation.lock('portrait').catch(() => {});
        } catch (error) {
            console.warn('tiara: no full screen (' + error.message + ')');
        }
    });
    document.addEventListener('fullscreenchange', showFullscreen);
    showFullscreen();

    // Installing: the browser's offer is kept for the button and used once.
    let offer = null;
    install.hidden = true;
    window.addEventListener('beforeinstallprompt', (event) => {
        event.preventDefault();
        offer = event;
        install.hidden = false;
        player.refresh();
    });
    function withdrawOffer() {
        offer = null;
        install.hidden = true;
        player.refresh();
    }
    install.addEventListener('mousedown', (event) => event.preventDefault());
    install.addEventListener('click', async () => {
        const asked = offer;
        if (!asked) return;
        withdrawOffer();
        try {
            await asked.prompt();
        } catch (error) {
            console.warn('tiara: the browser did not offer installing (' + error.message + ')');
        }
    });
    window.addEventListener('appinstalled', withdrawOffer);
    player.refresh();

    // A phone held sideways shows the game small: a hint, beside it, to turn the phone.
    const hint = document.createElement('div');
    hint.id = 'turn-phone';
    hint.setAttribute('role', 'note');
    hint.setAttribute('aria-label', 'Turn the phone upright');
    stage.appendChild(hint);
    const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 540px)');
    const showHint = () => { hint.hidden = !sideways.matches; };
    sideways.addEventListener('change', showHint);
    showHint();

    return {
        // The hint sits in the wider bar, left of the game.
        place(box) {
            const size = Math.min(box.left - 16, box.height * 0.6, 160);
            hint.style.width = hint.style.height = Math.max(0, size) + 'px';
            hint.style.left = (box.left - size) / 2 + 'px';
            hint.style.top = box.top + (box.height - size) / 2 + 'px';
        },
    };
};
