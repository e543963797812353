// The browser's back (a phone's back gesture, the back button of the installed page) as the
// game's back key rather than a way off the page, where the game would be lost: after each tap or
// key the page keeps one entry of its own on top of the history, and going back from it gives the
// game its back key instead. A second back with no tap or key between leaves the page as usual.
'use strict';

window.tiaraBackGesture = function ({ module }) {
    const mark = 'tiara-back';
    let guarded = history.state === mark;

    function guard() {
        if (guarded) return;
        history.pushState(mark, '');
        guarded = true;
    }
    window.addEventListener('pointerdown', guard, true);
    window.addEventListener('keydown', guard, true);
    window.addEventListener('popstate', () => {
        const left = guarded && history.state !== mark;
        guarded = history.state === mark;
        if (left && module._tiara_page_back) module._tiara_page_back();
    });
};
