// Keeps the page and the game's files for a visit without a network (and for a copy added to a
// home screen). Every request goes to the network first, so a new build is picked up at once;
// the kept copy answers when the network does not.
'use strict';

const cacheName = 'tiara';
const files = [
    'tiara.html', 'tiara.js', 'tiara.wasm', 'tiara.data', 'tiara_page.js', 'tiara_api.js', 'player_bar.js',
    'ad_placement.js', 'ad_slots.js', 'unlock_moment.js', 'parental_gate.js', 'host_answers.js',
    'device_controls.js', 'back_gesture.js', 'tiara_page.css', 'overlays.css',
    'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png',
    'icons/sound-on.png', 'icons/sound-off.png', 'icons/camera.png', 'icons/recording.png',
    'icons/fullscreen.png', 'icons/install.png', 'icons/fold.png', 'icons/unlocked.png', 'icons/turn-phone.png',
];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(cacheName).then((cache) => cache.put(request, copy));
        }
        return response;
    }, async (error) => {
        // Flags in the query (?mute) do not change the files.
        const kept = await caches.match(request, { ignoreSearch: true });
        if (kept) return kept;
        throw error;
    }));
});
