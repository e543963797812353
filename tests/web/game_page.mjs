// Playing the game's page in the test's browser (browser.mjs): opening it, design-unit taps and
// drags, the engine's log, and screenshots checked against the assets as the desktop's end-to-end
// test checks its shots.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { browserName, buildDir, launch } from './browser.mjs';
import { serve } from './serve.mjs';

export { sleep };

export const desktop = { width: 768, height: 1024 };
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A fresh browser context (no kept files) with the game's page in it, on a TestBrowser
// (browser.mjs); `prepare(page, context)` runs before the page opens.
export async function openGame(browser, baseUrl, viewport = desktop, query = '', prepare = async () => {}) {
    const { context, page } = await browser.newPage(viewport);
    const game = new GamePage(page, baseUrl);
    await prepare(page, context);
    await game.open(query);
    return { context, page, game };
}

// One browser and one server of the build's site for a test file: opened before its tests, closed
// after them. `routes` are the server's extra folders (serve.mjs); `scratchPrefix` asks for a
// scratch folder (`suite.scratch`), removed after. `suite.openGame(viewport, query, prepare)` is
// openGame on them.
export function gameSuite({ routes = {}, scratchPrefix = '' } = {}) {
    const suite = {};
    before(async () => {
        mkdirSync(shotDir(), { recursive: true });
        if (scratchPrefix) suite.scratch = mkdtempSync(join(tmpdir(), scratchPrefix));
        suite.server = await serve(buildDir, routes);
        suite.browser = await launch();
    });
    after(async () => {
        await suite.browser?.close();
        await suite.server?.close();
        if (suite.scratch) rmSync(suite.scratch, { recursive: true, force: true });
    });
    suite.openGame = (viewport, query, prepare) => openGame(suite.browser, suite.server.url, viewport, query, prepare);
    return suite;
}

// An image and the design point its centre is placed at, unscaled, by name: tests/e2e/placements.tsv,
// which the desktop's end-to-end test reads too.
const placements = readFileSync(new URL('../e2e/placements.tsv', import.meta.url), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
export const placed = Object.fromEntries(placements.map(([name, image, x, y]) => [name, { image, x: Number(x), y: Number(y) }]));
const backgrounds = placements.filter((row) => row[4] === 'background').map(([name]) => name);
export const otherBackgrounds = (own) => backgrounds.filter((name) => name !== own);

// How closely a screenshot must reproduce an image: tests/e2e/shot_match.tsv, which the desktop's
// end-to-end test reads too.
const matchRule = Object.fromEntries(readFileSync(new URL('../e2e/shot_match.tsv', import.meta.url), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'))
    .map(([name, value]) => [name, Number(value)]));
for (const name of ['shown_at_least', 'absent_below', 'channel_tolerance', 'sample_step']) {
    assert.ok(Number.isFinite(matchRule[name]), `tests/e2e/shot_match.tsv has no ${name}`);
}

// Where the engine puts the design in the page's full-viewport canvas: as large as it fits, centred.
export function designBox(viewport) {
    const scale = Math.min(viewport.width / 768, viewport.height / 1024);
    return {
        left: (viewport.width - 768 * scale) / 2, top: (viewport.height - 1024 * scale) / 2,
        width: 768 * scale, height: 1024 * scale,
    };
}

export class GamePage {
    constructor(page, baseUrl) {
        this.page = page;
        this.baseUrl = baseUrl;
        this.log = [];
        this.errors = [];
        page.on('console', (message) => {
            this.log.push(message.text());
            if (message.type() === 'error') this.errors.push(message.text());
        });
        page.on('pageerror', (error) => this.errors.push(String(error)));
    }

    async open(query = '') {
        await this.page.goto(this.baseUrl + 'tiara.html' + query);
    }

    async firstFrame(timeout = 30000) {
        await this.page.waitForFunction(() => window.tiaraFirstFrameAt, { timeout });
    }

    gameTime() { return this.page.evaluate(() => window.Module.tiaraGameTime); }

    // Until the game's clock reads `seconds` (the loading screen's button settles at 13.5 s).
    async waitForGameTime(seconds) {
        await this.page.waitForFunction((t) => window.Module.tiaraGameTime >= t, { timeout: 60000 }, seconds);
    }

    // Until the page has logged a line that `matches` `count` times. Console lines reach the
    // test a little after what the page did meanwhile (a download, a frame), so tests wait.
    async waitForLine(matches, what, count = 1, timeout = 5000) {
        const deadline = Date.now() + timeout;
        while (this.log.filter(matches).length < count) {
            if (Date.now() > deadline) assert.fail(`no ${what} (${count} times) within ${timeout} ms`);
            await sleep(50);
        }
    }

    // Until the engine has logged "screen NAME" `count` times.
    async waitForScreen(name, count = 1, timeout = 5000) {
        const line = new RegExp('^\\[[0-9.]+\\] screen ' + name + '$');
        await this.waitForLine((text) => line.test(text), `"screen ${name}"`, count, timeout);
    }

    // From the loading screen to the section chooser, as a child would.
    async toHub() {
        await this.waitForGameTime(13.6);
        await this.tap(657, 405);
        await this.waitForScreen('HelloWorld');
        await sleep(1500);
        await this.tap(545, 417);
        await this.waitForScreen('level_screen');
        await sleep(1000);
    }

    // From the section chooser into a section by its button at design (x, y), as a child would.
    async openSection(x, y, screen) {
        await this.tap(x, y);
        await this.waitForScreen(screen);
        await sleep(1000);
    }

    // From the loading screen into the dress-up room, its badges shown.
    async toDressup() {
        await this.toHub();
        await this.openSection(378, 212, 'dressup_section');
        await sleep(500);
    }

    // The renderer the engine says it draws with: "[0.000] window 768x1024 renderer software".
    drawnBy() { return this.log.map((line) => / renderer (\S+)/.exec(line)?.[1]).find(Boolean); }

    screenCount(name) {
        return this.log.filter((text) => text.endsWith('] screen ' + name)).length;
    }

    // A design point in the page's CSS pixels.
    toPage(x, y) {
        const box = designBox(this.page.viewport());
        return { x: box.left + x * box.width / 768, y: box.top + (1024 - y) * box.height / 1024 };
    }

    // A first input, so that the browser lets the sound start: a click in the page's bottom left
    // corner, which presses nothing on the loading screen.
    async firstInput() {
        await this.page.mouse.click(5, this.page.viewport().height - 5);
    }

    async tap(x, y) {
        const p = this.toPage(x, y);
        await this.page.mouse.click(p.x, p.y);
    }

    // A drag with the mouse through design points, a few milliseconds between moves.
    async drag(points, pause = 16) {
        const first = this.toPage(...points[0]);
        await this.page.mouse.move(first.x, first.y);
        await this.page.mouse.down();
        for (const point of points.slice(1)) {
            const p = this.toPage(...point);
            await this.page.mouse.move(p.x, p.y);
            await sleep(pause);
        }
        await this.page.mouse.up();
    }

    // One of the player's buttons beside the game, unfolding them first where they are folded.
    async pressPlayerButton(id) {
        if (await this.page.$eval('#player-fold', (fold) => fold.offsetParent !== null)) await this.page.click('#player-fold');
        await this.page.click('#' + id);
    }

    // A PNG of the page, or of its `clip`, written to `path` where given.
    async screenshot(options = {}) {
        return Buffer.from(await this.page.screenshot(options));
    }

    // The colour [r, g, b] the page shows at a CSS pixel.
    async pixel(x, y) {
        const shot = await this.screenshot({ clip: { x, y, width: 1, height: 1 } });
        return this.page.evaluate(async (png) => {
            const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
            const context = new OffscreenCanvas(1, 1).getContext('2d');
            context.drawImage(bitmap, 0, 0);
            return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
        }, shot.toString('base64'));
    }

    // How much of each placed image the page shows; fails the test by name.
    async expectScreen(shotName, shown, notShown = []) {
        const shot = await this.screenshot({ path: shotName ? `${shotDir()}/${shotName}.png` : undefined });
        await this.expectImage(shotName, shot, designBox(this.page.viewport()), shown, notShown);
    }

    // The same for a PNG of the design alone, at one pixel per design unit (a photo).
    async expectPhoto(name, png, shown, notShown = []) {
        await this.expectImage(name, png, { left: 0, top: 0, width: 768, height: 1024 }, shown, notShown);
    }

    async expectImage(name, png, box, shown, notShown) {
        const names = [...shown, ...notShown];
        const fractions = await this.page.evaluate(matchFractions, {
            shot: png.toString('base64'), box,
            images: names.map((image) => ({ ...placed[image], url: '/reference-assets/' + placed[image].image })),
            tolerance: matchRule.channel_tolerance, step: matchRule.sample_step,
        });
        names.forEach((image, i) => {
            if (i < shown.length) assert.ok(fractions[i] >= matchRule.shown_at_least, `${name}: ${image} is not shown (${fractions[i]})`);
            else assert.ok(fractions[i] < matchRule.absent_below, `${name}: ${image} is shown (${fractions[i]})`);
        });
    }
}

// In the page, before the engine: the peak of every sample the sound device is handed since the
// last reset (window.outputPeak), read after the engine's own handler has filled them.
export function listenToOutput() {
    window.outputPeak = 0;
    const native = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
    Object.defineProperty(ScriptProcessorNode.prototype, 'onaudioprocess', {
        configurable: true,
        get() { return native.get.call(this); },
        set(fill) {
            native.set.call(this, (event) => {
                fill(event);
                const output = event.outputBuffer;
                for (let c = 0; c < output.numberOfChannels; ++c) {
                    for (const sample of output.getChannelData(c)) window.outputPeak = Math.max(window.outputPeak, Math.abs(sample));
                }
            });
        },
    });
}

// Where screenshots land: a folder for each browser.
export function shotDir() {
    return join(process.env.TIARA_WEB_SHOTS || new URL('../../build/web-test-shots', import.meta.url).pathname, browserName);
}

// In the page: the fraction of each image's opaque pixels (sampled) that the screenshot shows at
// its placement, for a design box drawn at one CSS pixel per design unit.
async function matchFractions({ shot, box, images, tolerance, step }) {
    const pixelsOf = async (blob) => {
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const screen = await pixelsOf(new Blob([bytes], { type: 'image/png' }));
    const results = [];
    for (const image of images) {
        const asset = await pixelsOf(await (await fetch(image.url)).blob());
        const left = Math.trunc(image.x - asset.width / 2) + box.left;
        const top = Math.trunc(1024 - image.y - asset.height / 2) + box.top;
        let samples = 0, matches = 0;
        for (let y = 0; y < asset.height; y += step) {
            for (let x = 0; x < asset.width; x += step) {
                const a = (y * asset.width + x) * 4;
                if (asset.data[a + 3] !== 255) continue;
                const sx = left + x, sy = top + y;
                if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
                ++samples;
                const s = (sy * screen.width + sx) * 4;
                let same = true;
                for (let c = 0; c < 3; ++c) same &&= Math.abs(asset.data[a + c] - screen.data[s + c]) <= tolerance;
                if (same) ++matches;
            }
        }
        results.push(samples ? matches / samples : 0);
    }
    return results;
}
