// A first visit on a phone network, in one run (Debian's chromium and its network emulation), for
// each network below: page start to the game's first frame; to the title on view after Play is
// tapped the moment the loading screen offers it (and that moment); the bytes the page fetched
// before its first frame, and everything the page and its service worker fetched until the
// whole game was in and kept. The site is served as the README's `python3 -m http.server` serves
// it: no compression, Last-Modified and no Cache-Control, a connection a request. Then what the
// site holds: the engine, gzipped, and the game's files against assets/.
// Run after cmake --build --preset web, with tests/web's packages installed (npm ci there):
//   node bench/web/first_visit.mjs
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildDir, launch } from '../../tests/web/browser.mjs';
import { GamePage, phone, sleep } from '../../tests/web/game_page.mjs';
import { serve } from '../../tests/web/serve.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));

const networks = [
    { name: '1.6 Mbit/s, 150 ms', down: 1.6e6, latency: 150 },
    { name: '10 Mbit/s, 40 ms', down: 10e6, latency: 40 },
];

async function visit(browser, network) {
    const server = await serve(buildDir, {}, () => false, { heuristic: true });
    const { context, page } = await browser.newPage(phone);
    await page.emulateNetworkConditions({ download: network.down / 8, upload: network.down / 16, latency: network.latency });
    const game = new GamePage(page, server.url);
    await game.open('?mute');
    await game.firstFrame(60000);
    const firstFrame = await page.evaluate(() => window.tiaraFirstFrameAt);
    const before = await page.evaluate((at) => performance.getEntries()
        .filter((e) => (e.entryType === 'navigation' || e.entryType === 'resource') && e.responseEnd <= at)
        .reduce((sum, e) => sum + e.transferSize, 0), firstFrame);

    // The loading screen's Play button settles 13.5 s into the game.
    await game.waitForGameTime(13.5);
    const played = await page.evaluate(() => performance.now());
    await game.tap(657, 405);
    await game.waitForScreen('HelloWorld', 1, 60000);
    await page.waitForFunction(() => !window.Module.tiaraWaiting, { timeout: 60000, polling: 'raf' });
    const title = await page.evaluate(() => performance.now());

    // Everything in and kept: the service worker of this build is active.
    const kept = () => navigator.serviceWorker.getRegistration().then((r) => r?.active?.state === 'activated');
    while (!await page.evaluate(kept)) await sleep(500);
    await context.close();
    await server.close();
    return { network: network.name, firstFrame, played, title, before, total: server.sent.total };
}

const kb = (bytes) => (bytes / 1e3).toFixed(0) + ' KB';
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const s = (ms) => (ms / 1000).toFixed(2) + ' s';

function folderBytes(folder, keep) {
    return readdirSync(folder).filter(keep).reduce((sum, name) => sum + statSync(join(folder, name)).size, 0);
}

// The files of the site's packs, by name: a 32-bit length, a JSON header, the files.
function packedFiles(build) {
    const sizes = new Map();
    for (const pack of build.packs) {
        const bytes = readFileSync(join(buildDir, pack.url));
        const length = bytes.readUInt32LE(0);
        for (const [name, size] of JSON.parse(bytes.subarray(4, 4 + length).toString()).files) sizes.set(name, size);
    }
    return sizes;
}

const browser = await launch('chromium');
try {
    const runs = [];
    for (const network of networks) runs.push(await visit(browser, network));
    console.log('network              first frame  Play offered  title on view (after first frame)  ' +
                'before first frame  first visit');
    for (const r of runs) {
        console.log(`${r.network.padEnd(21)}${s(r.firstFrame).padEnd(13)}${s(r.played).padEnd(14)}` +
                    `${(s(r.title) + ' (' + s(r.title - r.firstFrame) + ')').padEnd(35)}` +
                    `${(r.before / 1e6).toFixed(3).padEnd(6) + ' MB'.padEnd(14)}${mb(r.total)}`);
    }

    const page = readFileSync(join(buildDir, 'tiara.html'), 'utf8');
    const build = JSON.parse(/<script id="tiara-build" type="application\/json">(.*?)<\/script>/s.exec(page)[1]);
    const sized = (file) => `${kb(file.size)}${file.gz ? ', gzipped ' + kb(file.gz.size) : ''}`;
    console.log(`tiara.wasm ${sized(build.engine.wasm)}; tiara.js ${sized(build.engine.script)}`);
    for (const pack of build.packs) console.log(`pack ${pack.name.padEnd(8)} ${sized(pack)}`);
    const packed = packedFiles(build);
    for (const [kind, ending] of [['images', '.png'], ['sounds', '.mp3']]) {
        const shipped = [...packed].filter(([name]) => name.endsWith(ending)).reduce((sum, [, size]) => sum + size, 0);
        const original = folderBytes(assetsDir, (name) => name.endsWith(ending));
        console.log(`${kind}: ${mb(shipped)} on the site, ${mb(original)} in assets/ (${(shipped / original).toFixed(2)}x)`);
    }
} finally {
    await browser.close();
}
