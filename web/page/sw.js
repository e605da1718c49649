// The page offline: the service worker keeps every file of the page (the list and its version in
// offline-files.js, written by the build) in the browser's cache, and answers from there first, so
// that a page opened once starts again without the network. A new version of the page is fetched
// whole in the background; it takes over once no tab shows the old one.
"use strict";
importScripts("offline-files.js");  // self.PageFiles (paths from this directory), self.PageVersion

const Cache = "apivol-" + self.PageVersion;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(Cache).then(cache => cache.addAll(self.PageFiles.map(f => new Request(f, { cache: "reload" })))));
});

self.addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("apivol-") && name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The cache first (the page's own files never change within a version); what it lacks from the
// network. A page's address with a query (?test, ?trace) is the page; the directory's own address
// (however the server answers it) is index.html.
self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const kept = await cache.match(request, { ignoreSearch: true }) ||
                 (request.mode === "navigate" && new URL(request.url).pathname.endsWith("/") ? await cache.match("index.html") : undefined);
    return kept || fetch(request);
  })());
});
