// Keeps the site's files so that the installed program opens without a network. The version is
// a hash of every file of the build (tools/site_version.mjs), so any change to any of them makes
// a new worker, with a cache of its own that replaces the old one.
const VERSION = '@VERSION@';
const CACHE_PREFIX = 'toushiki-';
const CACHE = `${CACHE_PREFIX}${VERSION}`;
const FILES = [@FILES@];
// How long the page waits for the server before the kept copy is shown: a slow classroom
// network should not keep the program from starting.
const NETWORK_WAIT_MS = 4000;

// Every file is asked of the server itself: the browser's HTTP cache may still call an old
// build's files fresh.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

// The new version takes over the pages that are open; they keep running as they are and are
// told, so that they can say that a reload brings the new version.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys.filter((key) => key.startsWith(CACHE_PREFIX) && key !== CACHE).map((key) => caches.delete(key)),
        ),
      )
      .then(() => self.clients.claim())
      .then(() => self.clients.matchAll({ type: 'window' }))
      .then((clients) => clients.forEach((client) => client.postMessage({ version: VERSION }))),
  );
});

function kept(request) {
  return caches.match(request, { ignoreSearch: true });
}

// The server's answer within the wait, or null.
function answerInTime(network) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), NETWORK_WAIT_MS);
    network.then(
      (response) => {
        clearTimeout(timer);
        resolve(response.ok ? response : null);
      },
      () => {
        clearTimeout(timer);
        resolve(null);
      },
    );
  });
}

// The page itself comes from the server when it answers, past the HTTP cache, so that a new
// build shows on the first load after it was put up; the copy it gives is kept for offline use.
// Without an answer, the kept copy is shown.
async function openPage(event) {
  const { request } = event;
  const network = fetch(new Request(request, { cache: 'no-cache' }));
  event.waitUntil(
    network
      .then((response) => {
        if (!response.ok) {
          return undefined;
        }
        const copy = response.clone();
        // Not into a cache that a newer version has already removed.
        return caches.has(CACHE).then((has) => has && caches.open(CACHE).then((cache) => cache.put(request, copy)));
      })
      .catch(() => {}),
  );
  const fresh = await answerInTime(network);
  if (fresh !== null) {
    return fresh;
  }
  return (await kept(request)) ?? network;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  if (event.request.mode === 'navigate') {
    event.respondWith(openPage(event));
    return;
  }
  event.respondWith(kept(event.request).then((copy) => copy ?? fetch(event.request)));
});
