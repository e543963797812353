// The player's buttons beside the game in the test's browser (browser.mjs): where they sit on each shape of viewport, the
// speaker (the sound output goes silent, and the choice is kept in local storage), the camera's
// download, and ?record's script, replayed by the desktop build's headless runner to the same end.
// Run: cd tests/web && npm ci && npm test   (after the web and release builds)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { headlessRunner } from './browser.mjs';
import { designBox, desktop, gameSuite, listenToOutput, otherBackgrounds, phone, shotDir, sleep } from './game_page.mjs';

const assetsDir = fileURLToPath(new URL('../../assets', import.meta.url));

const suite = gameSuite({ routes: { '/reference-assets/': assetsDir }, scratchPrefix: 'tiara-player-' });
const { openGame } = suite;

// The page's rectangles of the shown player buttons.
const buttonBoxes = (page) => page.evaluate(() => [...document.querySelectorAll('#player button')]
    .filter((button) => button.offsetParent !== null)
    .map((button) => {
        const r = button.getBoundingClientRect();
        return { id: button.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom, size: r.width };
    }));

// The loudest sample the page plays over a second.
async function loudestOverASecond(page) {
    await sleep(300);  // what was already queued
    await page.evaluate(() => { window.outputPeak = 0; });
    await sleep(1000);
    return page.evaluate(() => window.outputPeak);
}

// A first input, and the sound running.
async function startSound(game) {
    await game.firstInput();
    await game.page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running');
}

const muted = (page) => page.evaluate(() => document.getElementById('sound').getAttribute('aria-pressed'));

describe("the player's buttons", () => {
    test('sit in the bars where there is room, else fold into one button in the strip of the game that has nothing to tap', async () => {
        // The page's own title is the runner's too: it is put back once the engine runs.
        const { context, page, game } = await openGame(desktop, '?record', (page) => page.evaluateOnNewDocument(() => {
            document.addEventListener('DOMContentLoaded', () => { document.title = 'loading'; });
        }));
        await game.firstFrame();
        assert.equal(await page.title(), 'Princess Makeover');
        const strip = 80 / 1024;
        const cases = [
            { viewport: { width: 390, height: 844 }, where: 'top bar' },     // a phone
            { viewport: { width: 1000, height: 600 }, where: 'right bar' },  // a landscape screen
            { viewport: { width: 768, height: 1024 }, where: 'over the game' },  // the game's own shape
            { viewport: { width: 820, height: 1180 }, where: 'over the game' },  // a tablet: 44-pixel bars
            { viewport: { width: 300, height: 400 }, where: 'over the game' },   // a small window of that shape
        ];
        const all = ['sound', 'camera', 'fullscreen', 'recording'];
        for (const { viewport, where } of cases) {
            await page.setViewport(viewport);
            await sleep(200);
            const box = designBox(viewport);
            const name = `${viewport.width}x${viewport.height}`;
            const overGame = where === 'over the game';
            // Over the game: one button until it is pressed, then the row in its place.
            if (overGame) {
                assert.deepEqual((await buttonBoxes(page)).map((b) => b.id), ['player-fold'], name);
                await page.click('#player-fold');
            }
            const buttons = await buttonBoxes(page);
            assert.deepEqual(buttons.map((b) => b.id), all, name);
            for (const b of buttons) {
                assert.ok(b.left >= 0 && b.top >= 0 && b.right <= viewport.width && b.bottom <= viewport.height,
                          `${name}: ${b.id} is off the page`);
                if (where === 'top bar') assert.ok(b.bottom <= box.top && b.right <= box.left + box.width, `${name}: ${b.id}`);
                if (where === 'right bar') assert.ok(b.left >= box.left + box.width && b.top >= box.top, `${name}: ${b.id}`);
                if (overGame) {
                    assert.ok(b.top >= box.top && b.bottom <= box.top + strip * box.height && b.left >= box.left &&
                              b.right <= box.left + box.width, `${name}: ${b.id} reaches below the free strip`);
                }
                // A finger's size wherever the page has room; over the game, what the strip holds.
                const expected = overGame ? Math.min(48, Math.floor(strip * box.height * 0.8)) : 56;
                assert.equal(b.size, expected, `${name}: ${b.id}'s size`);
            }
            if (overGame) await game.tap(384, 300);
        }
        await page.setViewport(desktop);
        await sleep(200);
        await game.screenshot({ path: `${shotDir()}/player_buttons.png` });
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('the speaker silences every sound, and the next visit keeps the choice', async () => {
        const { context, page, game } = await openGame(phone, '', (page) => page.evaluateOnNewDocument(listenToOutput));
        await game.firstFrame();
        await startSound(game);
        assert.equal(await muted(page), 'false');
        assert.ok(await loudestOverASecond(page) > 0.01, 'no music before muting');

        await page.tap('#sound');
        assert.equal(await muted(page), 'true');
        assert.ok(game.log.some((line) => /^\[[0-9.]+\] mute on$/.test(line)), 'the session did not say it muted');
        assert.equal(await loudestOverASecond(page), 0);

        await page.reload();
        await game.firstFrame();
        assert.equal(await muted(page), 'true');
        assert.ok(game.log.some((line) => line.includes('mute on (kept from the last run')));
        await startSound(game);
        assert.equal(await loudestOverASecond(page), 0);

        await page.tap('#sound');
        assert.equal(await muted(page), 'false');
        assert.ok(await loudestOverASecond(page) > 0.01, 'no music after unmuting');
        await page.reload();
        await game.firstFrame();
        assert.equal(await muted(page), 'false');
        // M is the same switch, and the button follows it.
        await page.keyboard.press('m');
        await page.waitForFunction(() => document.getElementById('sound').getAttribute('aria-pressed') === 'true');
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('a damaged or unreadable kept choice plays with sound; the speaker still works for the visit', async () => {
        const cases = [
            { name: 'damaged', prepare: () => localStorage.setItem('tiara.settings', 'muted=yes\nmuted\n\u0000\u00ff'), kept: true },
            {
                name: 'unreadable',
                prepare: () => {
                    Storage.prototype.getItem = () => { throw new DOMException('blocked', 'SecurityError'); };
                    Storage.prototype.setItem = () => { throw new DOMException('blocked', 'SecurityError'); };
                },
                kept: false,
            },
        ];
        for (const { name, prepare, kept } of cases) {
            const { context, page, game } = await openGame(desktop, '', (page) => page.evaluateOnNewDocument(prepare));
            await game.firstFrame();
            assert.equal(await muted(page), 'false', name);
            await game.pressPlayerButton('sound');
            assert.equal(await muted(page), 'true', name);
            const refused = game.log.filter((line) => line.startsWith('tiara: the sound setting is not kept: '));
            assert.equal(refused.length, kept ? 0 : 1, `${name}: ${JSON.stringify(refused)}`);
            assert.deepEqual(game.errors, [], name);
            await context.close();
        }
    });

    test('the camera downloads the game as it is, 768 x 1024 without the bars or the ads, named by the time', async () => {
        const { context, page, game } = await openGame(phone, '?show-ads');
        await game.firstFrame();
        const photo = await suite.browser.download(() => page.tap('#camera'));
        const name = photo.name;
        assert.match(name, /^tiara_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$/);
        await game.waitForLine((line) => line.endsWith('] photo download ' + name), 'log of the photo');
        const png = readFileSync(photo.path);
        const size = await page.evaluate(async (data) => {
            const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
            return [bitmap.width, bitmap.height];
        }, png.toString('base64'));
        assert.deepEqual(size, [768, 1024]);
        // The cross-promotion placeholder darkens the page meanwhile; the photo is the game's alone.
        await game.expectPhoto('photo', png, ['loading'], otherBackgrounds('loading'));
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});

// The dump a headless replay of `script` prints at its end, and its host requests.
function replay(script) {
    assert.ok(existsSync(headlessRunner), `no ${headlessRunner}: build the release preset or set TIARA_HEADLESS`);
    const out = execFileSync(headlessRunner, ['--headless', '--script', script], {
        encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
    }).split('\n');
    const dumpStart = out.findIndex((line) => line.startsWith('Scene '));
    return {
        dump: dumpStart < 0 ? [] : out.slice(dumpStart).filter((line) => line !== ''),
        hosts: out.filter((line) => / host /.test(line)),
    };
}

// The scene a recording says its session ended in.
function recordedDump(text) {
    const lines = text.split('\n');
    const from = lines.indexOf('# The scene when the session ended, as this dump should print it:');
    assert.ok(from > 0, 'the recording has no final dump');
    return lines.slice(from + 1).filter((line) => line.startsWith('# ')).map((line) => line.slice(2));
}

describe('?record', () => {
    test('a recorded visit replays headless to the same scene; the button and tiaraRecording() give it', async () => {
        const { context, page, game } = await openGame(desktop, '?record');
        await game.firstFrame();
        await game.toHub();
        await game.tap(187, 602);
        await game.waitForScreen('makeover_section');
        await sleep(1000);
        // The soap, then a scrub across the forehead.
        await game.tap(181, 90);
        await sleep(300);
        await game.drag([[417, 711], [397, 707], [367, 700], [357, 698], [376, 670], [410, 653], [451, 656], [385, 652], [308, 644]]);
        await sleep(500);

        const file = await suite.browser.download(() => game.pressPlayerButton('recording'));
        assert.equal(file.name, 'tiara-recording.txt');
        const text = readFileSync(file.path, 'utf8');
        assert.equal(await page.evaluate(() => window.tiaraRecording()), text);
        assert.match(text, /^tap 181 90$/m);
        assert.match(text, /^move /m);

        const script = join(suite.scratch, 'visit.txt');
        copyFileSync(file.path, script);
        const ended = recordedDump(text);
        assert.ok(ended.some((line) => line.includes('Layer:makeover_section')), 'the recording ended elsewhere');
        assert.deepEqual(replay(script).dump, ended);
        assert.deepEqual(game.errors, []);
        await context.close();
    });

    test('when the game ends, its message saves the recording, which replays the same host requests', async () => {
        const { context, page, game } = await openGame(desktop, '?record');
        await game.firstFrame();
        await game.waitForGameTime(13.6);
        await game.tap(657, 405);
        await game.waitForScreen('HelloWorld');
        await sleep(1500);
        await page.keyboard.press('Escape');  // the title screen's back key ends the game

        await page.waitForSelector('#message-save', { visible: true });
        assert.equal(await page.$eval('#player', (player) => player.hidden), true);
        const saved = await suite.browser.download(() => page.click('#message-save'));
        const script = join(suite.scratch, 'ended.txt');
        copyFileSync(saved.path, script);
        assert.match(readFileSync(script, 'utf8'), /^key back$/m);
        const pageHosts = game.log.filter((line) => /^\[[0-9.]+\] host /.test(line));
        assert.ok(pageHosts.length >= 3);
        assert.deepEqual(replay(script).hosts, pageHosts);
        assert.deepEqual(game.errors, []);
        await context.close();
    });
});
