// Offline cache: the page, the manifest and the two app icons, filled once at installation.
const CACHE_NAME = 'orvane-kids-safe-v1';
const OFFLINE_ASSETS = ['/', '/manifest.webmanifest', '/icons/icon-192.png', '/icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE_NAME)
      // All or nothing; 'reload' fetches from the origin, past the HTTP cache.
      .then((cache) => cache.addAll(OFFLINE_ASSETS.map((url) => new Request(url, { cache: 'reload' }))))
      .catch(() => undefined)
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE_NAME).map((name) => caches.delete(name))))
      .catch(() => undefined)
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  // Network first, whatever its status; the cache only when the network fails outright.
  event.respondWith(
    fetch(request).catch(() =>
      caches.match(request, { cacheName: CACHE_NAME }).then((cached) => cached ?? Response.error()),
    ),
  );
});
