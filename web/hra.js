// SPDX-License-Identifier: MIT
// Emscripten pre-js of the game: its working folder /serpentik lives in the
// browser's IndexedDB (Emscripten's IDBFS).
//
// - Before main() the folder is mounted and read back from IndexedDB, so the
//   game starts with the hall of fame of its last run.
// - After every write into the folder ("hs.txt" is written to a temporary
//   file and renamed over it) the folder goes back to IndexedDB once the
//   current call into the program has returned, so the save is complete and
//   its lock file gone.
// - Another tab of the game that stored the folder says so on a broadcast
//   channel; this tab then reads the folder back, so its next save merges
//   into the other tab's table instead of writing over it.
var serpentikSlozka = '/serpentik';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    FS.mkdir(serpentikSlozka);
    FS.mount(IDBFS, {}, serpentikSlozka);

    var kanal = typeof BroadcastChannel === 'function' ? new BroadcastChannel('serpentik-sin-slavy') : null;
    var fronta = Promise.resolve();
    function synchronizuj(nacist) {
        fronta = fronta.then(function () {
            return new Promise(function (hotovo) {
                FS.syncfs(nacist, function (chyba) {
                    if (chyba)
                        err('IndexedDB: ' + chyba);
                    else if (!nacist && kanal)
                        kanal.postMessage('ulozeno');
                    if (!nacist && typeof window === 'object')
                        window.serpentikUlozeno = (window.serpentikUlozeno || 0) + 1;
                    hotovo();
                });
            });
        });
        return fronta;
    }
    var naplanovano = false;
    function poZapisu(cesta) {
        if (naplanovano || typeof cesta !== 'string' || cesta.indexOf(serpentikSlozka + '/') !== 0)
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

    addRunDependency('serpentik-slozka');
    synchronizuj(true).then(function () { removeRunDependency('serpentik-slozka'); });
});
