// SPDX-License-Identifier: MIT
// Emscripten pre-js of both programs, after trvalaslozka.js: the user's
// settings ("Pro projektor") are kept in IndexedDB. Qt finds the
// configuration folder through XDG_CONFIG_HOME, as on Linux.
trvalaSlozka('/nastaveni', null);
Module['preRun'].push(function () { ENV['XDG_CONFIG_HOME'] = '/nastaveni'; });
