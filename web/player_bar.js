// The player's buttons beside the game (docs/web.md): the speaker turns every sound off and on
// (the engine keeps the choice in local storage), the camera downloads the photo P takes, and
// with ?record a third button saves the recorded session as a script. The engine does the work
// (the tiara_page_* functions of apps/web/browser_main.cpp); this places the buttons and hands over
// what the engine offers for download.
//
// Where they go: in the letterbox's bars when a bar has room for them, at the game's top right
// (above it, or right of it); on a viewport with no room (one of the game's own shape), over the
// top of the game, the strip where no screen of the game has anything to tap, at the size the
// strip allows. So the buttons never cover a game button, and a drag that passes over them
// still reaches the game: they let the pointer through while it is pressed on the game.
'use strict';

window.tiaraPlayerBar = function ({ module, canvas, sound, recordingName }) {
    const bar = document.getElementById('player');
    const speaker = document.getElementById('sound');
    const camera = document.getElementById('camera');
    const recording = document.getElementById('recording');

    // CSS pixels: a child's fingertip is about 10 mm, and touch targets want at least 48 px.
    const buttonSize = 56;
    const gap = 12;
    const margin = 10;
    // The top of the 1024-unit design above y = 944 has nothing to tap on any screen: the
    // highest buttons, the sections' home and MORE, end at 931 even while they pulse.
    const freeStrip = 80 / 1024;

    speaker.hidden = !sound;
    recording.hidden = !recordingName;
    const buttons = () => [speaker, camera, recording].filter((button) => !button.hidden);

    // Lays the bar out around the game's box ({left, top, width, height} in CSS pixels).
    function place(box) {
        const count = buttons().length;
        const length = count * buttonSize + (count - 1) * gap;
        let size = buttonSize;
        let column = false;
        let left, top;
        if (box.top >= buttonSize + 2 * margin) {
            left = box.left + box.width - margin - length;
            top = (box.top - buttonSize) / 2;
        } else if (box.left >= buttonSize + 2 * margin) {
            column = true;
            left = box.left + box.width + (box.left - buttonSize) / 2;
            top = box.top + margin;
        } else {
            const strip = box.height * freeStrip;
            size = Math.min(buttonSize, Math.floor(strip * 0.8));
            const inset = (strip - size) / 2;
            left = box.left + box.width - inset - (count * size + (count - 1) * gap);
            top = box.top + inset;
        }
        bar.classList.toggle('column', column);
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

    // A button keeps no focus: a later Space or Enter is the game's key, not another press.
    function onPress(button, action) {
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => {
            action();
            canvas.focus();
        });
    }
    onPress(speaker, () => showMuted(module._tiara_page_toggle_mute() === 1));
    // M switches the sound too.
    module.tiaraSoundSwitched = showMuted;
    onPress(camera, () => module._tiara_page_take_photo());
    onPress(recording, saveRecording);

    canvas.addEventListener('pointerdown', () => bar.classList.add('pressing'));
    for (const type of ['pointerup', 'pointercancel']) {
        window.addEventListener(type, () => bar.classList.remove('pressing'));
    }

    return {
        place: place,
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
