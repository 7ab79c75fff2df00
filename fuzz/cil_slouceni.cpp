// SPDX-License-Identifier: MIT
// libFuzzer target of the merge of waiting race results into the table of
// "hs.txt": the input (laid out as vlastnostislouceni.h describes) gives a
// file and results arriving in races, and the property of
// vlastnostislouceni.h must hold. A broken property aborts.

#include "vlastnostislouceni.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QString vada = odolnost::vadaVstupuSlouceni(QByteArrayView(data, qsizetype(velikost)));
    if (!vada.isEmpty()) {
        std::fprintf(stderr, "merge property broken: %s\n", qPrintable(vada));
        std::abort();
    }
    return 0;
}
