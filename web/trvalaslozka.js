// SPDX-License-Identifier: MIT
// Emscripten pre-js: folders of the program's file system kept in the
// browser's IndexedDB (Emscripten's IDBFS), so that what the program writes
// there outlives the page.
//
// - Before main() each folder is mounted and read back from IndexedDB, so
//   the program starts with what its last run left there.
// - After every write into a folder (a file is written to a temporary file
//   and renamed over the old one) the folder goes back to IndexedDB once
//   the current call into the program has returned, so the write is
//   complete and its lock file gone.
// - With a broadcast channel: another tab that stored the folder says so,
//   and this tab then reads the folder back, so that its next write merges
//   into the other tab's files instead of writing over them.
//
// Each completed store is told to the page as the event "slozkaulozena" of
// its window, with the folder as its detail, for whatever on the page waits
// for the data to be safe.

function trvalaSlozka(slozka, nazevKanalu) {
    Module['preRun'] = Module['preRun'] || [];
    Module['preRun'].push(function () {
        FS.mkdir(slozka);
        FS.mount(IDBFS, {}, slozka);

        var kanal = nazevKanalu && typeof BroadcastChannel === 'function' ? new BroadcastChannel(nazevKanalu) : null;
        var fronta = Promise.resolve();
        // IDBFS stores or reads every mount at once; each folder's own
        // queue keeps its stores and reads in order.
        function synchronizuj(nacist) {
            fronta = fronta.then(function () {
                return new Promise(function (hotovo) {
                    FS.syncfs(nacist, function (chyba) {
                        if (chyba)
                            err('IndexedDB: ' + chyba);
                        else if (!nacist && kanal)
                            kanal.postMessage('ulozeno');
                        if (!nacist && !chyba && typeof window === 'object')
                            window.dispatchEvent(new CustomEvent('slozkaulozena', { detail: slozka }));
                        hotovo();
                    });
                });
            });
            return fronta;
        }
        var naplanovano = false;
        function poZapisu(cesta) {
            if (naplanovano || typeof cesta !== 'string' || cesta.indexOf(slozka + '/') !== 0)
                return;
            naplanovano = true;
            setTimeout(function () {
                naplanovano = false;
                synchronizuj(false);
            }, 0);
        }
        var zavri = FS.close;
        FS.close = function (proud) {
            var cesta = proud.path;
            var zapis = (proud.flags & 3) !== 0; // O_WRONLY or O_RDWR
            zavri.apply(FS, arguments);
            if (zapis)
                poZapisu(cesta);
        };
        var prejmenuj = FS.rename;
        FS.rename = function (stara, nova) {
            prejmenuj.apply(FS, arguments);
            poZapisu(nova);
        };
        var smaz = FS.unlink;
        FS.unlink = function (cesta) {
            smaz.apply(FS, arguments);
            poZapisu(cesta);
        };
        // After this tab's own pending store, which setTimeout queued first.
        if (kanal)
            kanal.onmessage = function () { setTimeout(function () { synchronizuj(true); }, 0); };

        var zavislost = 'slozka ' + slozka;
        addRunDependency(zavislost);
        synchronizuj(true).then(function () { removeRunDependency(zavislost); });
    });
}
