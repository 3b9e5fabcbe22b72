// The offline copy: every file of the game is cached when the page is first opened, then
// served from the cache (the network only fills in what is missing). A new build changes
// VERSION (web.sh writes it), which replaces the cache.
'use strict';
var VERSION = 'lockhouse-@BUILD_ID@';
var FILES = ['./', 'index.html', 'page.js', 'lockhouse.js', 'lockhouse.wasm', 'lockhouse.data',
             'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(VERSION).then(function (c) { return c.addAll(FILES); })
                .then(function () { return self.skipWaiting(); }));
});
self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== VERSION; })
                           .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(e.request);
  }));
});
