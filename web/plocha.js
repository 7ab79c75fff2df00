// SPDX-License-Identifier: MIT
// Emscripten pre-js of both programs: the page is their screen, and it grows
// and scrolls to hold every window whole (web/plocha.cpp calls
// ukazOknoNaStrance as each window shows, with its frame in CSS pixels of
// the screen element). The screen element is never made smaller than the
// largest window it has held, so a window laid out for a larger screen than
// the page (the main windows are 1024 pixels wide) is reached by scrolling
// the page; a window that fits stays where the program put it. On a touch
// screen the page cannot be scrolled over the program, which takes the
// touches: there the page is made as wide as the widest window, and the
// browser shows it scaled to the screen's width.
(function () {
  var nejmene = { sirka: 0, vyska: 0 };

  // The element Qt takes for its screen: the canvas (Qt 6.4), or the
  // container its windows are put in (later Qt).
  function plocha() {
    var kontejnery = Module['qtContainerElements'];
    return (kontejnery && kontejnery[0]) || document.getElementById('qtcanvas');
  }

  function dotykova() {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  }

  function prizpusobPohled(sirka) {
    var meta = document.querySelector('meta[name=viewport]');
    if (!meta || !dotykova() || sirka <= screen.width)
      return;
    meta.setAttribute('content', 'width=' + sirka);
  }

  window.ukazOknoNaStrance = function (x, y, sirka, vyska) {
    var prvek = plocha();
    if (!prvek)
      return;
    var prava = Math.ceil(x + sirka), dolni = Math.ceil(y + vyska);
    if (prava > nejmene.sirka) {
      nejmene.sirka = prava;
      prvek.style.minWidth = prava + 'px';
      prizpusobPohled(prava);
    }
    if (dolni > nejmene.vyska) {
      nejmene.vyska = dolni;
      prvek.style.minHeight = dolni + 'px';
    }
    // Scrolled just enough that the window is in view, its title bar first.
    var r = prvek.getBoundingClientRect();
    var levo = r.left + x, nahore = r.top + y;
    var dx = 0, dy = 0;
    if (levo + sirka > document.documentElement.clientWidth)
      dx = levo + sirka - document.documentElement.clientWidth;
    if (levo - dx < 0)
      dx = levo;
    if (nahore + vyska > document.documentElement.clientHeight)
      dy = nahore + vyska - document.documentElement.clientHeight;
    if (nahore - dy < 0)
      dy = nahore;
    if (dx || dy)
      window.scrollBy(dx, dy);
  };
})();
