// SPDX-License-Identifier: MIT
// What every page of the site does beside its program:
// - registers the site's service worker (sluzba.js), which keeps the site's
//   files for a start without the network;
// - while a program downloads, shows the bytes received on its loading
//   screen, and puts its .js and .wasm into the service worker's cache as
//   they arrive, so the first visit downloads them only once (the service
//   worker starts to control the page only after this first load);
// - asks the browser to keep the site's storage (the hall of fame, the
//   teacher's curves, the settings) when it runs short of space;
// - asks for the build's own copy of those files (`?v=` and the build's
//   VERZE): their names stay the same from build to build, so the address
//   carries the build, and a host may let browsers keep them for a year.
// Loaded before Qt's loader, whose fetches it sees.
(function () {
    'use strict';
    var skript = document.currentScript;
    var VERZE = '@VERZE@';
    var SCHRANKA = 'serpentik-a-klouzadlo-' + VERZE;

    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sluzba.js').catch(function () {});
    if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().catch(function () {});

    // The page itself and what it links, for a reload without the network
    // (the files fetched through the page's own fetch go in below).
    if (typeof caches === 'object') {
        window.addEventListener('load', function () {
            var adresy = [location.pathname];
            document.querySelectorAll('link[rel~="icon"], link[rel="manifest"], script[src]').forEach(function (prvek) {
                adresy.push(prvek.getAttribute('href') || prvek.getAttribute('src'));
            });
            caches.open(SCHRANKA).then(function (schranka) {
                return Promise.all(adresy.map(function (a) {
                    return schranka.match(a).then(function (ulozena) { return ulozena || schranka.add(a); });
                }));
            }).catch(function () {});
        });
    }

    // The programs' large files, with their sizes as built (the bytes a
    // compressed download unpacks to).
    var velikosti = {};
    (skript && skript.dataset.velikosti || '').split(',').forEach(function (dvojice) {
        var casti = dvojice.split('=');
        if (casti.length === 2)
            velikosti[casti[0]] = Number(casti[1]);
    });
    var celkem = 0;
    for (var soubor in velikosti)
        celkem += velikosti[soubor];
    if (!celkem || typeof ReadableStream !== 'function' || typeof window.fetch !== 'function')
        return;

    var prijato = {};
    function megabajty(bajty) {
        return (bajty / 1e6).toLocaleString('cs-CZ', { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    }
    function ukazPrubeh() {
        var soucet = 0;
        for (var soubor in prijato)
            soucet += prijato[soubor];
        var prvek = document.getElementById('prubeh');
        if (prvek)
            prvek.textContent = megabajty(Math.min(soucet, celkem)) + ' MB z ' + megabajty(celkem) + ' MB';
    }

    var stahni = window.fetch;
    window.fetch = function (vstup) {
        var adresa = new URL(typeof vstup === 'string' ? vstup : vstup.url, location.href);
        var soubor = adresa.pathname.split('/').pop();
        if (!(soubor in velikosti) || adresa.origin !== location.origin)
            return stahni.apply(this, arguments);
        adresa.search = '?v=' + VERZE;
        var odpoved = stahni.call(this, adresa.href);
        return odpoved.then(function (puvodni) {
            if (!puvodni.ok || !puvodni.body)
                return puvodni;
            if (typeof caches === 'object') {
                var kopie = puvodni.clone();
                caches.open(SCHRANKA).then(function (schranka) {
                    return schranka.match(adresa.href).then(function (ulozena) {
                        return ulozena ? null : schranka.put(adresa.href, kopie);
                    });
                }).catch(function () {});
            }
            prijato[soubor] = 0;
            ukazPrubeh();
            var ctenar = puvodni.body.getReader();
            var proud = new ReadableStream({
                pull: function (rizeni) {
                    return ctenar.read().then(function (cast) {
                        if (cast.done) {
                            rizeni.close();
                            return;
                        }
                        prijato[soubor] += cast.value.byteLength;
                        ukazPrubeh();
                        rizeni.enqueue(cast.value);
                    });
                },
                cancel: function (duvod) { return ctenar.cancel(duvod); },
            });
            return new Response(proud, { status: puvodni.status, statusText: puvodni.statusText, headers: puvodni.headers });
        });
    };
})();
