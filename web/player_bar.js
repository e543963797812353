// The player's buttons beside the game (docs/web.md): the speaker turns every sound off and on
// (the engine keeps the choice in local storage), the camera downloads the photo P takes, full
// screen and installing the page where the browser offers them (device_controls.js), and with
// ?record a button saves the recorded session as a script. The engine does the work (the
// tiara_page_* functions of apps/web/browser_main.cpp); this places the buttons and hands over
// what the engine offers for download.
//
// Where they go: in the letterbox's bars when a bar has room for them, at the game's top right
// (above it, or right of it). On a viewport with no room (one of the game's own shape) they fold
// into one small, faint button at the top centre of the game, in the strip where no screen of the
// game has anything to tap and far from its corner buttons; a press unfolds the row there until a
// button is used, the game is touched, or a few seconds pass. So the buttons never cover a game
// button, and a drag that passes over them still reaches the game: they let the pointer through
// while it is pressed on the game.
'use strict';

window.tiaraPlayerBar = function ({ module, canvas, sound, recordingName }) {
    const bar = document.getElementById('player');
    const fold = document.getElementById('player-fold');
    const speaker = document.getElementById('sound');
    const camera = document.getElementById('camera');
    const recording = document.getElementById('recording');

    // CSS pixels: a child's fingertip is about 10 mm, and touch targets want at least 48 px.
    const buttonSize = 56;
    // Over the game the buttons are smaller, so that the unfolded row stays clear of the corners.
    const overGameSize = 48;
    const gap = 12;
    const margin = 10;
    // The top of the 1024-unit design above y = 944 has nothing to tap on any screen: the
    // highest buttons, the sections' home and MORE, end at 931 even while they pulse.
    const freeStrip = 80 / 1024;
    // An unfolded row folds again after this long without a press.
    const unfoldedSeconds = 5;

    speaker.hidden = !sound;
    recording.hidden = !recordingName;
    // Every button the bar offers now, in its order (device_controls.js shows and hides some).
    const buttons = () => [...bar.querySelectorAll('button:not(#player-fold)')].filter((button) => !button.hidden);

    let lastBox = null;
    let foldTimer = null;

    function setOpen(open) {
        bar.classList.toggle('open', open);
        fold.setAttribute('aria-expanded', String(open));
        clearTimeout(foldTimer);
        if (open) foldTimer = setTimeout(() => setOpen(false), unfoldedSeconds * 1000);
        if (lastBox) place(lastBox);
    }

    // Lays the bar out around the game's box ({left, top, width, height} in CSS pixels).
    function place(box) {
        lastBox = box;
        const count = buttons().length;
        const length = (size) => count * size + (count - 1) * gap;
        let size = buttonSize;
        let column = false;
        let overGame = false;
        let left, top;
        if (box.top >= buttonSize + 2 * margin) {
            left = box.left + box.width - margin - length(size);
            top = (box.top - buttonSize) / 2;
        } else if (box.left >= buttonSize + 2 * margin) {
            column = true;
            left = box.left + box.width + (box.left - buttonSize) / 2;
            top = box.top + margin;
        } else {
            overGame = true;
            const strip = box.height * freeStrip;
            size = Math.min(overGameSize, Math.floor(strip * 0.8));
            const shown = bar.classList.contains('open') ? length(size) : size;
            left = box.left + (box.width - shown) / 2;
            top = box.top + (strip - size) / 2;
        }
        if (!overGame && bar.classList.contains('open')) setOpen(false);
        bar.classList.toggle('column', column);
        bar.classList.toggle('over-game', overGame);
        bar.style.setProperty('--button-size', size + 'px');
        bar.style.setProperty('--button-gap', gap + 'px');
        bar.style.left = left + 'px';
        bar.style.top = top + 'px';
    }

    function showMuted(muted) {
        speaker.setAttribute('aria-pressed', String(muted));
        speaker.title = muted ? 'Sound on' : 'Sound off';
    }

    // Offers `bytes` (an ArrayBuffer view or a string) as a file to save.
    function offerDownload(name, type, bytes) {
        const url = URL.createObjectURL(new Blob([bytes], { type: type }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 30000);
    }
    module.tiaraOfferDownload = offerDownload;

    // The recorded script so far, ending with a `dump` of the scene now; the recording stops here
    // (the game plays on unrecorded). Null without ?record.
    function recordedScript() {
        if (!recordingName || !module._tiara_page_finish_recording) return null;
        return module._tiara_page_finish_recording() ? module.tiaraRecordingText : null;
    }

    function saveRecording() {
        const text = recordedScript();
        if (text !== null) offerDownload(recordingName, 'text/plain', text);
    }
    window.tiaraRecording = recordedScript;

    // A button keeps no focus: a later Escape or Backspace is the game's key, not another press.
    // Using a button of the unfolded row folds it again.
    function onPress(button, action) {
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => {
            action();
            if (button !== fold && bar.classList.contains('open')) setOpen(false);
            canvas.focus();
        });
    }
    onPress(fold, () => setOpen(!bar.classList.contains('open')));
    onPress(speaker, () => showMuted(module._tiara_page_toggle_mute() === 1));
    onPress(camera, () => module._tiara_page_take_photo());
    onPress(recording, saveRecording);

    canvas.addEventListener('pointerdown', () => {
        bar.classList.add('pressing');
        if (bar.classList.contains('open')) setOpen(false);
    });
    for (const type of ['pointerup', 'pointercancel']) {
        window.addEventListener(type, () => bar.classList.remove('pressing'));
    }

    return {
        place: place,
        // The buttons offered changed (full screen, install): lays them out again.
        refresh() {
            if (lastBox) place(lastBox);
        },
        // The engine's sound switch (the speaker, M, or the page's programming interface).
        showMuted: showMuted,
        // Once the game draws: the speaker shows the kept choice.
        show() {
            showMuted(module.tiaraMuted === true);
            bar.hidden = false;
        },
        hide() { bar.hidden = true; },
        recording: Boolean(recordingName),
        saveRecording: saveRecording,
    };
};
