// The browsers the page is tested in, both Debian's own and both driven by puppeteer-core (no
// browser is downloaded): chromium over the DevTools protocol, firefox-esr over WebDriver BiDi.
// TIARA_BROWSER names the one a test run uses (chromium unless set); a test never needs to know
// which, except to skip a check whose protocol feature the browser's driver lacks (`lacks`).
// Firefox runs in a virtual X display of its own, where it has WebGL (headless it has none), with
// a silent sound server of its own, where its sound starts as on a player's machine (without one
// its audio context never runs). What the tests play: the browser build's site ($TIARA_WEB_BUILD)
// and, for replays, the desktop build's tiara ($TIARA_HEADLESS).
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';

export const buildDir = resolve(process.env.TIARA_WEB_BUILD || new URL('../../build/web/site', import.meta.url).pathname);
// The desktop build's tiara, whose headless runner replays the page's recordings.
export const headlessRunner = resolve(process.env.TIARA_HEADLESS || new URL('../../build/release/apps/tiara', import.meta.url).pathname);

export const browserNames = ['chromium', 'firefox'];
export const browserName = process.env.TIARA_BROWSER || 'chromium';
if (!browserNames.includes(browserName)) throw new Error(`TIARA_BROWSER=${browserName}: use one of ${browserNames.join(', ')}`);

// What each browser's driver cannot do, by feature, with the reason a skipped check prints.
const missing = {
    chromium: {},
    firefox: {
        'network throttling': 'WebDriver BiDi emulates no network speed, only offline',
        'devtools protocol': 'Firefox speaks WebDriver BiDi, not the DevTools protocol',
        'touch emulation': 'WebDriver BiDi emulates no touch screen (no coarse pointer, no touch events)',
    },
};

// For node:test's `skip` option: false where the browser's driver has `feature`, else why not.
export function lacks(feature, name = browserName) {
    const reason = missing[name][feature];
    return reason ? `${name}: ${reason}` : false;
}

function executable(name) {
    const [variable, command] = name === 'firefox' ? ['TIARA_FIREFOX', 'firefox-esr'] : ['TIARA_CHROMIUM', 'chromium'];
    if (process.env[variable]) return process.env[variable];
    try {
        return execFileSync('sh', ['-c', `command -v ${command}`], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error(`no ${command} on PATH (tools/install_deps.sh --web), or set ${variable}`);
    }
}

// A program run beside the browser, ended with it (or with the tests, should they stop first).
function helper(program, args, env = process.env, stdio = 'ignore') {
    const child = spawn(program, args, { stdio, env });
    child.on('error', () => {});  // not installed: the caller finds it never started
    const stop = () => child.kill();
    process.once('exit', stop);
    return { child, stop };
}

// A virtual X display of its own for Firefox, with room for the largest viewport tested. Xvfb
// picks a free display itself and writes its number (-displayfd): a number chosen here could be
// taken by another X server (the window tests') before this one starts.
async function virtualDisplay() {
    const server = helper('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1400x24', '-nolisten', 'tcp'],
        process.env, ['ignore', 'ignore', 'ignore', 'pipe']);
    const number = await new Promise((resolve, reject) => {
        const late = setTimeout(() => reject(new Error('Xvfb did not start (tools/install_deps.sh)')), 5000);
        let text = '';
        server.child.stdio[3]?.on('data', (chunk) => {
            text += chunk;
            if (!text.includes('\n')) return;
            clearTimeout(late);
            resolve(text.trim());
        });
    });
    return { display: `:${number}`, stop: server.stop };
}

// A PulseAudio server with one silent sink, on a socket in `folder`; null where there is none.
async function silentSoundServer(folder) {
    try {
        execFileSync('sh', ['-c', 'command -v pulseaudio'], { stdio: 'ignore' });
    } catch {
        return null;
    }
    const socket = join(folder, 'pulse', 'native');
    const server = helper('pulseaudio', [
        '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
        '--load=module-null-sink sink_name=silent', `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
    ], { ...process.env, HOME: folder, PULSE_RUNTIME_PATH: join(folder, 'pulse') });
    for (let i = 0; !existsSync(socket); ++i) {
        if (i > 100) {
            server.stop();
            return null;
        }
        await sleep(50);
    }
    return { server: `unix:${socket}`, stop: server.stop };
}

// One browser for a test file: pages in contexts of their own (no kept files between them), and
// the files they download.
class TestBrowser {
    constructor(name, browser, scratch, helpers) {
        this.name = name;
        this.browser = browser;
        this.downloads = join(scratch, 'downloads');
        this.scratch = scratch;
        this.helpers = helpers;
    }

    // A fresh context with one page of `viewport` (puppeteer's: width, height, deviceScaleFactor,
    // hasTouch, ...).
    async newPage(viewport) {
        const context = await this.browser.createBrowserContext(this.name === 'chromium'
            ? { downloadBehavior: { policy: 'allow', downloadPath: this.downloads } } : {});
        const page = await context.newPage();
        await page.setViewport(viewport);
        return { context, page };
    }

    // The file that `trigger` makes the page download: { name, path }.
    async download(trigger, timeout = 10000) {
        rmSync(this.downloads, { recursive: true, force: true });
        mkdirSync(this.downloads, { recursive: true });
        await trigger();
        const deadline = Date.now() + timeout;
        for (;;) {
            // A download under way has a name of its own (.crdownload, .part) and an empty
            // placeholder beside it.
            const names = readdirSync(this.downloads);
            const done = names.filter((name) => !/\.(crdownload|part)$/.test(name));
            if (done.length && names.length === done.length) return { name: done[0], path: join(this.downloads, done[0]) };
            if (Date.now() > deadline) throw new Error(`no download within ${timeout} ms (${names.join(', ')})`);
            await sleep(50);
        }
    }

    async close() {
        await this.browser.close();
        for (const running of this.helpers) running.stop();
        rmSync(this.scratch, { recursive: true, force: true });
    }
}

export async function launch(name = browserName) {
    const scratch = mkdtempSync(join(tmpdir(), `tiara-${name}-`));
    const downloads = join(scratch, 'downloads');
    mkdirSync(downloads);
    const helpers = [];
    try {
        if (name === 'chromium') {
            const browser = await puppeteer.launch({
                executablePath: executable(name),
                // The sandbox cannot start as root.
                args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
            });
            return new TestBrowser(name, browser, scratch, helpers);
        }
        const display = await virtualDisplay();
        helpers.push(display);
        const sound = await silentSoundServer(scratch);
        if (sound) helpers.push(sound);
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: executable(name),
            headless: false,
            env: { ...process.env, DISPLAY: display.display, ...(sound ? { PULSE_SERVER: sound.server } : {}) },
            extraPrefsFirefox: {
                'browser.download.dir': downloads,
                'browser.download.folderList': 2,
                'browser.download.useDownloadDir': true,
                'browser.download.always_ask_before_handling_new_types': false,
                'browser.download.alwaysOpenPanel': false,
            },
        });
        return new TestBrowser(name, browser, scratch, helpers);
    } catch (error) {
        for (const running of helpers) running.stop();
        rmSync(scratch, { recursive: true, force: true });
        throw error;
    }
}
