// The browser build's figures in one run, in each browser the tests use (Debian's chromium with
// SwiftShader's WebGL, firefox-esr with llvmpipe's; tests/web/browser.mjs): frames the game
// delivers against the frames requestAnimationFrame offers while it plays the busiest spa frames
// (steam around the face, then the hair remover's bursts), at 768 x 1024 and on a phone viewport
// (390 x 844 at 3x) with the page's backing store and with one at the full device ratio, each
// drawn by the engine's own choice of renderer and through WebGL (window.tiaraRenderer); page
// start to the first game frame. What the site holds is first_visit.mjs's.
// Run after cmake --build --preset web, with tests/web's packages installed (npm ci there):
//   node bench/web/frame_rate.mjs
import { browserNames, buildDir, launch } from '../../tests/web/browser.mjs';
import { desktop, openGame, sleep } from '../../tests/web/game_page.mjs';
import { serve } from '../../tests/web/serve.mjs';

const seconds = Number(process.env.TIARA_BENCH_SECONDS || 3);

// What the page's requestAnimationFrame offers with nothing else to do, per second.
async function offeredRate(browser) {
    const { context, page } = await browser.newPage(desktop);
    await page.goto('data:text/html,<body></body>');
    const rate = await page.evaluate((s) => new Promise((done) => {
        let frames = 0;
        const start = performance.now();
        const tick = (now) => {
            if (now - start < s * 1000) { ++frames; requestAnimationFrame(tick); } else done(frames / ((now - start) / 1000));
        };
        requestAnimationFrame(tick);
    }), seconds);
    await context.close();
    return rate;
}

// The game's frames per second of page time while `play` runs.
async function deliveredRate(game, play) {
    const start = await game.page.evaluate(() => [window.Module.tiaraFrames, performance.now()]);
    await play();
    const end = await game.page.evaluate(() => [window.Module.tiaraFrames, performance.now()]);
    return (end[0] - start[0]) / ((end[1] - start[1]) / 1000);
}

// A finger held down and moved over design points until `duration` seconds have passed.
async function rub(game, points, duration) {
    const page = game.page;
    const first = game.toPage(...points[0]);
    await page.mouse.move(first.x, first.y);
    await page.mouse.down();
    const until = Date.now() + duration * 1000;
    for (let i = 1; Date.now() < until; ++i) {
        const p = game.toPage(...points[i % points.length]);
        await page.mouse.move(p.x, p.y);
        await sleep(16);
    }
    await page.mouse.up();
}

async function measure(browser, server, name, viewport, backingLimit, renderer) {
    const { context, page, game } = await openGame(browser, server.url, viewport, '?mute', async (page) => {
        if (backingLimit !== undefined) await page.evaluateOnNewDocument((limit) => { window.tiaraBackingLimit = limit; }, backingLimit);
        if (renderer !== undefined) await page.evaluateOnNewDocument((name) => { window.tiaraRenderer = name; }, renderer);
    });
    await game.firstFrame();
    const firstFrame = await page.evaluate(() => window.tiaraFirstFrameAt);
    const drawnBy = game.drawnBy();
    const backing = await page.evaluate(() => `${canvas.width}x${canvas.height}`);

    await game.toHub();
    await game.tap(187, 602);
    await game.waitForScreen('makeover_section');
    await sleep(1000);

    // Page 2: steam around the face.
    await game.tap(737, 230);
    await sleep(500);
    await game.tap(228, 82);
    await sleep(300);
    const steamPath = [];
    for (let x = 250; x <= 430; x += 12) steamPath.push([x, 450]);
    for (let x = 430; x >= 250; x -= 12) steamPath.push([x, 520]);
    const steam = await deliveredRate(game, () => rub(game, steamPath, seconds));

    // Page 3: the hair remover along both brows (its tip works 80 left of the finger).
    await game.tap(737, 230);
    await sleep(500);
    await game.tap(225, 101);
    await sleep(300);
    const browPath = [];
    for (let x = 296; x <= 390; x += 4) browPath.push([x, 610 + (x - 296) / 6]);
    for (let x = 467; x <= 580; x += 4) browPath.push([x, 620 - (x - 467) / 8]);
    const hair = await deliveredRate(game, () => rub(game, browPath, seconds));
    await context.close();
    return { name, backing, drawnBy, firstFrame, steam, hair };
}

const viewports = [
    ['768x1024', desktop],
    ['390x844@3x', { width: 390, height: 844, deviceScaleFactor: 3 }],
    ['390x844@3x, full ratio', { width: 390, height: 844, deviceScaleFactor: 3 }, 1e9],
];

const server = await serve(buildDir);
try {
    for (const browserName of browserNames) {
        const browser = await launch(browserName);
        try {
            const offered = await offeredRate(browser);
            const runs = [];
            for (const [name, viewport, limit] of viewports) {
                runs.push(await measure(browser, server, name, viewport, limit));
                runs.push(await measure(browser, server, name, viewport, limit, 'opengles2'));
            }
            console.log(`${browserName}: requestAnimationFrame offers ${offered.toFixed(1)} frames/s on an empty page`);
            console.log('viewport                backing     renderer   first frame  steam: fps ratio   hair: fps ratio');
            for (const r of runs) {
                console.log(`${r.name.padEnd(24)}${r.backing.padEnd(12)}${r.drawnBy.padEnd(11)}${(r.firstFrame.toFixed(0) + ' ms').padEnd(13)}` +
                            `${r.steam.toFixed(1).padStart(11)} ${(r.steam / offered).toFixed(3)}` +
                            `${r.hair.toFixed(1).padStart(15)} ${(r.hair / offered).toFixed(3)}`);
            }
        } finally {
            await browser.close();
        }
    }
} finally {
    await server.close();
}
