// Sites for the tests, made from the build's own (build/web/site, tools/site/build_site.py): a
// copy with its file dates set back; another build of it, with the engine's script marked so that
// a page shows which build it runs; and a copy in which a file is changed with the build's lists
// (the page's and the service worker's) agreeing, as a build would have written them.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readdirSync, readFileSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { buildDir } from './browser.mjs';

const root = new URL('../..', import.meta.url).pathname;
// The arguments the build gave build_site.py, one a line (apps/web/browser_page.cmake).
const siteArgs = resolve(buildDir, '../apps/site.args');

const pageList = /(<script id="tiara-build" type="application\/json">)(.*?)(<\/script>)/s;
const workerList = /^(const site = )(.*)(;)$/m;

function freshFolder(name) {
    return mkdtempSync(join(tmpdir(), 'tiara-' + name + '-'));
}

export function copySite(name = 'site') {
    const folder = freshFolder(name);
    cpSync(buildDir, folder, { recursive: true });
    return folder;
}

// Every file's date `days` back.
export function ageSite(folder, days) {
    const then = new Date(Date.now() - days * 86400e3);
    const walk = (dir) => {
        for (const entry of readdirSync(dir)) {
            const path = join(dir, entry);
            if (statSync(path).isDirectory()) walk(path);
            else utimesSync(path, then, then);
        }
    };
    walk(folder);
    return folder;
}

// The site built again, its engine script setting window.tiaraSiteMark to `mark`.
export function rebuiltSite(mark) {
    const folder = freshFolder('rebuilt');
    const args = readFileSync(siteArgs, 'utf8').split('\n');
    const script = join(folder, 'tiara.js');
    const at = (option) => args.indexOf(option) + 1;
    writeFileSync(script, readFileSync(args[at('--engine-script')], 'utf8') + `\nwindow.tiaraSiteMark = ${JSON.stringify(mark)};\n`);
    args[at('--engine-script')] = script;
    args[at('--out')] = join(folder, 'site');
    writeFileSync(join(folder, 'site.args'), args.join('\n'));
    execFileSync('python3', [join(root, 'tools/site/build_site.py'), '@' + join(folder, 'site.args')], { stdio: 'pipe' });
    return join(folder, 'site');
}

// What the page lists: { build, engine: { script, wasm }, packs: [...] }.
export function buildList(folder) {
    return JSON.parse(pageList.exec(readFileSync(join(folder, 'tiara.html'), 'utf8'))[2]);
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The page's list and the worker's changed by `edit(list, site)`, the page's own entry in the
// worker's list following the page.
export function editLists(folder, edit) {
    const pagePath = join(folder, 'tiara.html');
    const workerPath = join(folder, 'service_worker.js');
    const page = readFileSync(pagePath, 'utf8');
    const worker = readFileSync(workerPath, 'utf8');
    const list = JSON.parse(pageList.exec(page)[2]);
    const site = JSON.parse(workerList.exec(worker)[2]);
    edit(list, site);
    const newPage = page.replace(pageList, (_, open, __, close) => open + JSON.stringify(list).replace(/<\//g, '<\\/') + close);
    writeFileSync(pagePath, newPage);
    Object.assign(site.page, { size: Buffer.byteLength(newPage), sha256: sha256(Buffer.from(newPage)) });
    writeFileSync(workerPath, worker.replace(workerList, (_, open, __, close) => open + JSON.stringify(site) + close));
}

// Every entry for `url` in the lists.
function entriesOf(url, ...lists) {
    const found = [];
    const walk = (value) => {
        if (Array.isArray(value)) value.forEach(walk);
        else if (value && typeof value === 'object') {
            if (value.url === url) found.push(value);
            Object.values(value).forEach(walk);
        }
    };
    lists.forEach(walk);
    return found;
}

// `url`'s bytes replaced and its gzip copy made again, both lists saying so.
export function replaceFile(folder, url, bytes) {
    writeFileSync(join(folder, url), bytes);
    editLists(folder, (list, site) => {
        for (const entry of entriesOf(url, list, site)) {
            Object.assign(entry, { size: bytes.length, sha256: sha256(bytes) });
            if (!entry.gz) continue;
            const packed = gzipSync(bytes, { level: 9 });
            writeFileSync(join(folder, entry.gz.url), packed);
            Object.assign(entry.gz, { size: packed.length, sha256: sha256(packed) });
        }
    });
}

// A pack's files: { header, files: Map(name -> { at, size }) , bytes }.
export function readPack(folder, url) {
    const bytes = readFileSync(join(folder, url));
    const length = bytes.readUInt32LE(0);
    const header = JSON.parse(bytes.subarray(4, 4 + length).toString());
    const files = new Map();
    let at = 4 + length;
    for (const [name, size] of header.files) {
        files.set(name, { at, size });
        at += size;
    }
    return { header, files, bytes };
}
