// SPDX-License-Identifier: MIT
// Put by the browser tests (testy_prohlizec.py) into every page they load,
// before the page's own scripts, through the DevTools protocol; nothing of it
// is hosted.
// - window.popisOken(): what the program's windows show (web/popisoken.cpp).
// - window.ulozeniSlozek: per folder, how many stores into IndexedDB have
//   completed (the page's event "slozkaulozena", web/trvalaslozka.js).
// - window.stazeneSoubory: the name and bytes of every download the page
//   has handed out ("Uložit…").
(function () {
    'use strict';
    function modul() {
        // Qt 6.4's loader keeps the module; a page of another loader may
        // name it window.qtModul.
        if (window.qtLoader && typeof window.qtLoader.module === 'function')
            return window.qtLoader.module();
        return window.qtModul;
    }
    window.popisOken = function () {
        var m = modul();
        if (!m || typeof m._web_popis_oken !== 'function')
            return [];
        return JSON.parse(m.UTF16ToString(m._web_popis_oken()));
    };
    window.ulozeniSlozek = {};
    window.addEventListener('slozkaulozena', function (udalost) {
        window.ulozeniSlozek[udalost.detail] = (window.ulozeniSlozek[udalost.detail] || 0) + 1;
    });
    window.stazeneSoubory = [];
    var klik = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
        if (this.download && this.href.indexOf('blob:') === 0) {
            var jmeno = this.download;
            fetch(this.href)
                .then(function (odpoved) { return odpoved.arrayBuffer(); })
                .then(function (obsah) {
                    window.stazeneSoubory.push({ jmeno: jmeno, bajty: Array.from(new Uint8Array(obsah)) });
                });
        }
        return klik.apply(this, arguments);
    };
})();
