// SPDX-License-Identifier: MIT
// Runs a test program of the browser build under Node, for CTest (its
// emulator), with CTest's arguments. Qt 6.4 links every program as a module
// (MODULARIZE), which Node only loads, so this starts it; Qt 6.8 links a
// test as a plain program, which starts as it loads and takes its arguments
// from process.argv, where this script's own name is taken out first. The
// program is linked with EXIT_RUNTIME, so its exit code becomes the
// process's.
'use strict';
const path = require('path');
const program = path.resolve(process.argv[2]);
// Qt 6.8 takes the system's locale from the browser's languages; Node 20 has
// no navigator, so the tests get the neutral one they had with Qt 6.4.
if (typeof globalThis.navigator === 'undefined')
    globalThis.navigator = { language: 'en-US', languages: ['en-US'] };
process.argv.splice(1, 1);
// A plain program leaves by throwing its exit status, which Node would
// report as a crash: the status is the process's exit code.
process.on('uncaughtException', (chyba) => {
    if (chyba && chyba.name === 'ExitStatus')
        process.exit(chyba.status);
    console.error(chyba);
    process.exit(1);
});
const vytvor = require(program);
if (typeof vytvor === 'function') {
    vytvor({ arguments: process.argv.slice(2) }).catch((chyba) => {
        console.error(chyba);
        process.exit(1);
    });
}
