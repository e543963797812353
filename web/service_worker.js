// Keeps the page and every file of its build for visits without a network (and for a copy added
// to a home screen), one whole build at a time. The build fills in `site` below
// (tools/site/build_site.py): its id, the page's size and digest, and every file it serves, each
// named after its content, with its gzip copy where it has one.
//
// Installing: each file is taken from the copies the page kept while it played, or from an older
// build's (a file named after its content is the same file in every build), else fetched; each is
// checked against its size and SHA-256 before it is kept, and the page on the server must be this
// build's. Anything missing or wrong fails the install, and the build before stays, whole. Once
// installed the worker takes over at once and drops every other build's copies.
// Fetching: the page always goes to the server (a server's caching headers cannot keep an old
// page in the browser's cache), and to the kept copy only when the network fails; every other
// file comes from the kept copies, else from the network. Nothing is kept on the way.
'use strict';

const site = {};
const cacheName = 'tiara-' + site.id;

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A response that can be kept for `entry`, or null: it must be whole and the very file.
async function checked(response, entry) {
    if (!response || !response.ok) return null;
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length !== entry.size || await sha256(bytes) !== entry.sha256) return null;
    const headers = { 'Content-Length': String(bytes.length) };
    const type = response.headers.get('Content-Type');
    if (type) headers['Content-Type'] = type;
    return new Response(bytes, { headers: headers });
}

async function keep(cache, entry) {
    // Either copy the page may have kept; a fetch takes the one such a browser's page fetches.
    const variants = entry.gz ? [entry.gz, entry] : [entry];
    for (const variant of variants) {
        const copy = await checked(await caches.match(variant.url), variant);
        if (copy) return cache.put(variant.url, copy);
    }
    const variant = entry.gz && typeof DecompressionStream === 'function' ? entry.gz : entry;
    const copy = await checked(await fetch(variant.url, { cache: 'no-cache' }), variant);
    if (!copy) throw new Error(variant.url + ' did not arrive whole');
    return cache.put(variant.url, copy);
}

async function install() {
    const cache = await caches.open(cacheName);
    for (const entry of site.files) await keep(cache, entry);
    const page = await checked(await fetch(site.page.url, { cache: 'no-cache' }), site.page);
    if (!page) throw new Error('the server\'s ' + site.page.url + ' is not of build ' + site.id);
    await cache.put(site.page.url, page);
}

self.addEventListener('install', (event) => event.waitUntil(install().then(() => self.skipWaiting())));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
    for (const name of await caches.keys()) {
        if (name !== cacheName && name.startsWith('tiara')) await caches.delete(name);
    }
    await self.clients.claim();
})()));

async function page(request) {
    try {
        const response = await fetch(request.url, { cache: 'no-cache', credentials: 'same-origin' });
        // A navigation may not be answered with a response that was redirected.
        return response.redirected ? Response.redirect(response.url) : response;
    } catch (error) {
        const kept = await (await caches.open(cacheName)).match(site.page.url);
        if (kept) return kept;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    if (request.mode === 'navigate') {
        event.respondWith(page(request));
        return;
    }
    // Flags in the query (?mute) do not change the files.
    event.respondWith(caches.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request)));
});
