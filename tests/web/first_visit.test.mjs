// A first visit and the visits after it, as a phone on a slow network makes them: the engine starts
// with the first pack while the rest arrives; a player who taps ahead of the download waits and
// never sees a missing image; a new build arrives whole, online and offline, whatever the server
// says about caching; broken transfers are tried again, never kept, and named when they go on
// failing. Served as the README's python3 -m http.server serves (serve.mjs, heuristic).
// The goals in time are bench/web/first_visit.mjs's; these check what must hold at any speed.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildDir, launch } from './browser.mjs';
import { desktop, GamePage, otherBackgrounds, phone, shotDir } from './game_page.mjs';
import { misbehave, serve } from './serve.mjs';
import { ageSite, buildList, copySite, editLists, rebuiltSite } from './site_fixture.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));
const mounts = { '/reference-assets/': assetsDir };

let browser;
before(async () => {
    mkdirSync(shotDir(), { recursive: true });
    browser = await launch();
});
after(async () => browser?.close());

// A site served until the test ends, with `answer` (serve.mjs) taking over requests.
async function serving(t, folder, answer) {
    const server = await serve(folder, mounts, { heuristic: true, answer });
    t.after(() => server.close());
    return server;
}

// A context of its own, closed when the test ends; `prepare(page)` runs before each page opens.
// Screens are compared at the design's own size (desktop); elsewhere a phone plays.
async function player(t, options = phone, prepare = async () => {}) {
    const context = await browser.newContext(options);
    t.after(() => context.close());
    const newPage = async (server) => {
        const page = await context.newPage();
        await prepare(page);
        return { page, game: new GamePage(page, server.url) };
    };
    return {
        context,
        newPage,
        async open(server, query = '?mute') {
            const opened = await newPage(server);
            await opened.game.open(query);
            return opened;
        },
    };
}

// Chromium's emulation of a network: `down` bits a second, `latency` ms a round trip.
async function emulate(t, context, page, down, latency) {
    if (typeof context.newCDPSession !== 'function') return t.skip('network emulation is Chromium\'s');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency, downloadThroughput: down / 8, uploadThroughput: down / 16,
    });
    return true;
}

// The page's build and, once the whole game is in and kept, its service worker's.
const pageBuild = (page) => page.evaluate(() => JSON.parse(document.getElementById('tiara-build').textContent).build);
async function keptWhole(page) {
    await until(page, async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration?.active?.state === 'activated' && navigator.serviceWorker.controller !== null;
    });
}

// Until `check` (run in the page, perhaps async) holds, or a minute has passed.
async function until(page, check, arg) {
    const deadline = Date.now() + 60000;
    while (!await page.evaluate(check, arg)) {
        if (Date.now() > deadline) assert.fail('timed out waiting for ' + check);
        await page.waitForTimeout(200);
    }
}

// Lines that say the game drew a placeholder or played nothing for a file.
const placeholderLines = (game) => game.log.filter((line) => /^tiara: (image|sound) /.test(line));

// A page that tells whether the game ever waited for a file.
const watchWaiting = (page) => page.addInitScript(() => {
    window.tiaraEverWaited = false;
    const look = () => {
        if (window.Module?.tiaraWaiting) window.tiaraEverWaited = true;
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
});

const loadingPlay = [657, 405];
const titlePlay = [545, 417];
const spaButton = [187, 602];

describe('a first visit at 1.6 Mbit/s and 150 ms', () => {
    test('the first frame needs only the engine and the first pack; the title then plays without a wait', async (t) => {
        const server = await serving(t, buildDir);
        const { context, newPage } = await player(t, desktop, watchWaiting);
        const { page, game } = await newPage(server);
        if (!await emulate(t, context, page, 1.6e6, 150)) return;
        await game.open('?mute');
        await game.firstFrame(60000);
        const firstFrame = await page.evaluate(() => window.tiaraFirstFrameAt);
        const fetched = await page.evaluate((at) => performance.getEntriesByType('resource')
            .concat(performance.getEntriesByType('navigation'))
            .filter((entry) => entry.responseEnd <= at).reduce((sum, entry) => sum + entry.transferSize, 0), firstFrame);
        assert.ok(fetched <= 550e3, `${fetched} bytes before the first frame`);
        // The last pack is still on its way: only its images' headers are known.
        assert.equal(await page.evaluate(() => window.Module.tiaraAssets.known('dressup_bg.png')), 33);
        await game.expectScreen('throttled_loading', ['loading'], otherBackgrounds('loading'));

        await game.waitForGameTime(13.5);
        await game.tap(...loadingPlay);
        await game.waitForScreen('HelloWorld');
        await page.waitForTimeout(1500);
        await game.expectScreen('throttled_title', ['title'], otherBackgrounds('title'));
        assert.equal(await page.evaluate(() => window.tiaraEverWaited), false, 'the title waited for the network');
        assert.deepEqual(placeholderLines(game), []);
        assert.deepEqual(game.errors, []);
    });
});

describe('a player ahead of the download', () => {
    test('taps Play at once, then a section at once: the game waits, shows no placeholder and plays on', async (t) => {
        // The title's pack and the spa's are held back until the game has waited for each.
        const gates = {};
        for (const pack of ['title', 'spa']) {
            let open;
            gates[pack] = { opened: new Promise((resolve) => { open = resolve; }), open: () => open() };
        }
        const { open } = await player(t, desktop, async (page) => {
            await page.addInitScript(() => { window.tiaraStallSeconds = 120; });
            for (const pack of Object.keys(gates)) {
                await page.route(`**/assets-${pack}.*`, async (route) => {
                    await gates[pack].opened;
                    await route.continue();
                });
            }
        });
        const server = await serving(t, buildDir);
        const { page, game } = await open(server);
        await game.firstFrame();
        await game.waitForGameTime(13.5);
        await game.tap(...loadingPlay);
        await page.waitForFunction(() => window.Module.tiaraWaiting);
        const clock = await game.gameTime();
        await page.waitForTimeout(1000);
        assert.ok(await game.gameTime() - clock < 0.05, 'the game clock ran on while it waited');
        assert.equal(await page.locator('#loading').isVisible(), true);
        await game.expectScreen('ahead_waiting_for_title', ['loading'], otherBackgrounds('loading'));

        gates.title.open();
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await game.waitForScreen('HelloWorld');
        await page.waitForTimeout(1500);
        await game.expectScreen('ahead_title', ['title'], otherBackgrounds('title'));
        await game.tap(...titlePlay);
        await game.waitForScreen('level_screen');
        await page.waitForTimeout(1000);
        await game.tap(...spaButton);
        await page.waitForFunction(() => window.Module.tiaraWaiting);
        await page.waitForTimeout(500);
        await game.expectScreen('ahead_waiting_for_spa', ['hub'], otherBackgrounds('hub'));

        gates.spa.open();
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await game.waitForScreen('makeover_section');
        await page.waitForTimeout(1000);
        assert.equal(await page.locator('#loading').isHidden(), true);
        await game.expectScreen('ahead_spa', ['face', 'toolBar'], otherBackgrounds('face'));
        assert.deepEqual(placeholderLines(game), []);
        assert.deepEqual(game.errors, []);
    });
});

describe('an update between two visits', () => {
    // The site before and after a rebuild, files weeks old: a browser left to guess keeps
    // such files for days.
    let before;
    let rebuilt;
    const setUp = () => {
        before ??= ageSite(copySite('before'), 30);
        rebuilt ??= ageSite(rebuiltSite('B'), 20);
    };

    test('loads the new build whole online, a connection dropped, and plays it offline', async (t) => {
        setUp();
        const newWasm = buildList(rebuilt).engine.wasm;
        let dropped = 0;
        const server = await serving(t, before, (name) => {
            if (name.endsWith(newWasm.gz.url) && dropped++ === 0) return misbehave.drop();
        });
        const { context, open } = await player(t);
        const first = await open(server);
        await first.game.firstFrame();
        await keptWhole(first.page);
        assert.equal(await first.page.evaluate(() => window.tiaraSiteMark), undefined);
        await first.page.close();

        server.setRoot(rebuilt);
        const second = await open(server);
        await second.game.firstFrame();
        assert.equal(dropped, 2, 'the new engine was not fetched again after the dropped connection');
        assert.equal(await second.page.evaluate(() => window.tiaraSiteMark), 'B');
        assert.equal(await pageBuild(second.page), buildList(rebuilt).build);
        await until(second.page, async (id) => (await caches.keys()).join() === 'tiara-' + id, buildList(rebuilt).build);
        assert.deepEqual(second.game.errors, []);

        await context.setOffline(true);
        await second.page.reload();
        await second.game.firstFrame();
        assert.equal(await second.page.evaluate(() => window.tiaraSiteMark), 'B');
    });

    test('without a service worker, a page the browser kept from before gives way to the new build', async (t) => {
        setUp();
        // A page whose worker never registers (as over plain http from another machine). The
        // server refuses it: routing requests in the page would turn the browser's cache off.
        const server = await serving(t, before, (name) => (name === '/service_worker.js' ? { status: 404 } : undefined));
        const { open } = await player(t);
        const first = await open(server);
        await first.game.firstFrame();
        await first.page.close();

        server.setRoot(rebuilt);
        const second = await open(server);
        await second.page.waitForFunction(() => window.tiaraSiteMark === 'B', null, { timeout: 30000 });
        await second.game.firstFrame();
        assert.equal(await pageBuild(second.page), buildList(rebuilt).build);
    });

    test('offline after a tab closed mid-update, the last complete build plays', async (t) => {
        setUp();
        const newScript = buildList(rebuilt).engine.script;
        const server = await serving(t, before, (name) => {
            if (name.endsWith(newScript.gz.url)) return misbehave.stallAfter(1000);
        });
        const { context, open } = await player(t);
        const first = await open(server);
        await first.game.firstFrame();
        await keptWhole(first.page);
        await first.page.close();

        server.setRoot(rebuilt);
        const cut = await open(server);
        await cut.page.waitForTimeout(1500);
        assert.equal(await pageBuild(cut.page), buildList(rebuilt).build);
        await cut.page.close();

        await context.setOffline(true);
        const offline = await open(server);
        await offline.game.firstFrame();
        assert.equal(await pageBuild(offline.page), buildList(before).build);
        assert.equal(await offline.page.evaluate(() => window.tiaraSiteMark), undefined);
        assert.deepEqual(offline.game.errors, []);
    });
});

describe('broken transfers', () => {
    test('a file cut off or cut short is tried again, and only the whole file is kept', async (t) => {
        const list = buildList(buildDir);
        const tries = new Map();
        const server = await serving(t, buildDir, (name) => {
            const count = (tries.get(name) || 0) + 1;
            tries.set(name, count);
            if (count > 1) return undefined;
            if (name.endsWith(list.engine.wasm.gz.url)) return misbehave.cutAt(100000);
            if (name.endsWith(list.packs[0].gz.url)) return misbehave.shortened(1000);
            return undefined;
        });
        const { open } = await player(t);
        const { page, game } = await open(server);
        await game.firstFrame();
        await keptWhole(page);
        const kept = await page.evaluate((urls) => Promise.all(urls.map(async (url) => {
            const response = await caches.match(url);
            return response ? (await response.arrayBuffer()).byteLength : -1;
        })), [list.engine.wasm.gz.url, list.packs[0].gz.url]);
        assert.deepEqual(kept, [list.engine.wasm.gz.size, list.packs[0].gz.size]);
        // The browser's own line about the connection cut off, and nothing else.
        assert.deepEqual(game.errors.filter((line) => !line.includes('ERR_CONTENT_LENGTH_MISMATCH')), []);
    });

    test('a download that stalls is tried again, then named with "Try again", which fetches only what is missing', async (t) => {
        const list = buildList(buildDir);
        let stalling = true;
        const fetched = new Map();
        const server = await serving(t, buildDir, (name) => {
            fetched.set(name, (fetched.get(name) || 0) + 1);
            if (stalling && name.endsWith(list.packs[0].gz.url)) return misbehave.stallAfter(1000);
        });
        const { open } = await player(t, phone, (page) => page.addInitScript(() => { window.tiaraStallSeconds = 1; }));
        const { page, game } = await open(server);
        const retry = page.locator('#retry');
        await retry.waitFor({ state: 'visible', timeout: 30000 });
        const text = await page.locator('#loading-text').textContent();
        assert.ok(text.includes(list.packs[0].gz.url) && text.includes('no data for 1 s'), text);
        assert.equal(fetched.get('/' + list.packs[0].gz.url), 4);
        await page.screenshot({ path: `${shotDir()}/download_stalled.png` });

        stalling = false;
        await retry.click();
        await game.firstFrame();
        assert.equal(fetched.get('/' + list.engine.wasm.gz.url), 1, 'the engine was fetched again');
        assert.equal(fetched.get('/' + list.packs[0].gz.url), 5);
        assert.deepEqual(game.errors, []);
    });

    test('a pack that fails once the game runs leaves it running; the screen that needs it waits with "Try again"', async (t) => {
        const list = buildList(buildDir);
        const spa = list.packs.find((pack) => pack.name === 'spa');
        let failing = true;
        const server = await serving(t, buildDir, (name) => {
            if (failing && name.endsWith(spa.gz.url)) return { status: 503, body: 'busy' };
        });
        const { open } = await player(t, desktop);
        const { page, game } = await open(server);
        await game.firstFrame();
        await game.toHub();
        await game.tap(...spaButton);
        const retry = page.locator('#retry');
        await retry.waitFor({ state: 'visible', timeout: 30000 });
        assert.match(await page.locator('#loading-text').textContent(), /Part of the game could not be downloaded \(assets-spa\.\w+\.pack\.gz: 503/);
        await page.screenshot({ path: `${shotDir()}/late_pack_failed.png` });
        failing = false;
        await retry.click();
        await game.waitForScreen('makeover_section');
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await page.waitForTimeout(1000);
        assert.equal(await page.locator('#loading').isHidden(), true);
        await game.expectScreen('late_pack_retried', ['face'], otherBackgrounds('face'));
        assert.deepEqual(placeholderLines(game), []);
    });

    test('a portal answering every address with its own page never replaces the kept page', async (t) => {
        let portal = false;
        const server = await serving(t, buildDir, () => (portal ? { status: 200, body: '<p>Sign in to the network</p>' } : undefined));
        const { context, open } = await player(t);
        const first = await open(server);
        await first.game.firstFrame();
        await keptWhole(first.page);
        await first.page.close();

        portal = true;
        const online = await open(server);
        assert.match(await online.page.textContent('body'), /Sign in to the network/);
        await online.page.close();
        await context.setOffline(true);
        const offline = await open(server);
        await offline.game.firstFrame();
        assert.deepEqual(offline.game.errors, []);
    });

    test('files that do not belong to the page refuse to start, in one clear message', async (t) => {
        // The page lists another engine than the one beside it.
        const site = copySite('mismatch');
        editLists(site, (list) => {
            for (const entry of [list.engine.wasm, list.engine.wasm.gz]) entry.sha256 = '0'.repeat(64);
        });
        const server = await serving(t, site);
        const { open } = await player(t);
        const { page, game } = await open(server);
        const retry = page.locator('#retry');
        await retry.waitFor({ state: 'visible', timeout: 30000 });
        assert.match(await page.locator('#loading-text').textContent(),
            /files do not belong to this page \(tiara\.\w+\.wasm(\.gz)?: its SHA-256 is not the one this page lists\)/);
        assert.equal(await retry.textContent(), 'Reload');
        assert.equal(await page.evaluate(() => window.Module.tiaraFrames), undefined, 'the engine started');
        assert.deepEqual(placeholderLines(game), []);
    });
});
