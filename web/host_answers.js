// The page's answers to the game's host requests; the engine says what each request is
// (apps/web/page_placement.h). With an ad provider on the page, the breaks go to it
// (ad_placement.js); without one the page answers as a phone's host would: a rewarded video is a
// short unlock moment (unlock_moment.js), the more-games page a grown-up check before the address
// the site configured (parental_gate.js). A rewarded video whose break shows no ad gets the unlock
// moment too, so that a child's tap on a badge is never a dead one. Banners and boxes go to the
// page's slots (ad_slots.js).
'use strict';

window.tiaraHostAnswers = function ({ ads, unlockMoment, parentalGate, slots }) {
    function adBreak(type, name) {
        const reward = type === 'reward';
        if (ads.available()) ads.requestBreak(type, name, reward ? unlockMoment.show : null);
        else if (reward) unlockMoment.show();
        else if (type === 'browse') parentalGate.open();
    }

    return function answer(request, placement) {
        switch (placement.answer) {
            case 'break': adBreak(placement.kind, request.method); break;
            case 'show-slot': slots.show(placement.kind, placement.rect); break;
            case 'hide-slot': slots.hide(placement.kind); break;
            default: break;
        }
    };
};
