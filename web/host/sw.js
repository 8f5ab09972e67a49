// Keeps the whole bundle in a cache named after its version, so the game opens offline after the
// first visit. The bundler writes the version in; a new bundle means a new worker, which fills
// its own cache before it takes over and then drops the old ones. The page registers it once it
// has loaded the bundle: the files with a content hash in their name then come out of the
// browser's HTTP cache (the server lets it keep them), and the rest is a revalidation.
const version = '@BUNDLE_VERSION@';
const cacheName = `tiltstreak-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const response = await fetch('bundle.json', { cache: 'no-cache' });
    const list = await response.json();
    const cache = await caches.open(cacheName);
    await cache.addAll(['./', 'bundle.json', ...list.shell, list.wasm.path,
      ...list.files.map((file) => file.path)]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('tiltstreak-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const cached = await cache.match(request, { ignoreSearch: true }) ??
      (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return cached ?? fetch(request);
  })());
});
