// The page's answer to a rewarded video when no ad shows: a short, cheerful moment over the game,
// the game's FREE badge popping up with its lock opened, while the game waits under it. The game
// has already freed the category (as a phone's host leaves it to), so the child's tap on a badge
// is answered at once rather than by nothing. A tap during the moment does nothing.
'use strict';

window.tiaraUnlockMoment = function ({ stage }) {
    const page = window.tiaraPage;
    const holder = 'the unlock moment';
    // Long enough to see the badge pop and settle; short enough not to keep a child waiting.
    const seconds = 1.3;

    const element = document.createElement('div');
    element.id = 'unlock-moment';
    element.className = 'over-game';
    element.hidden = true;
    element.setAttribute('role', 'status');
    element.setAttribute('aria-label', 'Unlocked!');
    element.innerHTML = '<div class="badge"></div>';
    stage.appendChild(element);
    let timer = null;

    return {
        show() {
            page.hold(holder);
            element.hidden = false;
            // Played again from its start when a second badge is tapped during the first.
            element.classList.remove('playing');
            void element.offsetWidth;
            element.classList.add('playing');
            clearTimeout(timer);
            timer = setTimeout(() => {
                element.hidden = true;
                element.classList.remove('playing');
                page.release(holder);
            }, seconds * 1000);
        },
        get showing() { return !element.hidden; },
    };
};
