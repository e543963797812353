// The game's page on a phone (390 x 844 CSS pixels at 3x, touch) in the tests' browser, one
// screenshot a screen, into docs/screenshots/phone_<screen>.png: what a player sees edge to edge.
// Run after cmake --build --preset web, with tests/web's packages installed (npm ci there):
//   node tools/phone_screenshots.mjs
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { buildDir, launch } from '../tests/web/browser.mjs';
import { openGame, phone, sleep } from '../tests/web/game_page.mjs';
import { serve } from '../tests/web/serve.mjs';

const out = fileURLToPath(new URL('../docs/screenshots', import.meta.url));
mkdirSync(out, { recursive: true });

const server = await serve(buildDir);
const browser = await launch();
try {
    const { context, page, game } = await openGame(browser, server.url, phone);
    const shot = async (name) => {
        await page.screenshot({ path: `${out}/phone_${name}.png` });
        console.log(`phone_screenshots: ${name}`);
    };
    // A section from the hub, shot with its exit pop-up or not, and back to the hub.
    const section = async (x, y, screen, name, withPopup) => {
        await game.tap(x, y);
        await game.waitForScreen(screen);
        await sleep(1200);
        await shot(name);
        await page.keyboard.press('Escape');
        await sleep(600);
        if (withPopup) await shot('exit_popup');
    };
    await game.firstFrame();
    await game.waitForGameTime(13.6);
    await shot('loading');
    await game.tap(657, 405);
    await game.waitForScreen('HelloWorld');
    await sleep(1500);
    await shot('title');
    await game.tap(545, 417);
    await game.waitForScreen('level_screen');
    await sleep(1000);
    await shot('chooser');
    let visits = 1;
    for (const [x, y, screen, name, withPopup] of [[187, 602, 'makeover_section', 'spa', true],
                                                   [563, 602, 'makeup_section', 'makeup', false]]) {
        await section(x, y, screen, name, withPopup);
        await game.tap(179, 77);
        await game.waitForScreen('level_screen', ++visits);
        await sleep(1000);
    }
    await game.tap(378, 212);
    await game.waitForScreen('dressup_section');
    await sleep(1200);
    await shot('dressup');
    await context.close();
} finally {
    await browser.close();
    await server.close();
}
