// The page around the game (docs/web.md): the canvas fills the viewport (the engine draws the
// design area as large as it fits and the screen's world around it) on a backing store it
// chooses; the splash shows the download's progress (tiara_loader.js fetches the files; a failure
// says so and offers a retry), then the engine starts with the page's flags, and a short wait
// shows over the game whenever it waits for a file still on its way. The game's own frame loop,
// input and sound are the engine's; the player's buttons beside it are player_bar.js's. This
// wires the engine to the page's programming interface (tiara_api.js), its answers to the game's
// host requests (host_answers.js) and the device's controls (device_controls.js, back_gesture.js).
'use strict';

(function () {
    const canvas = document.getElementById('canvas');
    const loading = document.getElementById('loading');
    const loadingText = document.getElementById('loading-text');
    const progress = document.getElementById('progress');
    const progressFill = document.getElementById('progress-fill');
    const retry = document.getElementById('retry');
    const messageSave = document.getElementById('message-save');

    const design = { width: 768, height: 1024 };
    // The backing store gives the design area at most the design's own pixels (times this): beyond
    // that the art gains nothing and drawing in software loses frames (measured in docs/web.md).
    // A page may set window.tiaraBackingLimit before this script runs.
    const backingLimit = typeof window.tiaraBackingLimit === 'number' ? window.tiaraBackingLimit : 1;

    const query = new URLSearchParams(location.search);
    const flags = [];
    if (query.has('mute')) flags.push('--mute');
    if (query.has('show-ads')) flags.push('--show-ads');
    // With ?record the engine keeps the session's input in memory, offered as this file.
    const recordingName = query.has('record') ? 'tiara-recording.txt' : null;
    if (recordingName) flags.push('--record', recordingName);

    // The game ended, or could not go on: the page's message stays.
    let stopped = false;

    const Module = {
        canvas: canvas,
        arguments: flags,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        tiaraPixelRatio: 1,
        // Before main(): what the page asked for so far reaches the engine as it starts.
        onRuntimeInitialized: () => tiaraPage.attach({
            setPaused: (paused) => Module._tiara_page_set_paused(paused ? 1 : 0),
            setMuted: (muted) => Module._tiara_page_set_muted(muted ? 1 : 0),
        }),
        tiaraFailed: (message) => {
            stopped = true;
            showMessage('The game could not start: ' + message, 'Reload', reload);
        },
        tiaraEnded: () => {
            stopped = true;
            player.hide();
            showMessage('Thank you for playing!', 'Play again', reload);
            messageSave.hidden = !player.recording;
            tiaraPage.ended();
        },
        tiaraScreenChanged: (screen) => tiaraPage.screenChanged(screen),
        // The speaker, M or tiara.mute(): the button, the interface and the ad provider follow.
        tiaraSoundSwitched: (muted) => {
            player.showMuted(muted);
            tiaraPage.soundReported(muted);
            ads.configure();
        },
        tiaraHostRequest: (request, placement) => answerHost(request, placement),
        onAbort: (what) => {
            stopped = true;
            player.hide();
            showMessage('The game stopped (' + what + ').', 'Reload', reload);
        },
    };
    window.Module = Module;

    const player = window.tiaraPlayerBar({
        module: Module, canvas: canvas, sound: !query.has('mute'), recordingName: recordingName,
    });
    messageSave.onclick = player.saveRecording;

    const stage = document.getElementById('stage');
    const ads = window.tiaraAdPlacement({ soundOn: () => !query.has('mute') && Module.tiaraMuted !== true });
    const slots = window.tiaraAdSlots({ stage });
    const answerHost = window.tiaraHostAnswers({
        ads, slots,
        unlockMoment: window.tiaraUnlockMoment({ stage }),
        parentalGate: window.tiaraParentalGate({ stage }),
    });
    const device = window.tiaraDeviceControls({ stage, player });
    window.tiaraBackGesture({ module: Module });

    // The canvas over the whole viewport; the design area where the engine puts it (show-all),
    // its fitting side on whole backing pixels within the limit.
    function layout() {
        const width = window.innerWidth, height = window.innerHeight;
        for (const element of [canvas, loading]) {
            element.style.width = width + 'px';
            element.style.height = height + 'px';
        }
        const scale = Math.min(width / design.width, height / design.height);
        const box = {
            left: (width - design.width * scale) / 2, top: (height - design.height * scale) / 2,
            width: design.width * scale, height: design.height * scale,
        };
        player.place(box);
        slots.place(box);
        device.place(box);
        const byWidth = width / design.width <= height / design.height;
        const side = byWidth ? width : height;
        const wanted = Math.round(side * (window.devicePixelRatio || 1));
        const backing = Math.max(1, Math.min(wanted, Math.round((byWidth ? design.width : design.height) * backingLimit)));
        // A hair over the exact ratio: SDL truncates CSS size times ratio to whole pixels.
        Module.tiaraPixelRatio = (backing + 1e-3) / side;
    }
    // Registered before the engine's own resize handler, so that it reads the new size.
    window.addEventListener('resize', layout);
    layout();

    // The page never navigates away on Backspace, which the game takes as the back key.
    window.addEventListener('keydown', (event) => {
        if (event.key === 'Backspace') event.preventDefault();
    }, true);

    // A hidden page's sound stops altogether: the game has paused it; this stops the device too.
    // (A held game's paused mixer plays silence: the device runs on, and nothing queued in it is
    // heard late when it resumes.)
    document.addEventListener('visibilitychange', () => {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        (document.hidden ? context.suspend() : context.resume()).catch(() => {});
    });

    // Sound that never starts: a browser may keep the audio context suspended after the first
    // input, its resume() never settling (Firefox without an audio device). The game then plays
    // silently, as without Web Audio, and says so once. The watch starts with the first input
    // after the engine has opened its sound, which is when the engine asks for it to start.
    const soundStartWait = 3000;
    function watchSoundStart() {
        const inputs = ['keydown', 'mousedown', 'touchstart'];
        const check = () => {
            const context = Module.SDL2 && Module.SDL2.audioContext;
            if (!context || context.state !== 'suspended') return;
            if (document.hidden) {
                // A hidden page's sound is suspended on purpose; it is asked for again when shown.
                document.addEventListener('visibilitychange', () => setTimeout(check, soundStartWait), { once: true });
                return;
            }
            console.warn("tiara: audio 'device': the browser's sound has not started " + soundStartWait / 1000 +
                         ' s after the first input; playing silently');
        };
        const firstInput = () => {
            if (!(Module.SDL2 && Module.SDL2.audioContext)) return;
            for (const type of inputs) document.removeEventListener(type, firstInput, true);
            setTimeout(check, soundStartWait);
        };
        for (const type of inputs) document.addEventListener(type, firstInput, true);
    }
    watchSoundStart();

    function reload() { location.reload(); }

    function showMessage(text, action, onAction) {
        loading.hidden = false;
        loading.classList.remove('waiting');
        loadingText.textContent = text;
        progress.hidden = true;
        retry.textContent = action;
        retry.hidden = false;
        retry.onclick = onAction;
        messageSave.hidden = true;
    }

    function showProgress(fraction) {
        const percent = Math.round(100 * Math.min(1, fraction));
        progressFill.style.width = percent + '%';
        progress.setAttribute('aria-valuenow', String(percent));
    }

    // A full bar is followed by the game's first frame within this long, or something is wrong.
    const firstFrameMs = 8000;
    let firstFrameTimer = 0;

    const loader = window.tiaraLoader({ onProgress: showProgress });
    Module.tiaraAssets = loader.assets;

    function downloadFailed(error) {
        if (error.mismatch) {
            showMessage('The game\'s files do not belong to this page (' + error.message + '). ' +
                        'Reload the page.', 'Reload', reload);
        } else {
            showMessage('The game could not be downloaded (' + error.message + '). ' +
                        'Check the connection and try again.', 'Try again', start);
        }
    }

    async function start() {
        loading.hidden = false;
        loading.classList.remove('waiting');
        progress.hidden = false;
        retry.hidden = true;
        loadingText.textContent = 'Loading…';
        let engine;
        try {
            engine = await loader.first();
        } catch (error) {
            downloadFailed(error);
            return;
        }
        showProgress(1);
        // An ad provider preloads before the game's first break, made as the engine starts.
        ads.configure();
        Module.wasmBinary = engine.wasm;
        startEngine(engine.script);
    }

    function startEngine(code) {
        const script = document.createElement('script');
        script.src = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
        document.body.appendChild(script);
        firstFrameTimer = setTimeout(() => {
            if (!stopped) showMessage('The game did not start. Check the connection and try again.', 'Try again', reload);
        }, firstFrameMs);
        waitForFirstFrame();
    }

    // The loading screen stays until the game has drawn its first frame.
    function waitForFirstFrame() {
        if (Module.tiaraFrames >= 1) {
            clearTimeout(firstFrameTimer);
            window.tiaraFirstFrameAt = performance.now();
            loading.hidden = true;
            player.show();
            canvas.focus();
            tiaraPage.started();
            waitForFiles();
            return;
        }
        requestAnimationFrame(waitForFirstFrame);
    }

    // While the game waits for a file on its way, a strip over it says so; should the file have
    // failed, it says which, with "Try again".
    let shown = 'game';
    function waitForFiles() {
        if (stopped) return;
        const failure = Module.tiaraWaiting && loader.failure();
        const now = failure ? 'failure' : Module.tiaraWaiting ? 'wait' : 'game';
        if (now !== shown) {
            shown = now;
            if (now === 'game') loading.hidden = true;
            else if (now === 'wait') showWait();
            else {
                showMessage('Part of the game could not be downloaded (' + failure.message + '). ' +
                            'Check the connection and try again.', 'Try again', loader.retry);
                loading.classList.add('waiting');
            }
        }
        requestAnimationFrame(waitForFiles);
    }

    function showWait() {
        loading.hidden = false;
        loading.classList.add('waiting');
        loadingText.textContent = 'Loading…';
        progress.hidden = true;
        retry.hidden = true;
        messageSave.hidden = true;
    }

    start();
})();
