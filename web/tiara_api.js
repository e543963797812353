// The page's programming interface for a site that embeds the game (docs/web.md, "Embedding the
// game"): window.tiara, defined by the first script of the page, before the engine is even
// fetched, so that a site's own script can call it and listen to it at once. A pause or a sound
// switch asked for before the engine runs takes effect as it starts.
//
// The page's own scripts reach the engine through window.tiaraPage, defined here too: what holds
// the game paused (the site's pause, an advertisement, the page's own moments over the game), and
// the events they report. The game runs only while nothing holds it, so no holder can resume the
// game while another still holds it, and releasing twice changes nothing.
'use strict';

(function () {
    const eventNames = ['started', 'screen', 'sound', 'ended'];
    const listeners = new Map(eventNames.map((name) => [name, []]));
    const holders = new Set();
    const sitePause = 'the site';
    // Once the engine runs: { setPaused(bool), setMuted(bool) }.
    let engine = null;
    let wantedMuted = null;  // a switch asked for before the engine ran
    const state = { started: false, ended: false, screen: null, muted: null };

    // Calls a function the site gave us; one console line if it throws, and the page goes on.
    function callSite(what, fn, ...args) {
        try {
            fn(...args);
            return true;
        } catch (error) {
            console.warn(`tiara: ${what} threw: ${error && error.message ? error.message : error}`);
            return false;
        }
    }

    function emit(name, detail) {
        for (const listener of listeners.get(name).slice()) callSite(`a '${name}' listener`, listener, detail);
    }

    function pausedChanged() {
        if (engine) engine.setPaused(holders.size > 0);
    }

    function hold(holder) {
        if (holders.has(holder)) return;
        holders.add(holder);
        if (holders.size === 1) pausedChanged();
    }

    function release(holder) {
        if (holders.delete(holder) && holders.size === 0) pausedChanged();
    }

    function switchSound(muted) {
        if (engine) engine.setMuted(muted);
        else wantedMuted = muted;
    }

    window.tiara = {
        // The site's pause: the clock stops, sound pauses and input is ignored until resume();
        // the game does not catch up the time between.
        pause() { hold(sitePause); },
        resume() { release(sitePause); },
        // Whether the game is held now, by the site or by an advertisement or moment of the page.
        get paused() { return holders.size > 0; },
        // The speaker's switch: every sound off or on, kept for the next visit.
        mute() { switchSound(true); },
        unmute() { switchSound(false); },
        // Null until the engine has said.
        get muted() { return state.muted; },
        get started() { return state.started; },
        get ended() { return state.ended; },
        // The running screen's class name ("lodingscreen", "HelloWorld", "level_screen", ...).
        get screen() { return state.screen; },
        // Events: 'started' (the game's first frame), 'screen' ({screen}), 'sound' ({muted}),
        // 'ended'. Each listener hears each event once.
        on(name, listener) {
            if (!listeners.has(name)) throw new Error(`tiara: no event '${name}' (${eventNames.join(', ')})`);
            if (typeof listener !== 'function') throw new Error('tiara: a listener must be a function');
            listeners.get(name).push(listener);
        },
        off(name, listener) {
            const list = listeners.get(name) || [];
            const at = list.indexOf(listener);
            if (at >= 0) list.splice(at, 1);
        },
        // Where the game's MORE buttons lead without an ad provider: an http(s) address opened in a
        // new tab behind a grown-up check; none by default (the buttons then do nothing visible).
        moreGamesUrl: null,
        // Seconds an advertisement may hold the game before the game goes on without it.
        adTimeout: 60,
    };

    window.tiaraPage = {
        hold,
        release,
        callSite,
        // The engine runs: what was asked for before now applies.
        attach(running) {
            engine = running;
            engine.setPaused(holders.size > 0);
            if (wantedMuted !== null) engine.setMuted(wantedMuted);
            wantedMuted = null;
        },
        started() {
            if (state.started) return;
            state.started = true;
            emit('started');
        },
        screenChanged(screen) {
            if (screen === state.screen) return;
            state.screen = screen;
            emit('screen', { screen });
        },
        // The engine's sound switch; its first report is the state it started with, not a switch.
        soundReported(muted) {
            const known = state.muted !== null;
            if (state.muted === muted) return;
            state.muted = muted;
            if (known) emit('sound', { muted });
        },
        ended() {
            if (state.ended) return;
            state.ended = true;
            emit('ended');
        },
    };
})();
