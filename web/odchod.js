// SPDX-License-Identifier: MIT
// Emscripten pre-js of the game: a reload or a closed tab in the middle of a
// race, or once the players have been named, loses them, so the page asks
// before it is left (web/odchod.cpp says when there is something to lose).
// Nothing is asked on a fresh game or once the game has ended.
window.addEventListener('beforeunload', function (udalost) {
  var konec = document.getElementById('konec');
  if (konec && konec.style.display && konec.style.display != 'none')
    return;
  if (!Module['_web_je_co_ztratit'] || !Module['_web_je_co_ztratit']())
    return;
  udalost.preventDefault();
  udalost.returnValue = '';
});
