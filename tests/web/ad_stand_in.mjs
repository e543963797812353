// A stand-in for a site's ad script that keeps the Ad Placement API's contract, run in the page
// before its own scripts (page.addInitScript(adStandIn, { plan, adMs })): adBreak and adConfig
// exist from the start; an ad that shows calls beforeAd synchronously, then afterAd and
// adBreakDone `adMs` later; a rewarded break offers its ad through beforeReward or withholds it;
// a break without an ad calls only adBreakDone. What each break does is the next entry of `plan`
// ('none' once the plan runs out):
//   show      an ad shows (a rewarded one through beforeReward's showAdFn, and is watched)
//   none      no ad (frequency capped): adBreakDone only
//   withhold  a rewarded break with no ad ready: adBreakDone only
//   never     the ad shows and nothing ever comes back
//   twice     the ad shows and every callback comes twice
//   late      the ad shows; its afterAd and adBreakDone come only once the next break has begun
//   slow      a rewarded ad offered through beforeReward only after 3 s, then adBreakDone; an
//             offer taken is logged as 'offerTaken' and shows the ad
//   throw     adBreak throws
// window.adLog records each call with the game clock, whether the page holds the game, and the
// peak of the sound output (tests/web/game_page.mjs's listenToOutput) since the ad began.
export function adStandIn({ plan, adMs }) {
    window.adLog = [];
    const queue = [...plan];
    let late = null;
    const record = (call, placement, extra = {}) => window.adLog.push({
        call, type: placement.type, name: placement.name,
        time: window.Module?.tiaraGameTime, paused: window.tiara?.paused, peak: window.outputPeak, ...extra,
    });
    const later = (fn, ms = adMs) => setTimeout(fn, ms);

    function showAd(placement, ended) {
        record('beforeAd', placement);
        placement.beforeAd();
        // Held and silent as beforeAd returns; what was already in the device's queue may still
        // play for a moment.
        record('adShows', placement);
        later(() => { window.outputPeak = 0; }, 100);
        later(() => {
            record('afterAd', placement);
            placement.afterAd();
            ended();
        });
    }

    window.adConfig = (config) => window.adLog.push({ call: 'adConfig', config: { ...config } });
    window.adBreak = (placement) => {
        const mode = queue.length ? queue.shift() : 'none';
        record('adBreak', placement, { mode });
        const done = (breakStatus) => {
            record('adBreakDone', placement, { breakStatus });
            placement.adBreakDone({ breakStatus });
        };
        switch (mode) {
            case 'show':
                if (placement.type !== 'reward') {
                    showAd(placement, () => done('viewed'));
                    break;
                }
                later(() => placement.beforeReward(() => showAd(placement, () => {
                    placement.adViewed();
                    done('viewed');
                })), 0);
                break;
            case 'slow': {
                let taken = false;
                later(() => placement.beforeReward(() => {
                    taken = true;
                    record('offerTaken', placement);
                    showAd(placement, () => done('viewed'));
                }), 3000);
                later(() => { if (!taken) done('ignored'); }, 3500);
                break;
            }
            case 'none': later(() => done('frequencyCapped'), 0); break;
            case 'withhold': later(() => done('notReady'), 0); break;
            case 'never':
                record('beforeAd', placement);
                placement.beforeAd();
                record('adShows', placement);
                break;
            case 'twice':
                placement.beforeAd();
                showAd(placement, () => {
                    placement.afterAd();
                    done('viewed');
                    done('viewed');
                });
                break;
            case 'throw': throw new Error('the ad script broke');
        }
        if (late && mode !== 'late') {
            const earlier = late;
            late = null;
            record('late', earlier);
            earlier.afterAd();
            earlier.adBreakDone({ breakStatus: 'viewed' });
        }
        if (mode === 'late') {
            record('beforeAd', placement);
            placement.beforeAd();
            late = placement;
        }
    };
}
