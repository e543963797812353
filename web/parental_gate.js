// The grown-up check before the game's more-games page leaves for the address a site configured
// (tiara.moreGamesUrl), as children's app stores ask of every link out of a game: a written
// instruction and a button to hold for three seconds, which a child's tap does not pass. The
// address is opened on letting go of a full hold (the browser counts the release as the
// grown-up's gesture), in a new tab that cannot reach back into this page. Only http and https
// addresses are taken: anything else (a javascript: address) is refused with one console line.
// The game is held while the check is open; the cross or Escape closes it.
'use strict';

window.tiaraParentalGate = function ({ stage }) {
    const page = window.tiaraPage;
    const holder = 'the grown-up check';
    const holdSeconds = 3;

    const element = document.createElement('div');
    element.id = 'parental-gate';
    element.className = 'over-game';
    element.hidden = true;
    element.setAttribute('role', 'dialog');
    element.setAttribute('aria-modal', 'true');
    element.setAttribute('aria-labelledby', 'gate-title');
    element.innerHTML = `
        <div class="panel">
          <button class="close" type="button" aria-label="Close"></button>
          <h2 id="gate-title">For grown-ups</h2>
          <p>Press and hold the button for three seconds to open more games in a new tab.</p>
          <button class="hold" type="button" aria-describedby="gate-title"><span>Hold</span></button>
        </div>`;
    stage.appendChild(element);
    const holdButton = element.querySelector('.hold');
    const closeButton = element.querySelector('.close');

    let address = null;  // while open
    let pressedAt = null;
    let frame = null;
    let refused = null;  // the last address refused, said once

    function allowedAddress() {
        const value = window.tiara.moreGamesUrl;
        if (value === null || value === undefined || value === '') return null;
        let url = null;
        try {
            url = new URL(String(value), location.href);
        } catch {
            url = null;
        }
        if (url && (url.protocol === 'https:' || url.protocol === 'http:')) return url.href;
        if (refused !== String(value)) {
            refused = String(value);
            console.warn('tiara: the more-games address is not an http or https URL; the MORE buttons do nothing');
        }
        return null;
    }

    function progress() {
        return pressedAt === null ? 0 : Math.min(1, (performance.now() - pressedAt) / (holdSeconds * 1000));
    }

    function showProgress() {
        holdButton.style.setProperty('--held', String(progress()));
        holdButton.classList.toggle('full', progress() >= 1);
        frame = pressedAt === null ? null : requestAnimationFrame(showProgress);
    }

    function letGo() {
        pressedAt = null;
        cancelAnimationFrame(frame);
        showProgress();
    }

    function close() {
        if (address === null) return;
        letGo();
        address = null;
        element.hidden = true;
        page.release(holder);
    }

    function leave(url) {
        const link = document.createElement('a');
        link.href = url;
        link.target = '_blank';
        link.rel = 'noopener noreferrer';
        link.click();
    }

    holdButton.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        holdButton.setPointerCapture(event.pointerId);
        pressedAt = performance.now();
        showProgress();
    });
    holdButton.addEventListener('pointerup', () => {
        const passed = pressedAt !== null && progress() >= 1;
        letGo();
        if (!passed) return;
        const url = address;
        close();
        leave(url);
    });
    holdButton.addEventListener('pointercancel', letGo);
    holdButton.addEventListener('lostpointercapture', letGo);
    closeButton.addEventListener('click', close);
    window.addEventListener('keydown', (event) => {
        if (address !== null && event.key === 'Escape') close();
    });

    return {
        // The MORE buttons: the check, if the site configured an address it may open.
        open() {
            if (address !== null) return;
            address = allowedAddress();
            if (address === null) return;
            element.hidden = false;
            page.hold(holder);
        },
    };
};
