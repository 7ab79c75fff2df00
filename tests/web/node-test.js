// SPDX-License-Identifier: MIT
// Runs a test program of the browser build under Node, for CTest (its
// emulator): Qt links every program as a module (MODULARIZE), which Node
// only loads; this starts it with CTest's arguments. The program is linked
// with EXIT_RUNTIME, so its exit code becomes the process's.
'use strict';
const path = require('path');
const vytvor = require(path.resolve(process.argv[2]));
vytvor({ arguments: process.argv.slice(3) }).catch((chyba) => {
    console.error(chyba);
    process.exit(1);
});
