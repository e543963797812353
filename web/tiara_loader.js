// Downloads the game for the page (docs/web.md, "Loading"). The build's list of files is in the
// page (#tiara-build, written by tools/site/build_site.py): the engine (tiara.js, tiara.wasm) and
// the game's files in packs. The engine and the first pack come first, and the engine starts
// with them; the other packs follow while the game plays, in the order the player can reach
// them, and the pack of a file the game is waiting for is fetched at once.
//
// Every file is checked against the size and SHA-256 the build wrote before it is used or kept.
// A transfer that fails, stalls or arrives damaged is tried again a few times, backing off, and
// then named. gzip copies are inflated here, since a plain static server sends them as they are
// (without DecompressionStream the uncompressed files are fetched instead). Once the whole game
// is in, its files are kept for offline visits and the service worker is registered.
'use strict';

// `onProgress(fraction)` hears how much of the engine and the first pack has come.
window.tiaraLoader = function ({ onProgress }) {
    const build = JSON.parse(document.getElementById('tiara-build').textContent);
    const packs = build.packs;
    // A transfer with no data for this long is given up and tried again.
    const stallMs = 1000 * (typeof window.tiaraStallSeconds === 'number' ? window.tiaraStallSeconds : 10);
    const attempts = 4;
    const backoffMs = 1000;
    // Packs fetched at once after the first; more would only share the line between them.
    const alongside = 2;

    const inflating = typeof DecompressionStream === 'function';
    if (!inflating) console.log('tiara: no DecompressionStream in this browser: fetching the files uncompressed');
    const hashing = !!(window.crypto && crypto.subtle);
    if (!hashing) console.log('tiara: no crypto.subtle on this page (not a secure context): files are checked by size only');
    const local = location.hostname === 'localhost' || location.hostname === '127.0.0.1';
    const keeping = 'serviceWorker' in navigator && 'caches' in window && (location.protocol === 'https:' || local);
    // Firefox's private windows, or a page not served over https.
    if (!('serviceWorker' in navigator)) console.warn('tiara: no offline copy (this browser gives the page no service worker)');

    // name -> { pack, head, bytes }: bytes once its pack is in.
    const files = new Map();
    // Each fetched file as it was sent, to be kept for offline visits.
    const received = new Map();
    let engine = null;
    let failure = null;

    const progress = { loaded: 0, total: 0 };
    for (const file of [build.engine.script, build.engine.wasm, packs[0]]) progress.total += sent(file).size;

    function sent(file) { return inflating && file.gz ? file.gz : file; }

    function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

    async function sha256(bytes) {
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
    }

    async function gunzip(bytes) {
        const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        return new Uint8Array(await new Response(stream).arrayBuffer());
    }

    // One transfer of `url`, given up when no data comes for stallMs. A retry asks the server
    // again rather than the browser's cache.
    async function transfer(url, retry, onBytes) {
        const controller = new AbortController();
        let timer = 0;
        const watch = () => {
            clearTimeout(timer);
            timer = setTimeout(() => controller.abort(), stallMs);
        };
        watch();
        try {
            const response = await fetch(url, { signal: controller.signal, cache: retry ? 'reload' : 'default' });
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            const reader = response.body.getReader();
            const chunks = [];
            let length = 0;
            for (;;) {
                const { done, value } = await reader.read();
                if (done) break;
                watch();
                chunks.push(value);
                length += value.length;
                onBytes(value.length);
            }
            const bytes = new Uint8Array(length);
            let at = 0;
            for (const chunk of chunks) {
                bytes.set(chunk, at);
                at += chunk.length;
            }
            return bytes;
        } catch (error) {
            if (controller.signal.aborted) throw new Error('no data for ' + stallMs / 1000 + ' s');
            throw error;
        } finally {
            clearTimeout(timer);
        }
    }

    // Why `bytes` are not the listed file, or '' when they are.
    async function wrong(bytes, entry) {
        if (bytes.length < entry.size) return 'cut short at ' + bytes.length + ' of ' + entry.size + ' bytes';
        if (bytes.length > entry.size) return bytes.length + ' bytes where this page lists ' + entry.size;
        return hashing && await sha256(bytes) !== entry.sha256 ? 'its SHA-256 is not the one this page lists' : '';
    }

    // The file's content, checked; tried `attempts` times. `counted` is told of every byte
    // received, and of the bytes of a failed try taken back. The error says why the last try
    // failed; its `mismatch` is set when whole files kept arriving that are not this build's.
    async function download(file, counted) {
        const wanted = sent(file);
        let reason = '';
        let mismatch = false;
        for (let attempt = 0; attempt < attempts; ++attempt) {
            if (attempt > 0) await sleep(backoffMs * 2 ** (attempt - 1));
            let got = 0;
            try {
                const bytes = await transfer(wanted.url, attempt > 0, (n) => {
                    got += n;
                    counted(n);
                });
                // A server that marks .gz files as gzip-encoded has them inflated by the browser.
                if (wanted !== file && !await wrong(bytes, file)) return keep(wanted.url, bytes, bytes);
                reason = await wrong(bytes, wanted);
                if (!reason) return keep(wanted.url, bytes, wanted === file ? bytes : await gunzip(bytes));
                mismatch = bytes.length === wanted.size;
            } catch (error) {
                reason = error.message;
                mismatch = false;
            }
            counted(-got);
        }
        const error = new Error(wanted.url + ': ' + reason);
        error.mismatch = mismatch;
        throw error;
    }

    function keep(url, bytes, content) {
        received.set(url, bytes);
        return content;
    }

    // A pack: a 32-bit length, a JSON header, the files back to back (tools/site/packs.py).
    function unpack(bytes) {
        const length = new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true);
        const header = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
        let at = 4 + length;
        for (const [name, size] of header.files) {
            files.set(name, { bytes: bytes.subarray(at, at + size) });
            at += size;
        }
        for (const [name, pack, head] of header.later || []) {
            files.set(name, { pack: pack, head: Uint8Array.from(atob(head), (c) => c.charCodeAt(0)) });
        }
    }

    // The transfer of a key's file under way or done; a failed one is forgotten, to be tried
    // again by retry().
    const pending = new Map();
    function once(key, start) {
        if (!pending.has(key)) {
            const promise = start();
            pending.set(key, promise);
            promise.catch((error) => {
                pending.delete(key);
                failed(error);
            });
        }
        return pending.get(key);
    }

    const packsIn = new Set();
    function fetchPack(number) {
        return once('pack ' + number, () => download(packs[number], number === 0 ? report : () => {}).then((bytes) => {
            unpack(bytes);
            packsIn.add(number);
            if (packsIn.size === packs.length) whole();
            fetchNext();
        }));
    }

    // The packs after the first, in order, `alongside` at a time.
    function fetchNext() {
        if (!engine || failure) return;
        let running = 0;
        for (let i = 1; i < packs.length && running < alongside; ++i) {
            if (packsIn.has(i)) continue;
            fetchPack(i).catch(() => {});
            ++running;
        }
    }

    function report(n) {
        progress.loaded += n;
        onProgress(progress.total ? progress.loaded / progress.total : 0);
    }

    // A file that fails once the game runs leaves it running: a screen that needs the file waits,
    // and the page names it then (failure()).
    function failed(error) {
        failure = error;
    }

    // The engine and the first pack: resolves to { script, wasm } (their bytes) once all three
    // are in. Called again after a failure, it fetches only what is missing.
    async function first() {
        failure = null;
        const [script, wasm] = await Promise.all([
            once('script', () => download(build.engine.script, report)),
            once('wasm', () => download(build.engine.wasm, report)),
            fetchPack(0),
        ]);
        engine = { script: script, wasm: wasm };
        fetchNext();
        return engine;
    }

    // What the engine reads (apps/web/page_asset_source.cpp).
    const assets = {
        // Bytes known of the file: all once in, its header while on its way; -1 for no such file.
        known(name) {
            const entry = files.get(name);
            if (!entry) return -1;
            return (entry.bytes || entry.head).length;
        },
        bytes(name) {
            const entry = files.get(name);
            return entry.bytes || entry.head;
        },
        // On its way: its pack is fetched now, ahead of the rest (unless the last try failed:
        // then it waits for the player's "Try again").
        arriving(name) {
            const entry = files.get(name);
            if (!entry || entry.bytes) return false;
            if (!failure) fetchPack(entry.pack).catch(() => {});
            return true;
        },
    };

    let wholeDone = false;
    // Every file is in: they are kept for offline visits, then the worker that serves them.
    async function whole() {
        if (wholeDone) return;
        wholeDone = true;
        if (!keeping) {
            received.clear();
            return;
        }
        try {
            const cache = await caches.open('tiara-' + build.build);
            for (const [url, bytes] of received) {
                if (await cache.match(url)) continue;
                await cache.put(url, new Response(bytes, { headers: {
                    'Content-Type': contentType(url), 'Content-Length': String(bytes.length),
                } }));
            }
            received.clear();
            await navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' });
        } catch (error) {
            console.warn('tiara: no offline copy (' + error.message + ')');
        }
    }

    function contentType(url) {
        if (url.endsWith('.gz')) return 'application/gzip';
        if (url.endsWith('.js')) return 'text/javascript';
        if (url.endsWith('.wasm')) return 'application/wasm';
        return 'application/octet-stream';
    }

    // A page the browser kept from an earlier visit may be of an older build than the server's
    // (a server that sends no Cache-Control leaves it to the browser's guess). Without a service
    // worker to ask the server each time, the page asks once; a newer build is loaded instead.
    async function checkCurrent() {
        if (navigator.serviceWorker && navigator.serviceWorker.controller) return;
        try {
            const text = await (await fetch(location.href, { cache: 'no-cache' })).text();
            const current = /"build":"([0-9a-f]+)"/.exec(text);
            const reloadKey = 'tiara.reloaded-for';
            if (current && current[1] !== build.build && sessionStorage.getItem(reloadKey) !== current[1]) {
                sessionStorage.setItem(reloadKey, current[1]);
                location.reload();
            }
        } catch (error) {
            // Offline, or storage refused: this page's own build plays.
        }
    }
    checkCurrent();

    return {
        assets: assets,
        first: first,
        // After a failure: fetches again what is missing, then goes on with the rest.
        retry() {
            if (!engine) return first();
            failure = null;
            fetchNext();
            return Promise.resolve(engine);
        },
        failure: () => failure,
    };
};
