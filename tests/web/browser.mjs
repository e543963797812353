// Debian's chromium under playwright-core (no browser of Playwright's own): the executable is
// $TIARA_CHROMIUM, else chromium on PATH. Its sandbox stays on unless we run as root, where it
// cannot start. What the tests play: the browser build's site ($TIARA_WEB_BUILD) and, for replays, the
// desktop build's tiara ($TIARA_HEADLESS).
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const buildDir = resolve(process.env.TIARA_WEB_BUILD || new URL('../../build/web/site', import.meta.url).pathname);
// The desktop build's tiara, whose headless runner replays the page's recordings.
export const headlessRunner = resolve(process.env.TIARA_HEADLESS || new URL('../../build/release/apps/tiara', import.meta.url).pathname);

function chromiumPath() {
    if (process.env.TIARA_CHROMIUM) return process.env.TIARA_CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error('no chromium on PATH (tools/install_deps.sh --web), or set TIARA_CHROMIUM');
    }
}

export function launch(extraArgs = []) {
    return chromium.launch({
        executablePath: chromiumPath(),
        chromiumSandbox: process.getuid?.() !== 0,
        args: extraArgs,
    });
}
