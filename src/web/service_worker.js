// Keeps the page's files so that it plays offline after one visit: each is
// fetched from the network while there is one, and the copy kept last is
// given when there is none.
'use strict';

const CACHE = 'tumbix-page';
const FILES = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'hint_worker.js', 'hint_worker.wasm',
  'manifest.webmanifest', 'icon-32.png', 'icon-128.png', 'icon-256.png'];

self.addEventListener('install', (event) => {
  // The first visit's own requests came before this worker: all is kept now.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
