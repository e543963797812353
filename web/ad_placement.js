// The game's advertising requests through the Ad Placement API, adBreak() and adConfig(), where
// the page has them: a site provides them by putting its ad script and the API's two-line shim in
// the page's head (docs/web.md, "Advertising"); this page never loads a third-party script.
//
// adConfig is asked to preload before the first break and told the sound switch whenever it
// changes. Each break is matched to its own callbacks: one that comes twice, after its break has
// ended or during a later break changes only its own break. beforeAd holds the game (paused and
// silent) at once; afterAd, adBreakDone, or tiara.adTimeout seconds of an ad that never comes back
// let it go, with the sound as it was. A preroll holds the game from the moment it is asked for.
// Whatever the site's script throws is one console line, and the game goes on.
'use strict';

window.tiaraAdPlacement = function ({ soundOn }) {
    const page = window.tiaraPage;
    // How long the API may take to first answer a break before the page answers itself: a
    // rewarded video's unlock moment for the child who tapped, the launch going on.
    const answerSeconds = 2;
    const defaultAdSeconds = 60;
    const longestAdSeconds = 600;
    let configured = false;
    let toldSound = null;
    let asked = 0;

    const available = () => typeof window.adBreak === 'function' && typeof window.adConfig === 'function';

    function adSeconds() {
        const seconds = Number(window.tiara.adTimeout);
        return Number.isFinite(seconds) && seconds > 0 ? Math.min(seconds, longestAdSeconds) : defaultAdSeconds;
    }

    function configure() {
        if (!available()) return;
        const sound = soundOn() ? 'on' : 'off';
        if (configured && sound === toldSound) return;
        const config = configured ? { sound } : { preloadAdBreaks: 'on', sound };
        configured = true;
        toldSound = sound;
        page.callSite('adConfig', window.adConfig, config);
    }

    // A break of `type` named `name`. `noAd()`, if given, is the page's own answer when no ad
    // shows: called at most once, when the break ends without one or the API does not answer.
    function requestBreak(type, name, noAd) {
        configure();
        const holder = `the ad break ${name} #${++asked}`;
        // asked: waiting for the API; showing: its ad is up; shown: the ad has gone; done.
        let stage = 'asked';
        let adShowed = false;
        let answeredByPage = false;
        let adTimer = null;

        const answerByPage = () => {
            if (answeredByPage || !noAd) return;
            answeredByPage = true;
            noAd();
        };
        const answered = () => clearTimeout(answerTimer);
        const end = () => {
            if (stage === 'done') return false;
            stage = 'done';
            answered();
            clearTimeout(adTimer);
            page.release(holder);
            return true;
        };

        if (type === 'preroll') page.hold(holder);
        // No answer yet: the game goes on, and the page answers for the break; a late ad still
        // holds the game while it shows.
        const answerTimer = setTimeout(() => {
            if (stage !== 'asked') return;
            page.release(holder);
            answerByPage();
        }, answerSeconds * 1000);

        const callbacks = {
            beforeAd() {
                answered();
                if (stage !== 'asked') return;
                stage = 'showing';
                adShowed = true;
                page.hold(holder);
                const seconds = adSeconds();
                adTimer = setTimeout(() => {
                    if (stage !== 'showing') return;
                    console.warn(`tiara: the ad break ${name} did not end within ${seconds} s; the game goes on`);
                    end();
                }, seconds * 1000);
            },
            afterAd() {
                answered();
                if (stage !== 'showing') return;
                stage = 'shown';
                clearTimeout(adTimer);
                page.release(holder);
            },
            adBreakDone() {
                if (end() && !adShowed) answerByPage();
            },
        };
        if (type === 'reward') {
            // The child has already tapped the badge: the offer is taken at once. The game has
            // freed the category whatever the outcome, so a dismissed or watched ad changes nothing.
            // An offer that comes after the page's own unlock moment is let go: the child has had
            // the answer.
            callbacks.beforeReward = (showAdFn) => {
                answered();
                if (stage === 'asked' && !answeredByPage && typeof showAdFn === 'function') {
                    page.callSite('showAdFn', showAdFn);
                }
            };
            callbacks.adDismissed = () => {};
            callbacks.adViewed = () => {};
        }
        if (!page.callSite('adBreak', window.adBreak, { type, name, ...callbacks })) {
            end();
            answerByPage();
        }
    }

    return { available, configure, requestBreak };
};
