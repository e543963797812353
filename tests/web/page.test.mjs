// The browser build in Debian's chromium, served from build/web/apps on 127.0.0.1: every screen,
// a phone's touch play, sound after the first tap, a hidden page, resizing, the host hook, the
// offline copy, and bad input (a corrupt asset, a failed download, no audio device).
// Run: cd tests/web && npm ci && npm test   (after cmake --build --preset web)
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildDir, launch } from './browser.mjs';
import { desktop, openGame as openPage, otherBackgrounds, phone, shotDir } from './game_page.mjs';
import { serve } from './serve.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));

let server;
let browser;

before(async () => {
    mkdirSync(shotDir(), { recursive: true });
    server = await serve(buildDir, { '/reference-assets/': assetsDir });
    browser = await launch();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

const openGame = (options, query, prepare) => openPage(browser, server.url, options, query, prepare);

// The renderers a page can ask for (window.tiaraRenderer): the canvas composited by the engine
// (this machine's choice, its WebGL being SwiftShader) and WebGL (a phone's GPU), with the suffix
// of their screenshots.
const renderers = [
    { name: 'software', shots: '' },
    { name: 'opengles2', shots: '_webgl' },
];
// Asks for the renderer, and counts the page's drawings onto the canvas as window.canvasDraws:
// rectangles put onto its 2D context, clears of its WebGL (one a frame drawn).
const askFor = (renderer) => (page) => page.addInitScript((name) => {
    window.tiaraRenderer = name;
    window.canvasDraws = 0;
    for (const [kind, method] of [[CanvasRenderingContext2D, 'putImageData'], [WebGLRenderingContext, 'clear']]) {
        const draw = kind.prototype[method];
        kind.prototype[method] = function (...args) {
            ++window.canvasDraws;
            return draw.apply(this, args);
        };
    }
}, renderer);

describe('the page at 768 x 1024', () => {
    for (const renderer of renderers) {
        test(`plays every screen with no console error, each showing its own images (${renderer.name})`, async () => {
            const { context, page, game } = await openGame(desktop, '', askFor(renderer.name));
            const expectScreen = (name, ...images) => game.expectScreen(name + renderer.shots, ...images);
            // A section's button on the hub, and the pop-up's YES back to the hub (its visit number).
            const openSection = async (x, y, screen) => {
                await game.tap(x, y);
                await game.waitForScreen(screen);
                await page.waitForTimeout(1000);
            };
            const backToHub = async (visit) => {
                await game.tap(179, 77);
                await game.waitForScreen('level_screen', visit);
                await page.waitForTimeout(1000);
            };
            await game.firstFrame();
            assert.equal(game.drawnBy(), renderer.name);
            await expectScreen('loading', ['loading'], otherBackgrounds('loading'));

            await game.waitForGameTime(13.6);
            await game.tap(657, 405);
            await game.waitForScreen('HelloWorld');
            await page.waitForTimeout(1500);
            await expectScreen('title', ['title'], otherBackgrounds('title'));
            await game.tap(545, 417);
            await game.waitForScreen('level_screen');
            await page.waitForTimeout(1000);
            await expectScreen('hub', ['hub'], otherBackgrounds('hub'));

            await openSection(187, 602, 'makeover_section');
            await expectScreen('spa', ['face', 'toolBar'], [...otherBackgrounds('face'), 'makeupPanel', 'popup']);
            await page.keyboard.press('Escape');
            await page.waitForTimeout(500);
            await expectScreen('spa_exit_popup', ['popup']);
            await backToHub(2);

            await openSection(563, 602, 'makeup_section');
            await expectScreen('makeup', ['face', 'toolBar', 'makeupPanel'], otherBackgrounds('face'));
            await page.keyboard.press('Escape');
            await page.waitForTimeout(500);
            await backToHub(3);

            await openSection(378, 212, 'dressup_section');
            // The dress-up room at rest: its frames are not drawn again, and the canvas keeps
            // showing the room.
            const before = await page.evaluate(() => [window.canvasDraws, window.Module.tiaraFrames]);
            await page.waitForTimeout(1000);
            const after = await page.evaluate(() => [window.canvasDraws, window.Module.tiaraFrames]);
            assert.ok(after[1] - before[1] > 10, `only ${after[1] - before[1]} frames in a second`);
            assert.equal(after[0] - before[0], 0, 'a screen at rest was drawn again');
            await expectScreen('dressup', ['dressup'], [...otherBackgrounds('dressup'), 'popup']);
            // Backspace is the back key too, and the page stays where it is.
            const address = page.url();
            await page.keyboard.press('Backspace');
            await page.waitForTimeout(500);
            assert.equal(page.url(), address);
            await expectScreen('dressup_exit_popup', ['popup']);
            await game.tap(553, 77);
            await page.waitForTimeout(500);
            await expectScreen('dressup_after_no', ['dressup'], ['popup']);

            assert.deepEqual(game.errors, []);
            await context.close();
        });
    }

    test('the engine composites the canvas itself where the page\'s WebGL is a software rasteriser', async () => {
        const { context, game } = await openGame();
        await game.firstFrame();
        const webgl = await game.page.evaluate(() => {
            const gl = document.createElement('canvas').getContext('webgl');
            const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
            return !gl ? null : info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unnamed';
        });
        const software = webgl === null || /SwiftShader|llvmpipe|softpipe|Software Rasterizer|swrast/.test(webgl);
        assert.equal(game.drawnBy(), software ? 'software' : 'opengles2', `WebGL here: ${webgl}`);
        await context.close();
    });

    test('hiding the page stops the game clock and its sound; showing it resumes both', async () => {
        const { context, page, game } = await openGame();
        await game.firstFrame();
        await page.mouse.click(5, 5);  // a first input: the sound starts
        await page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running');

        const setHidden = (hidden) => page.evaluate((h) => {
            Object.defineProperty(document, 'hidden', { value: h, configurable: true });
            Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);

        await setHidden(true);
        const hiddenAt = await game.gameTime();
        await page.waitForTimeout(1500);
        assert.ok(await game.gameTime() - hiddenAt < 0.05, 'the game clock ran on while hidden');
        assert.equal(await page.evaluate(() => window.Module.tiaraBackground), true);
        assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'suspended');

        await setHidden(false);
        const shownAt = await game.gameTime();
        await page.waitForTimeout(1000);
        const ran = await game.gameTime() - shownAt;
        assert.ok(ran > 0.5, `the game clock ran ${ran} s in the second after showing`);
        await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('after resizes the canvas fills the viewport, its bars show the screen\'s world, and taps still land', async () => {
        const { context, page, game } = await openGame();
        await game.firstFrame();
        await game.waitForGameTime(13.6);

        // Wide, at the design's own scale: the canvas and its backing store fill the viewport, the
        // loading screen's world going on in 299-pixel bars left and right. A tap in the bar, level
        // with the play button, presses nothing; one on it does.
        await page.setViewportSize({ width: 1366, height: 1024 });
        await page.waitForTimeout(300);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1366, 1024]);
        await game.expectScreen('loading_wide', ['loading', 'loadingLeft', 'loadingRight'], otherBackgrounds('loading'));
        const button = game.toPage(657, 405);
        await page.mouse.click(100, button.y);
        await page.waitForTimeout(500);
        assert.equal(game.screenCount('HelloWorld'), 0, 'a tap in the bar pressed a button');
        await page.mouse.click(button.x, button.y);
        await game.waitForScreen('HelloWorld');

        // Tall: the title's stage above and below, 300 pixels each.
        await page.setViewportSize({ width: 768, height: 1624 });
        await page.waitForTimeout(1500);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1624]);
        await game.expectScreen('title_tall', ['title', 'titleTop', 'titleBottom'], otherBackgrounds('title'));
        // A phone's shape at a scale of its own.
        await page.setViewportSize({ width: 500, height: 900 });
        await page.waitForTimeout(500);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [500, 900]);
        await game.tap(545, 417);
        await game.waitForScreen('level_screen');

        // Back at the design's size, the canvas drawn anew shows the whole hub.
        await page.setViewportSize(desktop.viewport);
        await page.waitForTimeout(1000);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1024]);
        await game.expectScreen('hub_after_resizes', ['hub'], otherBackgrounds('hub'));
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('host requests go to the page hook, else to the console; ?show-ads shows placeholders', async () => {
        const hooked = await openGame(desktop, '', (page) => page.addInitScript(() => {
            window.hostRequests = [];
            window.tiaraHost = (request) => window.hostRequests.push(request);
        }));
        await hooked.game.firstFrame();
        const requests = await hooked.page.evaluate(() => window.hostRequests);
        assert.deepEqual(requests.slice(0, 2).map((r) => r.method), ['Show_Banner_Top', 'Show_Cross_Full_AD']);
        assert.equal(typeof requests[0].classPath, 'string');
        assert.equal(requests[0].time, 0);
        assert.ok(!hooked.game.log.some((line) => line.includes(' host ')), 'a hooked request was also logged');
        await hooked.context.close();

        const plain = await openGame();
        await plain.game.firstFrame();
        assert.ok(plain.game.log.includes('[0.000] host Show_Cross_Full_AD'));
        await plain.context.close();

        // The cross-promotion page's placeholder darkens the game until a tap takes it away.
        const ads = await openGame(desktop, '?show-ads');
        await ads.game.firstFrame();
        await ads.page.waitForTimeout(300);
        const centre = () => ads.game.pixel(270, 500);
        const [r, , b] = await centre();
        assert.ok(r < 80 && b < 100, `no page placeholder over the game: ${r},${b}`);
        await ads.page.mouse.click(270, 500);
        await ads.page.waitForTimeout(300);
        assert.ok((await centre())[0] > 150, 'a tap left the page placeholder up');
        await ads.context.close();
    });

    test('a second visit plays offline', async () => {
        const { context, page, game } = await openGame();
        await game.firstFrame();
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null || caches.has('tiara'));
        await context.setOffline(true);
        await page.reload();
        await page.waitForFunction(() => window.tiaraFirstFrameAt, null, { timeout: 30000 });
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

describe('a phone, 390 x 844 at 3x with touch', () => {
    test('hub, spa, and a tool dragged over the face changes the face; sound after the first tap', async () => {
        // Headless chromium lets sound start without a gesture; a phone's browser does not.
        const { context, page, game } = await openGame(phone, '', (page) => page.addInitScript(() => {
            const Context = window.AudioContext;
            window.AudioContext = class extends Context {
                constructor(...args) {
                    super(...args);
                    this.suspend();
                }
            };
        }));
        await game.firstFrame();
        const cdp = await context.newCDPSession(page);
        const touch = async (type, x, y) => {
            const p = game.toPage(x, y);
            await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y }] });
        };
        const tap = async (x, y) => {
            await touch('touchStart', x, y);
            await touch('touchEnd', x, y);
        };
        // The design area 768 backing pixels wide (the design's own), the bars above and below.
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1662]);
        assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext?.state), 'suspended');

        await game.waitForGameTime(13.6);
        await tap(657, 405);
        await game.waitForScreen('HelloWorld');
        await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
        await page.waitForTimeout(1500);
        await tap(545, 417);
        await game.waitForScreen('level_screen');
        await page.waitForTimeout(1000);
        await tap(187, 602);
        await game.waitForScreen('makeover_section');
        await page.waitForTimeout(1000);

        const faceArea = () => {
            const a = game.toPage(250, 750), b = game.toPage(480, 600);
            return page.screenshot({ clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
        };
        const before = await faceArea();
        // The soap, then a scrub along the forehead with one finger; a second finger is ignored.
        await tap(181, 90);
        await page.waitForTimeout(300);
        await touch('touchStart', 417, 711);
        for (let i = 0; i <= 12; ++i) {
            const p = game.toPage(417 - 10 * i, 711 - (i % 4) * 12);
            const points = [{ x: p.x, y: p.y }];
            if (i === 6) points.push({ ...game.toPage(600, 100) });
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points });
            await page.waitForTimeout(30);
        }
        await touch('touchEnd', 297, 700);
        await page.waitForTimeout(500);
        const after = await faceArea();
        assert.notDeepEqual(after, before, 'the face did not change');
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

// Where each file lies in tiara.data, from the package list in tiara.js.
async function bundleFiles() {
    const script = await (await fetch(server.url + 'tiara.js')).text();
    const from = script.indexOf('{"files":');
    let depth = 0, to = from;
    do {
        if (script[to] === '{') ++depth;
        else if (script[to] === '}') --depth;
        ++to;
    } while (depth > 0);
    return JSON.parse(script.slice(from, to)).files;
}

describe('bad input', () => {
    test('a corrupt image in the bundle is reported in one line and the game plays on', async () => {
        const { context, page, game } = await openGame(desktop, '', async (page) => {
            await page.route('**/tiara.data', async (route) => {
                const response = await route.fetch();
                const data = Buffer.from(await response.body());
                const entry = (await bundleFiles()).find((file) => file.filename === '/assets/Portrait_BG.png');
                data.fill(0, entry.start + 64, entry.end);
                await route.fulfill({ response, body: data });
            });
        });
        await game.firstFrame();
        await page.waitForTimeout(500);
        const reports = game.log.filter((line) => line.includes('Portrait_BG.png'));
        assert.equal(reports.length, 1, `reports: ${JSON.stringify(reports)}`);
        assert.match(reports[0], /^tiara: image 'Portrait_BG\.png': /);
        const frames = await page.evaluate(() => window.Module.tiaraFrames);
        await page.waitForTimeout(500);
        assert.ok(await page.evaluate(() => window.Module.tiaraFrames) > frames, 'the game stopped');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('a failed download says so with a retry, and the retry plays', async () => {
        let failures = 1;
        const { context, page, game } = await openGame(desktop, '', (page) => page.route('**/tiara.data', (route) => {
            if (failures-- > 0) return route.fulfill({ status: 503, body: 'busy' });
            return route.continue();
        }));
        const retry = page.locator('#retry');
        await retry.waitFor({ state: 'visible' });
        assert.match(await page.locator('#loading-text').textContent(), /could not be downloaded/);
        await page.screenshot({ path: `${shotDir()}/download_failed.png` });
        await retry.click();
        await game.firstFrame();
        assert.equal(await page.locator('#loading').isHidden(), true);
        await context.close();
    });

    test('without an audio device the game plays silent', async () => {
        const { context, page, game } = await openGame(desktop, '', (page) => page.addInitScript(() => {
            delete window.AudioContext;
            delete window.webkitAudioContext;
        }));
        await game.firstFrame();
        await page.mouse.click(5, 5);
        await page.waitForTimeout(500);
        assert.ok(game.log.some((line) => line.startsWith("tiara: audio 'device': ")), 'no line about the missing device');
        assert.ok(await page.evaluate(() => window.Module.tiaraFrames) > 10);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});
