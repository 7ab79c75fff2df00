// SPDX-License-Identifier: MIT
// fsync() without a wait. Emscripten 3.1.6 answers fsync by storing the
// file's whole mount (IndexedDB for the game's folder) and suspends the
// program through asyncify until that is done. The game saves "hs.txt" from
// inside nested modal windows, whose loops are themselves suspended through
// asyncify, and a second suspension there lets browser events call into
// the program while its stack is unwound. The game's folder goes to
// IndexedDB after each save anyway (hra.js), once the save has returned;
// memory has nothing to flush. Under Node (NODERAWFS, the tests) the
// library's fsync finds no mount and fails: there the host's file is
// flushed.
mergeInto(LibraryManager.library, {
    fd_sync: function (fd) {
        try {
            var stream = SYSCALLS.getStreamFromFD(fd);
            if (stream.nfd !== undefined && typeof require === 'function')
                require('fs').fsyncSync(stream.nfd);
            return 0;
        } catch (e) {
            if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError))
                throw e;
            return e.errno;
        }
    },
});
