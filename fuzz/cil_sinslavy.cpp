// libFuzzer target of the hall-of-fame loader: the input becomes the file
// "hs.txt" in a private directory and is read by nactiSinSlavy, as the game
// reads it at start-up; then the property of vlastnostisinslavy.h must hold.
// A broken property aborts, which libFuzzer reports as a crash with the
// input that caused it. Out-of-bounds reads and undefined behaviour are
// caught by the sanitizers the target is built with (fuzz/spustit.sh).

#include "vlastnostisinslavy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QTemporaryDir& adresar()
{
    static const QTemporaryDir adresar;
    if (!adresar.isValid()) {
        std::fputs("cannot create a temporary directory\n", stderr);
        std::abort();
    }
    return adresar;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
    const QString cesta = adresar().filePath(QStringLiteral("hs.txt"));
    {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) || soubor.write(bajty) != bajty.size())
            std::abort();
    }

    serpentik::SinSlavy tabulka;
    tabulka.jmena[1] = QStringLiteral("z minula"); // must not survive the reading
    if (!serpentik::nactiSinSlavy(cesta, tabulka))
        std::abort(); // an existing, readable file always opens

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
