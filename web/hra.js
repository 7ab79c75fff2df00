// SPDX-License-Identifier: MIT
// Emscripten pre-js of the game, after trvalaslozka.js: its working folder
// /serpentik ("hs.txt", "zatacky.txt" and the pictures) lives in IndexedDB,
// and two tabs of the game keep the hall of fame's merge rule.
trvalaSlozka('/serpentik', 'serpentik-sin-slavy');
