// The page as a site embeds it, in chromium: the game's advertising requests through a stand-in
// for the Ad Placement API (ad_stand_in.mjs) and through the page's own answers without one (the
// unlock moment, the grown-up check), an ad script that misbehaves, the page's programming
// interface (window.tiara), the keys, and the page fitted to the device (full screen, install,
// no context menu, the player's buttons clear of the game's, the turn-the-phone hint).
// Run: cd tests/web && npm ci && npm test   (after the web and release builds)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { adStandIn } from './ad_stand_in.mjs';
import { headlessRunner, lacks } from './browser.mjs';
import { designBox, desktop, gameSuite, listenToOutput, phone, shotDir, sleep } from './game_page.mjs';

const suite = gameSuite({ scratchPrefix: 'tiara-host-' });
const { openGame } = suite;

// The page with the stand-in ad script, the sound output measured, and `site(page)` (run once the
// page's own interface exists, as a site's script after it would) before the engine starts.
const withAds = (plan, adMs, site = () => {}) => async (page) => {
    await page.evaluateOnNewDocument(listenToOutput);
    await page.evaluateOnNewDocument(adStandIn, { plan, adMs });
    await page.evaluateOnNewDocument(asSite, site.toString());
};

// In the page: runs a site's script once window.tiara is there.
function asSite(source) {
    document.addEventListener('DOMContentLoaded', () => (0, eval)(`(${source})`)());
}

const adLog = (page) => page.evaluate(() => window.adLog);
const breaks = async (page) => (await adLog(page)).filter((entry) => entry.call === 'adBreak');

// Until the stand-in has logged `call` `count` times; returns those entries.
async function waitForAdCall(page, call, count = 1, timeout = 10000) {
    await page.waitForFunction((c, n) => window.adLog.filter((e) => e.call === c).length >= n, { timeout }, call, count);
    return (await adLog(page)).filter((entry) => entry.call === call);
}

// The loudest sample the page plays over a second.
async function loudestOverASecond(page) {
    await sleep(300);
    await page.evaluate(() => { window.outputPeak = 0; });
    await sleep(1000);
    return page.evaluate(() => window.outputPeak);
}

const gameTimeMoves = async (game, seconds = 0.5) => {
    const from = await game.gameTime();
    await sleep(seconds * 1000);
    return await game.gameTime() - from;
};

// Whether the element is drawn on the page.
const shown = (page, selector) => page.$eval(selector, (element) => element.checkVisibility());

const hostLines = (game, method) => game.log.filter((line) => line.endsWith('] host ' + method)).length;

// The scene the page's recording ends with (?record): its dump lines.
async function finalScene(page) {
    const lines = (await page.evaluate(() => window.tiaraRecording())).split('\n');
    const from = lines.indexOf('# The scene when the session ended, as this dump should print it:');
    assert.ok(from > 0, 'the recording has no final dump');
    return lines.slice(from + 1).filter((line) => line.startsWith('# ')).map((line) => line.slice(2));
}

describe('with an ad provider (the Ad Placement API)', () => {
    test('every ad holds the game: its clock stops, no sound, taps and keys do nothing; after it the game goes on with its sound', async () => {
        const { context, page, game } = await openGame(desktop, '', withAds(['show', 'show'], 1500));
        await game.firstFrame();
        // Preloading is asked for before the first break, with the sound as it is.
        assert.deepEqual((await adLog(page))[0], { call: 'adConfig', config: { preloadAdBreaks: 'on', sound: 'on' } });

        // The launch's cross-promotion page is a preroll: the game waits from the moment it is asked.
        const [launchBreak] = await breaks(page);
        assert.deepEqual([launchBreak.type, launchBreak.name, launchBreak.paused], ['preroll', 'Show_Cross_Full_AD', true]);
        const [launchShown] = await waitForAdCall(page, 'adShows');
        const [launchEnded] = await waitForAdCall(page, 'afterAd');
        assert.equal(launchShown.paused, true);
        assert.ok(launchEnded.time < 0.02, `the clock ran to ${launchEnded.time} s during the launch ad`);
        assert.ok(await gameTimeMoves(game) > 0.3, 'the game did not go on after the launch ad');

        await game.toHub();
        await page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running');
        assert.ok(await loudestOverASecond(page) > 0.01, 'no music before the ad');

        // A section's button asks for the chooser's interstitial, a "next" break; meanwhile a key
        // and a tap on another section's button reach nothing.
        await game.tap(187, 602);
        const [, hubShown] = await waitForAdCall(page, 'adShows', 2);
        assert.deepEqual([hubShown.type, hubShown.name, hubShown.paused], ['next', 'Show_Interstitial_AD', true]);
        await sleep(300);
        await page.keyboard.press('Escape');
        await game.tap(378, 212);
        const [, hubEnded] = await waitForAdCall(page, 'afterAd', 2);
        assert.equal(hubEnded.time, hubShown.time, 'the clock ran during the ad');
        assert.equal(hubEnded.peak, 0, 'the game was heard during the ad');
        assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'running');

        await game.waitForScreen('makeover_section');
        await sleep(1000);
        assert.equal(game.screenCount('dressup_section'), 0, 'a tap during the ad opened a section');
        assert.equal(hostLines(game, 'Show_Interstitial_AD'), 1, 'a tap during the ad asked for another interstitial');
        assert.equal(hostLines(game, 'hide_Banner'), 0, 'a key during the ad opened the exit pop-up');
        assert.ok(await loudestOverASecond(page) > 0.01, 'no sound after the ad');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('a rewarded video is taken at once and frees the category whatever the ad does; MORE is a browse break', async () => {
        const plan = ['none', 'none', 'show', 'withhold', 'slow', 'show'];
        const { context, page, game } = await openGame(desktop, '?record', withAds(plan, 800, () => {
            window.unlockMoments = 0;
            new MutationObserver(() => {
                if (!document.getElementById('unlock-moment').hidden) ++window.unlockMoments;
            }).observe(document.getElementById('stage'), { subtree: true, attributes: true, attributeFilter: ['hidden'] });
        }));
        await game.firstFrame();
        await game.toDressup();

        // Dress item 2 is locked: its first tap asks for the video, which shows; the second puts it on.
        await game.tap(727, 526);
        const [rewardShown] = await waitForAdCall(page, 'adShows');
        assert.deepEqual([rewardShown.type, rewardShown.name, rewardShown.paused], ['reward', 'Show_Video', true]);
        await waitForAdCall(page, 'adBreakDone', 3);
        await sleep(300);
        await game.tap(727, 526);
        await sleep(500);

        // Hair item 2: no rewarded ad is ready, so the page's unlock moment answers the tap.
        await game.tap(67, 559);
        await sleep(1300);
        await game.tap(727, 526);
        await waitForAdCall(page, 'adBreakDone', 4);
        await page.waitForFunction(() => window.tiara.paused && !document.getElementById('unlock-moment').hidden);
        await page.waitForFunction(() => !window.tiara.paused, { timeout: 3000 });
        await game.tap(727, 526);
        await sleep(500);
        assert.equal(await page.evaluate(() => window.unlockMoments), 1, 'the unlock moment came for a shown ad, or not for a missing one');

        // Earring item 2: the API offers its ad only after the page has answered with the unlock
        // moment; the child, already answered, is not shown the video as well.
        await game.tap(67, 449);
        await sleep(1300);
        await game.tap(727, 526);
        await page.waitForFunction(() => window.unlockMoments === 2, { timeout: 5000 });
        await waitForAdCall(page, 'adBreakDone', 5);
        assert.equal((await adLog(page)).filter((entry) => entry.call === 'offerTaken').length, 0, 'a late offer was taken');
        await page.waitForFunction(() => !window.tiara.paused, { timeout: 3000 });
        await game.tap(727, 526);
        await sleep(500);

        // The more-games button.
        await game.tap(608, 878);
        await waitForAdCall(page, 'afterAd', 2);
        assert.deepEqual((await breaks(page)).map((b) => [b.type, b.name]), [
            ['preroll', 'Show_Cross_Full_AD'], ['next', 'Show_Interstitial_AD'], ['reward', 'Show_Video'],
            ['reward', 'Show_Video'], ['reward', 'Show_Video'], ['browse', 'Show_More_Games'],
        ]);
        // The ad provider hears the sound switch.
        await game.pressPlayerButton('sound');
        await page.waitForFunction(() => window.adLog.filter((entry) => entry.call === 'adConfig').length > 1);
        const configs = (await adLog(page)).filter((entry) => entry.call === 'adConfig').map((entry) => entry.config);
        assert.deepEqual(configs.slice(1), [{ sound: 'off' }]);

        const scene = await finalScene(page);
        for (const worn of ['Dress_Use (2).png', 'Hair_Up_Use (2).png', 'Earing-Use (2).png']) {
            assert.ok(scene.some((line) => line.includes(`Sprite ${worn} `)), `${worn} is not worn`);
        }
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

describe('an ad script that misbehaves', () => {
    test('one that throws, calls back twice, late or never neither freezes the game nor resumes it twice', async () => {
        const plan = ['never', 'throw', 'twice', 'late', 'show'];
        const { context, page, game } = await openGame(desktop, '', withAds(plan, 500, () => {
            window.tiara.adTimeout = 1;
            window.tiara.on('screen', () => { throw new Error('the site broke'); });
            window.tiaraHost = () => { throw new Error('the hook broke'); };
        }));
        await game.firstFrame();
        // The launch ad never comes back: the game waits a second for it, then goes on.
        await waitForAdCall(page, 'adShows');
        await page.waitForFunction(() => !window.tiara.paused, { timeout: 3000 });
        assert.ok(await gameTimeMoves(game) > 0.3, 'the game stayed paused');
        await game.toHub();
        const more = () => game.tap(681, 89);

        // It throws: one console line, and the game is not held.
        await more();
        await sleep(500);
        assert.equal(game.log.filter((line) => line.startsWith('tiara: adBreak threw: the ad script broke')).length, 1);
        assert.equal(await page.evaluate(() => window.tiara.paused), false);

        // Every callback twice, while the site pauses the game too: the ad's end leaves the game
        // paused until the site resumes it.
        await more();
        await waitForAdCall(page, 'adShows', 2);
        await page.evaluate(() => window.tiara.pause());
        await waitForAdCall(page, 'adBreakDone', 2);
        await sleep(300);
        assert.equal(await page.evaluate(() => window.tiara.paused), true);
        assert.ok(await gameTimeMoves(game) < 0.02, 'the ad ending twice resumed a game the site paused');
        await page.evaluate(() => window.tiara.resume());
        assert.ok(await gameTimeMoves(game) > 0.3);

        // Late: its ad holds the game until the timeout; its end, coming during the next break,
        // leaves that break holding the game until its own end.
        await more();
        await page.waitForFunction(() => window.tiara.paused);
        await page.waitForFunction(() => !window.tiara.paused, { timeout: 3000 });
        await more();
        await waitForAdCall(page, 'late');
        assert.equal(await page.evaluate(() => window.tiara.paused), true, 'the late end resumed the next break');
        await waitForAdCall(page, 'afterAd', 2);
        await page.waitForFunction(() => !window.tiara.paused);

        assert.equal(game.log.filter((line) => /did not end within 1 s/.test(line)).length, 2);
        // The site's listener threw at every change of screen, its hook at every request: a line each.
        const screens = game.log.filter((line) => / screen /.test(line)).length;
        assert.equal(game.log.filter((line) => line.startsWith("tiara: a 'screen' listener threw")).length, screens);
        const moreGames = (await breaks(page)).filter((b) => b.type === 'browse').length;
        assert.equal(game.log.filter((line) => line.startsWith('tiaraHost threw on Show_More_Games')).length, moreGames);
        assert.ok(await gameTimeMoves(game) > 0.3);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

describe('without an ad provider', () => {
    test('a rewarded video is a short unlock moment; MORE asks a grown-up before the site\'s address', async () => {
        const { context, page, game } = await openGame(desktop, '?record');
        // The site's more-games page, on the test's server.
        const moreGamesUrl = suite.server.url + 'more-games?from=tiara';
        await game.firstFrame();
        await game.toDressup();

        // The first tap on locked dress item 2: the moment shows at once and the game waits under
        // it; a tap meanwhile on dress item 4 (freed by then) puts nothing on.
        await game.tap(727, 526);
        await page.waitForFunction(() => !document.getElementById('unlock-moment').hidden && window.tiara.paused);
        await sleep(400);
        await game.screenshot({ path: `${shotDir()}/unlock_moment.png` });
        assert.ok(await gameTimeMoves(game, 0.3) < 0.02, 'the clock ran under the unlock moment');
        await game.tap(727, 278);
        await page.waitForFunction(() => document.getElementById('unlock-moment').hidden && !window.tiara.paused,
                                   { timeout: 2500 });

        const gateShown = () => shown(page, '#parental-gate');
        const moreGames = async () => {
            await game.tap(608, 878);
            await sleep(300);
        };
        // No address configured: MORE shows nothing. One that is not http(s): refused, one line.
        await moreGames();
        assert.equal(await gateShown(), false);
        await page.evaluate(() => { window.tiara.moreGamesUrl = 'javascript:alert(document.domain)'; });
        await moreGames();
        assert.equal(await gateShown(), false);
        assert.equal(game.log.filter((line) => line.includes('more-games address is not an http or https URL')).length, 1);
        assert.equal(await page.evaluate(() => window.tiara.paused), false);

        await page.evaluate((url) => { window.tiara.moreGamesUrl = url; }, moreGamesUrl);
        await moreGames();
        assert.equal(await gateShown(), true);
        assert.equal(await page.evaluate(() => window.tiara.paused), true);
        await game.screenshot({ path: `${shotDir()}/parental_gate.png` });
        // A child's tap does not pass; the cross closes it and the game goes on.
        const tabs = async () => (await context.pages()).length;
        const before = await tabs();
        await page.click('#parental-gate .hold');
        await sleep(500);
        assert.equal(await gateShown(), true);
        await page.click('#parental-gate .close');
        assert.equal(await gateShown(), false);
        assert.equal(await page.evaluate(() => window.tiara.paused), false);
        assert.equal(await tabs(), before);

        // A grown-up holds the button for three seconds: the address opens in a new tab that
        // cannot reach back into the game's page.
        await moreGames();
        const hold = await (await page.$('#parental-gate .hold')).boundingBox();
        await page.mouse.move(hold.x + hold.width / 2, hold.y + hold.height / 2);
        await page.mouse.down();
        await sleep(3200);
        const opened = context.waitForTarget((target) => target.url() === moreGamesUrl, { timeout: 5000 });
        await page.mouse.up();
        const tab = await (await opened).page();
        assert.equal(await tab.evaluate(() => window.opener), null);
        assert.equal(await gateShown(), false);
        assert.equal(await page.evaluate(() => window.tiara.paused), false);

        // Dress 2 waits for its second tap; the tap under the moment put nothing on.
        const scene = await finalScene(page);
        assert.ok(!scene.some((line) => /Sprite Dress_Use \((2|4)\)\.png /.test(line)), 'a dress was put on');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('banners and boxes show in the page\'s slots where the site filled them, where a phone shows them', async () => {
        const { context, page, game } = await openGame({ width: 500, height: 900 }, '',
                                                       (page) => page.evaluateOnNewDocument(asSite, (() => {
            window.tiara.on('started', () => { document.getElementById('tiara-banner').innerHTML = '<p>a banner</p>'; });
        }).toString()));
        await game.firstFrame();
        const box = designBox({ width: 500, height: 900 });
        const scale = box.width / 768;
        const slot = (name) => page.evaluate((id) => {
            const element = document.getElementById(id);
            const r = element.getBoundingClientRect();
            return { shown: !element.hidden, left: r.left, top: r.top, width: r.width, height: r.height };
        }, 'tiara-' + name);
        // The launch asked for the top banner before the site filled its slot: it shows once filled.
        await page.waitForFunction(() => !document.getElementById('tiara-banner').hidden);
        // Where the browser lays it out: on its 1/64-pixel grid.
        const banner = await slot('banner');
        const wanted = { left: box.left, top: box.top, width: 768 * scale, height: 96 * scale };
        assert.ok(banner.shown && Object.entries(wanted).every(([key, value]) => Math.abs(banner[key] - value) <= 1 / 64),
                  `the banner is at ${JSON.stringify(banner)}, not ${JSON.stringify(wanted)}`);
        // The exit pop-up hides the banner and asks for the top box, whose slot the site left empty.
        await game.toHub();
        await game.openSection(187, 602, 'makeover_section');
        await page.keyboard.press('Escape');
        await sleep(500);
        assert.equal((await slot('banner')).shown, false);
        assert.equal((await slot('box')).shown, false);
        await page.evaluate(() => { document.getElementById('tiara-box').innerHTML = '<p>a box</p>'; });
        const shown = await slot('box');
        assert.equal(shown.shown, true);
        assert.ok(Math.abs(shown.left - (box.left + 234 * scale)) < 0.5 && Math.abs(shown.width - 300 * scale) < 0.5,
                  `the box is at ${JSON.stringify(shown)}`);
        // YES: the top banner again, the box gone.
        await game.tap(179, 77);
        await game.waitForScreen('level_screen', 2);
        assert.deepEqual([(await slot('banner')).shown, (await slot('box')).shown], [true, false]);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

describe('the page\'s programming interface and keys', () => {
    test('calls before the engine runs take effect as it starts; each event comes once; only the back keys are the game\'s', async () => {
        const { context, page, game } = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(asSite, (() => {
            window.events = [];
            for (const name of ['started', 'screen', 'sound', 'ended']) {
                window.tiara.on(name, (detail) => window.events.push(detail ? [name, detail] : [name]));
            }
            window.tiara.pause();
            window.tiara.mute();
        }).toString()));
        await game.firstFrame();
        await sleep(1000);
        assert.ok(await game.gameTime() < 0.05, 'the game did not wait for the site to resume it');
        assert.deepEqual(await page.evaluate(() => [window.tiara.paused, window.tiara.muted, window.tiara.started]), [true, true, true]);
        await page.evaluate(() => window.tiara.resume());
        assert.ok(await gameTimeMoves(game) > 0.3);
        await page.evaluate(() => window.tiara.unmute());
        await page.waitForFunction(() => window.tiara.muted === false);
        await game.toHub();

        // Letters, Enter, Space and F1 leave the chooser where it is; paused, so does Escape.
        for (const key of ['x', 'Enter', ' ', 'F1']) await page.keyboard.press(key);
        await page.evaluate(() => window.tiara.pause());
        await page.keyboard.press('Escape');
        await sleep(500);
        await page.evaluate(() => window.tiara.resume());
        await sleep(500);
        assert.equal(game.screenCount('HelloWorld'), 1, 'a key that is not back left the chooser');

        // The browser's back is the game's back key, and the page stays.
        const address = page.url();
        await page.evaluate(() => history.back());
        await game.waitForScreen('HelloWorld', 2);
        assert.equal(page.url(), address);
        await sleep(1500);
        await game.tap(545, 417);
        await game.waitForScreen('level_screen', 2);
        await sleep(1000);
        await page.keyboard.press('Escape');
        await game.waitForScreen('HelloWorld', 3);
        await sleep(1000);
        await page.keyboard.press('Backspace');
        await page.waitForSelector('#retry', { visible: true });

        assert.deepEqual(await page.evaluate(() => window.events), [
            ['started'], ['screen', { screen: 'lodingscreen' }], ['sound', { muted: false }],
            ['screen', { screen: 'HelloWorld' }], ['screen', { screen: 'level_screen' }],
            ['screen', { screen: 'HelloWorld' }], ['screen', { screen: 'level_screen' }],
            ['screen', { screen: 'HelloWorld' }], ['ended'],
        ]);
        assert.equal(await page.evaluate(() => window.tiara.ended), true);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

// The game's buttons on each screen, from the headless runner's dumps of every screen: its menu
// items but the exit pop-up's backdrop (a whole-screen item that only stops taps), and the sprites
// its screens hit-test (named as buttons).
function gameButtons() {
    assert.ok(existsSync(headlessRunner), `no ${headlessRunner}: build the release preset or set TIARA_HEADLESS`);
    const script = join(suite.scratch, 'screens.txt');
    writeFileSync(script, [
        'wait 14', 'dump', 'tap 657 405', 'wait 1.5', 'dump', 'tap 545 417', 'wait 1.5', 'dump',
        'tap 187 602', 'wait 1.5', 'dump', 'key', 'wait 0.5', 'dump', 'tap 179 77', 'wait 1.5',
        'tap 563 602', 'wait 1.5', 'dump', 'key', 'wait 0.5', 'tap 179 77', 'wait 1.5', 'tap 378 212', 'wait 1.5', 'dump',
    ].join('\n') + '\n');
    const out = execFileSync(headlessRunner, ['--headless', '--script', script], { encoding: 'utf8' });
    const boxes = [];
    for (const line of out.split('\n')) {
        const match = /^\s*(MenuItem|Sprite) (\S+(?: \(\d+\))?\.png) .*visible=1 .*box=\(([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+)\)/.exec(line);
        if (!match || (match[1] === 'Sprite' && !/btn|button|more/i.test(match[2]))) continue;
        const [x, y, width, height] = match.slice(3).map(Number);
        const onScreen = x + width > 0 && x < 768 && y < 1024 && y + height > 0;
        const wholeScreen = x <= 0 && y <= 0 && x + width >= 768 && y + height >= 1024;
        if (onScreen && !wholeScreen) boxes.push({ image: match[2], x, y, width, height });
    }
    assert.ok(boxes.length > 10, `only ${boxes.length} buttons in the dumps`);
    return boxes;
}

// The gap in CSS pixels between a page rectangle and a design box drawn in `box`.
function gap(rect, button, box) {
    const scale = box.width / 768;
    const left = box.left + button.x * scale, top = box.top + (1024 - button.y - button.height) * scale;
    const dx = Math.max(left - rect.right, rect.left - (left + button.width * scale), 0);
    const dy = Math.max(top - rect.bottom, rect.top - (top + button.height * scale), 0);
    return Math.hypot(dx, dy);
}

const shownButtons = (page) => page.evaluate(() => [...document.querySelectorAll('#player button')]
    .filter((button) => button.offsetParent !== null)
    .map((button) => {
        const r = button.getBoundingClientRect();
        return { id: button.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }));

describe('the page on the device', () => {
    test('full screen and install buttons; no context menu or text selection anywhere', async () => {
        const { context, page, game } = await openGame(phone);
        await game.firstFrame();
        assert.deepEqual((await shownButtons(page)).map((b) => b.id), ['sound', 'camera', 'fullscreen']);
        await page.tap('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement !== null &&
                                         document.getElementById('fullscreen').getAttribute('aria-pressed') === 'true');
        await page.tap('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement === null);

        // The browser offers installing: the button appears, and its press asks the browser once.
        await page.evaluate(() => {
            const offer = new Event('beforeinstallprompt', { cancelable: true });
            offer.prompt = () => { window.prompted = (window.prompted || 0) + 1; return Promise.resolve(); };
            window.dispatchEvent(offer);
        });
        assert.deepEqual((await shownButtons(page)).map((b) => b.id), ['sound', 'camera', 'fullscreen', 'install']);
        await page.tap('#install');
        assert.equal(await page.evaluate(() => window.prompted), 1);
        assert.deepEqual((await shownButtons(page)).map((b) => b.id), ['sound', 'camera', 'fullscreen']);

        const refused = await page.evaluate(() => ['body', '#stage', '#canvas', '#player', '#sound', '#loading-text'].map((selector) => {
            const element = document.querySelector(selector);
            return ['contextmenu', 'selectstart'].map((type) => {
                const event = new MouseEvent(type, { bubbles: true, cancelable: true });
                element.dispatchEvent(event);
                return `${selector} ${type} ${event.defaultPrevented}`;
            });
        }).flat());
        assert.ok(refused.every((line) => line.endsWith(' true')), refused.join(', '));
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading-text')).userSelect), 'none');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('on a viewport of the game\'s shape the player\'s buttons fold into one, at least 24 px clear of every game button', async () => {
        const buttons = gameButtons();
        const { context, page, game } = await openGame(desktop);
        await game.firstFrame();
        for (const viewport of [{ width: 820, height: 1180 }, { width: 768, height: 1024 }]) {
            await page.setViewport(viewport);
            await sleep(200);
            const box = designBox(viewport);
            const name = `${viewport.width}x${viewport.height}`;
            const clear = (shown, what) => {
                for (const rect of shown) {
                    for (const button of buttons) {
                        const distance = gap(rect, button, box);
                        assert.ok(distance >= 24, `${name} ${what}: ${rect.id} is ${distance.toFixed(1)} px from ${button.image}`);
                    }
                }
            };
            const folded = await shownButtons(page);
            assert.deepEqual(folded.map((b) => b.id), ['player-fold'], name);
            clear(folded, 'folded');
            await page.click('#player-fold');
            const unfolded = await shownButtons(page);
            assert.deepEqual(unfolded.map((b) => b.id), ['sound', 'camera', 'fullscreen'], name);
            clear(unfolded, 'unfolded');
            await game.screenshot({ path: `${shotDir()}/player_unfolded_${name}.png` });
            // Touching the game folds them again.
            await game.tap(384, 300);
            assert.deepEqual((await shownButtons(page)).map((b) => b.id), ['player-fold'], name);
        }
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('a phone held sideways shows a hint to turn it, beside the game', { skip: lacks('touch emulation') }, async () => {
        const sideways = { ...phone, width: 844, height: 390 };
        const { context, page, game } = await openGame(sideways);
        await game.firstFrame();
        assert.equal(await shown(page, '#turn-phone'), true);
        const rect = await (await page.$('#turn-phone')).boundingBox();
        assert.ok(rect.x + rect.width <= designBox(sideways).left, 'the hint covers the game');
        await game.screenshot({ path: `${shotDir()}/turn_phone.png` });
        await page.setViewport(phone);
        await sleep(200);
        assert.equal(await shown(page, '#turn-phone'), false);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});
