// A first visit and the visits after it, as a phone on a slow network makes them: the engine starts
// with the first pack while the rest arrives; a player who taps ahead of the download waits and
// never sees a missing image; a new build arrives whole, online and offline, whatever the server
// says about caching; broken transfers are tried again, never kept, and named when they go on
// failing. Served as the README's python3 -m http.server serves (serve.mjs, heuristic); offline
// is the server gone. The goals in time are bench/web/first_visit.mjs's; these check what must
// hold at any speed.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildDir, lacks, launch } from './browser.mjs';
import { desktop, GamePage, otherBackgrounds, phone, shotDir, sleep } from './game_page.mjs';
import { misbehave, serve } from './serve.mjs';
import { ageSite, buildList, copySite, editLists, rebuiltSite, replaceFile } from './site_fixture.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));
const mounts = { '/reference-assets/': assetsDir };

let browser;
before(async () => {
    mkdirSync(shotDir(), { recursive: true });
    browser = await launch();
});
after(async () => browser?.close());

// A site served until the test ends, `answer` (serve.mjs) taking over requests where it returns
// true.
async function serving(t, folder, answer = () => false) {
    const server = await serve(folder, mounts, answer, { heuristic: true });
    t.after(() => server.close());
    return server;
}

// A context of its own, closed when the test ends, whose pages have `viewport`; `prepare(page)`
// runs before each page opens. Screens are compared at the design's own size (desktop).
async function player(t, viewport = phone, prepare = async () => {}) {
    const { context, page: first } = await browser.newPage(viewport);
    t.after(() => context.close());
    let unused = first;
    const newPage = async (server) => {
        const page = unused || await context.newPage();
        if (!unused) await page.setViewport(viewport);
        unused = null;
        await prepare(page);
        return { page, game: new GamePage(page, server.url) };
    };
    return {
        newPage,
        async open(server, query = '?mute') {
            const opened = await newPage(server);
            await opened.game.open(query);
            return opened;
        },
    };
}

// Until `check` (run in the page, perhaps async) holds, or a minute has passed.
async function until(page, check, arg) {
    const deadline = Date.now() + 60000;
    while (!await page.evaluate(check, arg)) {
        if (Date.now() > deadline) assert.fail('timed out waiting for ' + check);
        await sleep(200);
    }
}

// The page's build; and until the whole game is in and kept, its service worker in charge.
const pageBuild = (page) => page.evaluate(() => JSON.parse(document.getElementById('tiara-build').textContent).build);
const keptWhole = (page) => until(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === 'activated' && navigator.serviceWorker.controller !== null;
});

// A visit until the whole game is in and kept; then its page is closed.
async function wholeVisit(open, server) {
    const { page, game } = await open(server);
    await game.firstFrame();
    await keptWhole(page);
    await page.close();
}

// Lines that say the game drew a placeholder or played nothing for a file.
const placeholderLines = (game) => game.log.filter((line) => /^tiara: (image|sound) /.test(line));

// A page that tells whether the game ever waited for a file.
const watchWaiting = (page) => page.evaluateOnNewDocument(() => {
    window.tiaraEverWaited = false;
    const look = () => {
        if (window.Module?.tiaraWaiting) window.tiaraEverWaited = true;
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
});

// The page's message and its button.
const message = (page) => page.$eval('#loading-text', (text) => text.textContent);
const retryShown = (page) => page.waitForSelector('#retry', { visible: true, timeout: 30000 });
const loadingHidden = (page) => page.$eval('#loading', (loading) => loading.hidden);

// A gate a response waits at until it is opened.
function gate() {
    let open;
    const opened = new Promise((resolve) => { open = resolve; });
    return { opened, open: () => open() };
}

// Counts the requests for each name.
function counting(counts, answer = () => false) {
    return (name, response, path) => {
        counts.set(name, (counts.get(name) || 0) + 1);
        return answer(name, response, path, counts.get(name));
    };
}

const loadingPlay = [657, 405];
const titlePlay = [545, 417];
const spaButton = [187, 602];

describe('a first visit at 1.6 Mbit/s and 150 ms', () => {
    test('the first frame needs only the engine and the first pack; the title then plays without a wait',
        { skip: lacks('network throttling') }, async (t) => {
            const server = await serving(t, buildDir);
            const { newPage } = await player(t, desktop, watchWaiting);
            const { page, game } = await newPage(server);
            await page.emulateNetworkConditions({ download: 1.6e6 / 8, upload: 0.8e6 / 8, latency: 150 });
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
            await sleep(1500);
            await game.expectScreen('throttled_title', ['title'], otherBackgrounds('title'));
            assert.equal(await page.evaluate(() => window.tiaraEverWaited), false, 'the title waited for the network');
            assert.deepEqual(placeholderLines(game), []);
            assert.deepEqual(game.errors, []);
        });
});

describe('a player ahead of the download', () => {
    test('taps Play at once, then a section at once: the game waits, shows no placeholder and plays on', async (t) => {
        // The title's pack and the spa's are held back until the game has waited for each.
        const gates = { title: gate(), spa: gate() };
        const server = await serving(t, buildDir, (name, response, path) => {
            const held = gates[/^\/assets-(\w+)\./.exec(name)?.[1]];
            if (held) misbehave.after(response, path, held.opened);
            return !!held;
        });
        const { open } = await player(t, desktop, (page) => page.evaluateOnNewDocument(() => { window.tiaraStallSeconds = 120; }));
        const { page, game } = await open(server);
        await game.firstFrame();
        await game.waitForGameTime(13.5);
        await game.tap(...loadingPlay);
        await page.waitForFunction(() => window.Module.tiaraWaiting);
        const clock = await game.gameTime();
        await sleep(1000);
        assert.ok(await game.gameTime() - clock < 0.05, 'the game clock ran on while it waited');
        assert.equal(await loadingHidden(page), false);
        await game.expectScreen('ahead_waiting_for_title', ['loading'], otherBackgrounds('loading'));

        gates.title.open();
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await game.waitForScreen('HelloWorld');
        await sleep(1500);
        await game.expectScreen('ahead_title', ['title'], otherBackgrounds('title'));
        await game.tap(...titlePlay);
        await game.waitForScreen('level_screen');
        await sleep(1000);
        await game.tap(...spaButton);
        await page.waitForFunction(() => window.Module.tiaraWaiting);
        await sleep(500);
        await game.expectScreen('ahead_waiting_for_spa', ['hub'], otherBackgrounds('hub'));

        gates.spa.open();
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await game.waitForScreen('makeover_section');
        await sleep(1000);
        assert.equal(await loadingHidden(page), true);
        await game.expectScreen('ahead_spa', ['face', 'toolBar'], otherBackgrounds('face'));
        assert.deepEqual(placeholderLines(game), []);
        assert.deepEqual(game.errors, []);
    });
});

describe('the bars beside the game on a phone', () => {
    test('stay flat until their pictures come, saying nothing, while the game plays on', async (t) => {
        const title = gate();
        const server = await serving(t, buildDir, (name, response, path) => {
            if (!name.startsWith('/assets-title.')) return false;
            misbehave.after(response, path, title.opened);
            return true;
        });
        const { open } = await player(t, phone, (page) => page.evaluateOnNewDocument(() => { window.tiaraStallSeconds = 120; }));
        const { page, game } = await open(server);
        await game.firstFrame();
        await sleep(500);
        const letterbox = [0xE4, 0xD3, 0xF5];
        // The top bar, above the design area's 390 x 520 in the middle of the 844-pixel page.
        assert.deepEqual(await game.pixel(195, 60), letterbox);
        assert.equal(await page.evaluate(() => window.Module.tiaraWaiting), false, 'the game waited for its bars');

        title.open();
        await until(page, () => window.Module.tiaraAssets.known('Edge_loading_top.png') > 33);
        await sleep(500);
        assert.notDeepEqual(await game.pixel(195, 60), letterbox, 'the bar has no picture once it came');
        assert.deepEqual(placeholderLines(game), []);
        assert.deepEqual(game.errors, []);
    });
});

describe('an update between two visits', () => {
    // The site before and after a rebuild, its files weeks old: a browser left to guess keeps
    // such files for days.
    let old;
    let rebuilt;
    const setUp = () => {
        old ??= ageSite(copySite('before'), 30);
        rebuilt ??= ageSite(rebuiltSite('B'), 20);
    };

    test('loads the new build whole online, a connection dropped, and plays it offline', async (t) => {
        setUp();
        const newWasm = buildList(rebuilt).engine.wasm.gz.url;
        const tries = new Map();
        const server = await serving(t, old, counting(tries, (name, response, path, count) => {
            if (name !== '/' + newWasm || count > 1) return false;
            response.socket.destroy();
            return true;
        }));
        const { open } = await player(t);
        await wholeVisit(open, server);

        server.setRoot(rebuilt);
        const second = await open(server);
        await second.game.firstFrame();
        assert.ok(tries.get('/' + newWasm) >= 2, 'the new engine was not fetched again after the dropped connection');
        assert.equal(await second.page.evaluate(() => window.tiaraSiteMark), 'B');
        assert.equal(await pageBuild(second.page), buildList(rebuilt).build);
        await until(second.page, async (id) => (await caches.keys()).join() === 'tiara-' + id, buildList(rebuilt).build);
        assert.deepEqual(second.game.errors, []);

        await server.close();
        await second.page.reload();
        await second.game.firstFrame();
        assert.equal(await second.page.evaluate(() => window.tiaraSiteMark), 'B');
    });

    test('without a service worker, a page the browser kept from before gives way to the new build', async (t) => {
        setUp();
        // A page whose worker never registers (as over plain http from another machine).
        const server = await serving(t, old, (name, response) => {
            if (name !== '/service_worker.js') return false;
            response.writeHead(404).end();
            return true;
        });
        const { open } = await player(t);
        const first = await open(server);
        await first.game.firstFrame();
        await first.page.close();

        server.setRoot(rebuilt);
        const second = await open(server);
        await second.page.waitForFunction(() => window.tiaraSiteMark === 'B', { timeout: 30000 });
        await second.game.firstFrame();
        assert.equal(await pageBuild(second.page), buildList(rebuilt).build);
    });

    test('offline after a tab closed mid-update, the last complete build plays', async (t) => {
        setUp();
        const newScript = '/' + buildList(rebuilt).engine.script.gz.url;
        const server = await serving(t, old, (name, response, path) => {
            if (name !== newScript) return false;
            misbehave.stallAfter(response, path, 1000);
            return true;
        });
        const { open } = await player(t);
        await wholeVisit(open, server);

        server.setRoot(rebuilt);
        const cut = await open(server);
        await sleep(1500);
        assert.equal(await pageBuild(cut.page), buildList(rebuilt).build);
        await cut.page.close();

        await server.close();
        const offline = await open(server);
        await offline.game.firstFrame();
        assert.equal(await pageBuild(offline.page), buildList(old).build);
        assert.equal(await offline.page.evaluate(() => window.tiaraSiteMark), undefined);
        assert.deepEqual(offline.game.errors, []);
    });
});

describe('broken transfers', () => {
    test('a file cut off or cut short is tried again, and only the whole file is kept', async (t) => {
        const list = buildList(buildDir);
        const wasm = list.engine.wasm.gz;
        const start = list.packs[0].gz;
        const server = await serving(t, buildDir, counting(new Map(), (name, response, path, count) => {
            if (count > 1) return false;
            if (name === '/' + wasm.url) misbehave.cutAt(response, path, 100000);
            else if (name === '/' + start.url) misbehave.shortened(response, path, 1000);
            else return false;
            return true;
        }));
        const { open } = await player(t);
        const { page, game } = await open(server);
        await game.firstFrame();
        await keptWhole(page);
        const kept = await page.evaluate((urls) => Promise.all(urls.map(async (url) => {
            const response = await caches.match(url);
            return response ? (await response.arrayBuffer()).byteLength : -1;
        })), [wasm.url, start.url]);
        assert.deepEqual(kept, [wasm.size, start.size]);
        // The browser's own line about the connection cut off, and nothing else.
        assert.deepEqual(game.errors.filter((line) => !/CONTENT_LENGTH_MISMATCH|PARTIAL_TRANSFER/.test(line)), []);
    });

    test('a download that stalls is tried again, then named with "Try again", which fetches only what is missing', async (t) => {
        const list = buildList(buildDir);
        const start = '/' + list.packs[0].gz.url;
        const wasm = '/' + list.engine.wasm.gz.url;
        let stalling = true;
        const tries = new Map();
        const server = await serving(t, buildDir, counting(tries, (name, response, path) => {
            if (!stalling || name !== start) return false;
            misbehave.stallAfter(response, path, 1000);
            return true;
        }));
        const { open } = await player(t, phone, (page) => page.evaluateOnNewDocument(() => { window.tiaraStallSeconds = 1; }));
        const { page, game } = await open(server);
        await retryShown(page);
        const text = await message(page);
        assert.ok(text.includes(start.slice(1)) && text.includes('no data for 1 s'), text);
        assert.equal(tries.get(start), 4);
        await game.screenshot({ path: `${shotDir()}/download_stalled.png` });

        stalling = false;
        await page.click('#retry');
        await game.firstFrame();
        assert.equal(tries.get(wasm), 1, 'the engine was fetched again');
        assert.equal(tries.get(start), 5);
        assert.deepEqual(game.errors, []);
    });

    test('a pack that fails once the game runs leaves it running; the screen that needs it waits with "Try again"', async (t) => {
        const spa = '/' + buildList(buildDir).packs.find((pack) => pack.name === 'spa').gz.url;
        let failing = true;
        const server = await serving(t, buildDir, (name, response) => {
            if (!failing || name !== spa) return false;
            response.writeHead(503, { 'Content-Type': 'text/plain' }).end('busy');
            return true;
        });
        const { open } = await player(t, desktop);
        const { page, game } = await open(server);
        await game.firstFrame();
        await game.toHub();
        await game.tap(...spaButton);
        await retryShown(page);
        assert.match(await message(page), /Part of the game could not be downloaded \(assets-spa\.\w+\.pack\.gz: 503/);
        await game.screenshot({ path: `${shotDir()}/late_pack_failed.png` });
        failing = false;
        await page.click('#retry');
        await game.waitForScreen('makeover_section');
        await page.waitForFunction(() => !window.Module.tiaraWaiting);
        await sleep(1000);
        assert.equal(await loadingHidden(page), true);
        await game.expectScreen('late_pack_retried', ['face'], otherBackgrounds('face'));
        assert.deepEqual(placeholderLines(game), []);
    });

    test('a portal answering every address with its own page never replaces the kept page', async (t) => {
        let portal = false;
        const server = await serving(t, buildDir, (name, response) => {
            if (!portal) return false;
            response.writeHead(200, { 'Content-Type': 'text/html' }).end('<p>Sign in to the network</p>');
            return true;
        });
        const { open } = await player(t);
        await wholeVisit(open, server);

        portal = true;
        const online = await open(server);
        assert.match(await online.page.$eval('body', (body) => body.textContent), /Sign in to the network/);
        await online.page.close();
        await server.close();
        const offline = await open(server);
        await offline.game.firstFrame();
        assert.deepEqual(offline.game.errors, []);
    });

    test('an engine that never draws leaves no full bar for ever: a message says so, with "Try again"', async (t) => {
        const site = copySite('silent');
        replaceFile(site, buildList(site).engine.script.url, Buffer.from('// an engine that never starts\n'));
        const server = await serving(t, site);
        const { open } = await player(t);
        const { page } = await open(server);
        await retryShown(page);
        assert.match(await message(page), /^The game did not start\./);
        assert.equal(await page.$eval('#retry', (retry) => retry.textContent), 'Try again');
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
        await retryShown(page);
        assert.match(await message(page),
            /files do not belong to this page \(tiara\.\w+\.wasm(\.gz)?: its SHA-256 is not the one this page lists\)/);
        assert.equal(await page.$eval('#retry', (retry) => retry.textContent), 'Reload');
        assert.equal(await page.evaluate(() => window.Module.tiaraFrames), undefined, 'the engine started');
        assert.deepEqual(placeholderLines(game), []);
    });
});
