// SPDX-License-Identifier: MIT
// libFuzzer target of the hall-of-fame loader: the input is read from
// memory as the bytes of "hs.txt" (the entry point the file reading shares
// its parser with); then the property of vlastnostisinslavy.h must hold,
// which also reads the same bytes through a device in small pieces, as the
// file is read. A broken property aborts, which libFuzzer reports as a
// crash with the input that caused it. Out-of-bounds reads and undefined
// behaviour are caught by the sanitizers the target is built with
// (fuzz/spustit.sh).

#include "vlastnostisinslavy.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
    const serpentik::SinSlavy tabulka = serpentik::ctiSinSlavy(QByteArrayView(bajty));

    // The piece size of the second reading comes from the input itself, so
    // the fuzzer steers the block boundaries too.
    const qint64 kus = velikost == 0 ? 1 : 1 + (data[velikost - 1] % 97);
    const QString vada = odolnost::vadaNacteni(bajty, tabulka, kus);
    if (!vada.isEmpty()) {
        std::fprintf(stderr, "hall-of-fame property broken: %s\n", qPrintable(vada));
        std::abort();
    }
    return 0;
}
