// The browser build in the test's browser (browser.mjs), served from build/web/site on 127.0.0.1:
// every screen, a phone's touch play, sound after the first tap, a hidden page, resizing, the host
// hook, the offline copy, and bad input (a corrupt asset, a failed download, sound that never
// starts, a browser without WebGL, Web Audio, service workers, local storage or DecompressionStream).
// Run: cd tests/web && npm ci && npm test   (after cmake --build --preset web)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildDir } from './browser.mjs';
import { desktop, gameSuite, openGame as openPage, otherBackgrounds, phone, shotDir, sleep } from './game_page.mjs';
import { serve } from './serve.mjs';
import { buildList, copySite, readPack, replaceFile } from './site_fixture.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));

const suite = gameSuite({ routes: { '/reference-assets/': assetsDir } });
const { openGame } = suite;

// The page from a server of the test's own, which may answer requests itself (serve.mjs), of the
// build's site or another; the server closes with the context.
async function openServed(answer, viewport = desktop, query = '', prepare = undefined, site = buildDir) {
    const own = await serve(site, {}, answer);
    const opened = await openPage(suite.browser, own.url, viewport, query, prepare);
    const close = opened.context.close.bind(opened.context);
    opened.context.close = async () => {
        await close();
        await own.close();
    };
    return { ...opened, server: own };
}

// The renderers a page can ask for (window.tiaraRenderer): the canvas composited by the engine
// (this machine's choice, its WebGL being SwiftShader) and WebGL (a phone's GPU), with the suffix
// of their screenshots.
const renderers = [
    { name: 'software', shots: '' },
    { name: 'opengles2', shots: '_webgl' },
];
// Asks for the renderer, and counts the page's drawings onto the canvas as window.canvasDraws:
// rectangles put onto its 2D context, clears of its WebGL (one a frame drawn).
const askFor = (renderer) => (page) => page.evaluateOnNewDocument((name) => {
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
            // The pop-up's YES back to the hub (its visit number).
            const backToHub = async (visit) => {
                await game.tap(179, 77);
                await game.waitForScreen('level_screen', visit);
                await sleep(1000);
            };
            await game.firstFrame();
            assert.equal(game.drawnBy(), renderer.name);
            await expectScreen('loading', ['loading'], otherBackgrounds('loading'));

            await game.waitForGameTime(13.6);
            await game.tap(657, 405);
            await game.waitForScreen('HelloWorld');
            await sleep(1500);
            await expectScreen('title', ['title'], otherBackgrounds('title'));
            await game.tap(545, 417);
            await game.waitForScreen('level_screen');
            await sleep(1000);
            await expectScreen('hub', ['hub'], otherBackgrounds('hub'));

            await game.openSection(187, 602, 'makeover_section');
            await expectScreen('spa', ['face', 'toolBar'], [...otherBackgrounds('face'), 'makeupPanel', 'popup']);
            await page.keyboard.press('Escape');
            await sleep(500);
            await expectScreen('spa_exit_popup', ['popup']);
            await backToHub(2);

            await game.openSection(563, 602, 'makeup_section');
            await expectScreen('makeup', ['face', 'toolBar', 'makeupPanel'], otherBackgrounds('face'));
            await page.keyboard.press('Escape');
            await sleep(500);
            await backToHub(3);

            await game.openSection(378, 212, 'dressup_section');
            // The dress-up room at rest: its frames are not drawn again, and the canvas keeps
            // showing the room.
            const before = await page.evaluate(() => [window.canvasDraws, window.Module.tiaraFrames]);
            await sleep(1000);
            const after = await page.evaluate(() => [window.canvasDraws, window.Module.tiaraFrames]);
            assert.ok(after[1] - before[1] > 10, `only ${after[1] - before[1]} frames in a second`);
            assert.equal(after[0] - before[0], 0, 'a screen at rest was drawn again');
            await expectScreen('dressup', ['dressup'], [...otherBackgrounds('dressup'), 'popup']);
            // Backspace is the back key too, and the page stays where it is.
            const address = page.url();
            await page.keyboard.press('Backspace');
            await sleep(500);
            assert.equal(page.url(), address);
            await expectScreen('dressup_exit_popup', ['popup']);
            await game.tap(553, 77);
            await sleep(500);
            await expectScreen('dressup_after_no', ['dressup'], ['popup']);

            assert.deepEqual(game.errors, []);
            await context.close();
        });
    }

    test('the engine composites the canvas itself where the page\'s WebGL is a software rasteriser', async () => {
        // The probe's use of the debug extension is counted: a browser that names its renderer
        // plainly (Firefox, which deprecates the extension) is never asked for it.
        const { context, page, game } = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(() => {
            window.debugInfoAsked = 0;
            const getExtension = WebGLRenderingContext.prototype.getExtension;
            WebGLRenderingContext.prototype.getExtension = function (name) {
                if (name === 'WEBGL_debug_renderer_info') ++window.debugInfoAsked;
                return getExtension.call(this, name);
            };
        }));
        await game.firstFrame();
        const webgl = await page.evaluate(() => {
            const gl = document.createElement('canvas').getContext('webgl');
            if (!gl) return null;
            const [vendor, renderer] = [gl.getParameter(gl.VENDOR), gl.getParameter(gl.RENDERER)];
            return { vendor, renderer, asked: window.debugInfoAsked, masked: renderer.startsWith(vendor) };
        });
        const named = webgl && (webgl.masked ? await page.evaluate(() => {
            const gl = document.createElement('canvas').getContext('webgl');
            const info = gl.getExtension('WEBGL_debug_renderer_info');
            return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unnamed';
        }) : webgl.renderer);
        const software = webgl === null || /SwiftShader|llvmpipe|softpipe|Software Rasterizer|swrast/.test(named);
        assert.equal(game.drawnBy(), software ? 'software' : 'opengles2', `WebGL here: ${JSON.stringify(webgl)}, ${named}`);
        if (webgl) assert.equal(webgl.asked, webgl.masked ? 1 : 0, `the debug extension was asked for ${webgl.asked} times`);
        await context.close();
    });

    test('hiding the page stops the game clock and its sound; showing it resumes both', async () => {
        const { context, page, game } = await openGame();
        await game.firstFrame();
        await game.firstInput();
        await page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running');

        const setHidden = (hidden) => page.evaluate((h) => {
            Object.defineProperty(document, 'hidden', { value: h, configurable: true });
            Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);

        await setHidden(true);
        const hiddenAt = await game.gameTime();
        await sleep(1500);
        assert.ok(await game.gameTime() - hiddenAt < 0.05, 'the game clock ran on while hidden');
        assert.equal(await page.evaluate(() => window.Module.tiaraBackground), true);
        assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'suspended');

        await setHidden(false);
        const shownAt = await game.gameTime();
        await sleep(1000);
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
        await page.setViewport({ width: 1366, height: 1024 });
        await sleep(300);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1366, 1024]);
        await game.expectScreen('loading_wide', ['loading', 'loadingLeft', 'loadingRight'], otherBackgrounds('loading'));
        const button = game.toPage(657, 405);
        await page.mouse.click(100, button.y);
        await sleep(500);
        assert.equal(game.screenCount('HelloWorld'), 0, 'a tap in the bar pressed a button');
        await page.mouse.click(button.x, button.y);
        await game.waitForScreen('HelloWorld');

        // Tall: the title's stage above and below, 300 pixels each.
        await page.setViewport({ width: 768, height: 1624 });
        await sleep(1500);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1624]);
        await game.expectScreen('title_tall', ['title', 'titleTop', 'titleBottom'], otherBackgrounds('title'));
        // A phone's shape at a scale of its own.
        await page.setViewport({ width: 500, height: 900 });
        await sleep(500);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [500, 900]);
        await game.tap(545, 417);
        await game.waitForScreen('level_screen');

        // Back at the design's size, the canvas drawn anew shows the whole hub.
        await page.setViewport(desktop);
        await sleep(1000);
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1024]);
        await game.expectScreen('hub_after_resizes', ['hub'], otherBackgrounds('hub'));
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('the letterbox colour is the build\'s one: the page behind the canvas, its theme and its manifest', async () => {
        const { context, page } = await openGame();
        const colours = await page.evaluate(async () => [
            getComputedStyle(document.documentElement).getPropertyValue('--tiara-letterbox').trim(),
            document.querySelector('meta[name="theme-color"]').content,
            ...Object.values(await (await fetch(document.querySelector('link[rel="manifest"]').href)).json())
                .filter((v) => /^#/.test(v)),
        ]);
        assert.equal(colours.length, 4, colours.join(' '));
        assert.match(colours[0], /^#[0-9A-F]{6}$/i);
        for (const colour of colours) assert.equal(colour.toUpperCase(), colours[0].toUpperCase());
        await context.close();
    });

    test('host requests go to the page hook, else to the console; ?show-ads shows placeholders', async () => {
        const hooked = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(() => {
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
        await sleep(300);
        const centre = () => ads.game.pixel(270, 500);
        const [r, , b] = await centre();
        assert.ok(r < 80 && b < 100, `no page placeholder over the game: ${r},${b}`);
        await ads.page.mouse.click(270, 500);
        await sleep(300);
        assert.ok((await centre())[0] > 150, 'a tap left the page placeholder up');
        await ads.context.close();
    });

    test('a second visit plays offline', async () => {
        // Offline as a player is: the server gone.
        const { context, page, game, server: own } = await openServed(() => false);
        await game.firstFrame();
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await own.close();
        await page.reload();
        await game.firstFrame();
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

describe('a phone, 390 x 844 at 3x with touch', () => {
    test('hub, spa, and a tool dragged over the face changes the face; sound after the first tap', async () => {
        // Headless chromium lets sound start without a gesture; a phone's browser does not.
        const { context, page, game } = await openGame(phone, '', (page) => page.evaluateOnNewDocument(() => {
            const Context = window.AudioContext;
            window.AudioContext = class extends Context {
                constructor(...args) {
                    super(...args);
                    this.suspend();
                }
            };
        }));
        await game.firstFrame();
        const touchStart = (x, y) => {
            const p = game.toPage(x, y);
            return page.touchscreen.touchStart(p.x, p.y);
        };
        const tap = async (x, y) => (await touchStart(x, y)).end();
        // The design area 768 backing pixels wide (the design's own), the bars above and below.
        assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [768, 1662]);
        assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext?.state), 'suspended');

        await game.waitForGameTime(13.6);
        await tap(657, 405);
        await game.waitForScreen('HelloWorld');
        await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
        await sleep(1500);
        await tap(545, 417);
        await game.waitForScreen('level_screen');
        await sleep(1000);
        await tap(187, 602);
        await game.waitForScreen('makeover_section');
        await sleep(1000);

        const faceArea = () => {
            const a = game.toPage(250, 750), b = game.toPage(480, 600);
            return game.screenshot({ clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
        };
        const before = await faceArea();
        // The soap, then a scrub along the forehead with one finger; a second finger is ignored.
        await tap(181, 90);
        await sleep(300);
        const finger = await touchStart(417, 711);
        let second;
        for (let i = 0; i <= 12; ++i) {
            const p = game.toPage(417 - 10 * i, 711 - (i % 4) * 12);
            await finger.move(p.x, p.y);
            if (i === 6) second = await touchStart(600, 100);
            await sleep(30);
        }
        await second.end();
        await finger.end();
        await sleep(500);
        const after = await faceArea();
        assert.notDeepEqual(after, before, 'the face did not change');
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

// The console lines that match `pattern`.
const linesLike = (game, pattern) => game.log.filter((line) => pattern.test(line));

describe('bad input', () => {
    test('a corrupt image in the build is reported in one line and the game plays on', async () => {
        // A build whose loading-screen background is damaged, its lists agreeing.
        const site = copySite('corrupt');
        const start = buildList(site).packs[0].url;
        const pack = readPack(site, start);
        const image = pack.files.get('Portrait_BG.png');
        pack.bytes.fill(0, image.at + 64, image.at + image.size);
        replaceFile(site, start, pack.bytes);
        const { context, page, game } = await openServed(() => false, desktop, '', undefined, site);
        await game.firstFrame();
        await sleep(500);
        const reports = game.log.filter((line) => line.includes('Portrait_BG.png'));
        assert.equal(reports.length, 1, `reports: ${JSON.stringify(reports)}`);
        assert.match(reports[0], /^tiara: image 'Portrait_BG\.png': /);
        const frames = await page.evaluate(() => window.Module.tiaraFrames);
        await sleep(500);
        assert.ok(await page.evaluate(() => window.Module.tiaraFrames) > frames, 'the game stopped');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('a failed download says so with a retry, and the retry plays', async () => {
        // Every try of the first pack fails, until the message is up.
        let failing = true;
        const { context, page, game } = await openServed((name, response) => {
            if (!failing || !name.startsWith('/assets-start.')) return false;
            response.writeHead(503, { 'Content-Type': 'text/plain' }).end('busy');
            return true;
        });
        await page.waitForSelector('#retry', { visible: true, timeout: 20000 });
        assert.match(await page.$eval('#loading-text', (text) => text.textContent),
            /could not be downloaded \(assets-start\.\w+\.pack(\.gz)?: 503/);
        failing = false;
        await game.screenshot({ path: `${shotDir()}/download_failed.png` });
        await page.click('#retry');
        await game.firstFrame();
        assert.equal(await page.$eval('#loading', (loading) => loading.hidden), true);
        await context.close();
    });

    // A browser that keeps the audio context suspended after the first tap, its resume() never
    // settling (Firefox without an audio device) or settling with nothing started; and one whose
    // sound starts, which says nothing.
    const soundStarts = [
        { name: 'a resume that never settles', resume: 'never', reported: 1 },
        { name: 'a resume that settles but starts nothing', resume: 'idle', reported: 1 },
        { name: 'sound that starts', resume: 'real', reported: 0 },
    ];
    const neverStarting = (resume) => {
        const Context = window.AudioContext;
        window.AudioContext = class extends Context {
            constructor(...args) {
                super(...args);
                this.suspend();
            }

            resume() {
                if (resume === 'never') return new Promise(() => {});
                return resume === 'idle' ? Promise.resolve() : super.resume();
            }
        };
    };
    for (const { name, resume, reported } of soundStarts) {
        test(`${name}: said ${reported} times on the console; the game plays and the speaker works`, async () => {
            const { context, page, game } = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(neverStarting, resume));
            await game.firstFrame();
            await game.firstInput();
            await sleep(4000);
            const said = linesLike(game, /^tiara: audio 'device': /);
            assert.equal(said.length, reported, JSON.stringify(said));
            if (reported) assert.match(said[0], /sound has not started .*; playing silently$/);
            await game.pressPlayerButton('sound');
            assert.equal(await page.$eval('#sound', (button) => button.getAttribute('aria-pressed')), 'true');
            const frames = await page.evaluate(() => window.Module.tiaraFrames);
            await sleep(500);
            assert.ok(await page.evaluate(() => window.Module.tiaraFrames) > frames + 10, 'the game stopped');
            assert.equal(linesLike(game, /^tiara: audio 'device': /).length, reported, 'said again');
            assert.deepEqual(game.errors, []);
            await context.close();
        });
    }

    // What a browser may lack, and the one line that says so (none where the page never needs it).
    const missing = [
        {
            name: 'WebGL',
            prepare: () => {
                const getContext = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
                    return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
                };
            },
            line: /^tiara: renderer 'webgl': the page has no WebGL/,
        },
        {
            name: 'Web Audio',
            prepare: () => {
                delete window.AudioContext;
                delete window.webkitAudioContext;
            },
            line: /^tiara: audio 'device': .*playing silently$/,
        },
        {
            // Firefox's private windows.
            name: 'service workers',
            prepare: () => { delete Navigator.prototype.serviceWorker; },
            line: /^tiara: no offline copy \(/,
        },
        {
            // Storage blocked: reading window.localStorage throws. The line comes once the
            // speaker's choice cannot be kept.
            name: 'local storage',
            prepare: () => {
                Object.defineProperty(window, 'localStorage', {
                    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
                });
            },
            line: /^tiara: the sound setting is not kept: /,
        },
        {
            // The page then fetches the files uncompressed.
            name: 'DecompressionStream',
            prepare: () => { delete window.DecompressionStream; },
            line: /^tiara: no DecompressionStream in this browser: /,
        },
    ];
    for (const { name, prepare, line } of missing) {
        test(`a browser without ${name} plays, ${line ? 'saying so in one line' : 'saying nothing'}`, async () => {
            const { context, page, game } = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(prepare));
            await game.firstFrame();
            await game.firstInput();
            await game.pressPlayerButton('sound');
            await sleep(500);
            const frames = await page.evaluate(() => window.Module.tiaraFrames);
            await sleep(500);
            assert.ok(await page.evaluate(() => window.Module.tiaraFrames) > frames + 10, 'the game stopped');
            const said = linesLike(game, /^tiara: /);
            if (line) {
                assert.equal(said.length, 1, JSON.stringify(said));
                assert.match(said[0], line);
            } else {
                assert.deepEqual(said, []);
            }
            assert.deepEqual(game.errors, []);
            await context.close();
        });
    }
});
