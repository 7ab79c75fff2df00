// SPDX-License-Identifier: MIT
// The site's service worker: every file of the site that a page has fetched
// is kept in the browser's cache, so a later start, "Spustit znovu" and a
// reload work without the network (a school's Wi-Fi drops). The pages put a
// program's large files into the same cache while they download them
// (stranka.js), so the first visit downloads each file once.
//
// Cache first: a kept file is served from the cache. A new build of the site
// changes this file (VERZE names the build), the browser then installs it,
// and its activation drops the previous build's cache, so the next start
// downloads the new files once.
'use strict';
const VERZE = '@VERZE@';
const SCHRANKA = 'serpentik-a-klouzadlo-' + VERZE;
// The small files every page needs, kept at installation.
const ZAKLAD = ['./', 'index.html', 'qtloader.js?v=' + VERZE, 'stranka.js?v=' + VERZE, 'favicon.ico'];

self.addEventListener('install', (udalost) => {
    udalost.waitUntil(caches.open(SCHRANKA).then((schranka) => schranka.addAll(ZAKLAD)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (udalost) => {
    udalost.waitUntil(caches.keys()
        .then((nazvy) => Promise.all(nazvy.filter((n) => n.startsWith('serpentik-a-klouzadlo-') && n !== SCHRANKA)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (udalost) => {
    const pozadavek = udalost.request;
    const adresa = new URL(pozadavek.url);
    if (pozadavek.method !== 'GET' || adresa.origin !== self.location.origin)
        return;
    // A page's address may carry a query (curves by a link): the page is
    // the same file.
    const stranka = pozadavek.mode === 'navigate';
    udalost.respondWith(caches.open(SCHRANKA).then((schranka) =>
        schranka.match(pozadavek, { ignoreSearch: stranka }).then((ulozena) => ulozena || fetch(pozadavek).then((odpoved) => {
            if (odpoved.ok && odpoved.type === 'basic') {
                const klic = stranka ? adresa.origin + adresa.pathname : pozadavek;
                udalost.waitUntil(schranka.put(klic, odpoved.clone()));
            }
            return odpoved;
        }))));
});
