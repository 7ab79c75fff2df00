// SPDX-License-Identifier: MIT
#include "hlasky.h"

namespace serpentik {

// Returns a reference to a function-local static list. It is built on the first call only, and
// every later call returns that same list.
const Thlasky& hlaskyRychle()
{
    // Slot 0 stays empty: players are numbered from 1.
    static const Thlasky hlasky = {
        QString(),
        QStringLiteral("Skončil ve výloze obchodu se spodním prádlem"),
        QStringLiteral("Skončil mezi hosty na zahrádce motorestu"),
        QStringLiteral("Skončil na poli mezi květákem a mrkví"),
        QStringLiteral("Vyletěl z trati a naboural do hrušně"),
        QStringLiteral("Skončil v písku v únikové zóně"),
        QStringLiteral("Pomazlil se se svodidly a dostal za to hodinky:)"),
        QStringLiteral("Asi se chtěl projet po louce, je to prý lepší:)"),
        QStringLiteral("Dostal smyk a spálil gumy. Hold kdo umí, ten umí:)"),
        QStringLiteral("Soused má prej novou branku v plotě"),
        QStringLiteral("Silnice bývají někdy příliš úzké..."),
        QStringLiteral("Jó, v lese, jó v lese na jehličí...přistálo naleštěné BMW"),
        QStringLiteral("Ježišmarjá...Ještě štěstí, že se nikomu nic nestalo"),
        QStringLiteral("Přístě něž usedneš za volant (cca za 5 let), tak bez toho rumu predtim"),
        QStringLiteral("K Blesknerovi ti přeci jen kousek chybí"),
        QStringLiteral("Nebruč, taky ses to (nena)učil"),
    };
    // The reference stays valid for the rest of the program, since the list is static.
    return hlasky;
}

// Laid out like hlaskyRychle: slot 0 is empty and there are fifteen messages after it. So an index
// in 1..15 is valid in either list.
const Thlasky& hlaskyPomale()
{
    // Slot 0 stays empty, as above.
    static const Thlasky hlasky = {
        QString(),
        QStringLiteral("Sjel do malebného údolí říčky Smědé"),
        QStringLiteral("Sklouzl do kopřiv v příkope"),
        QStringLiteral("Skutálel se jak sud"),
        QStringLiteral("Příšte si prý už brzdu s plynem nesplete"),
        QStringLiteral("Málo to ohulil a nepřidal dým"),
        QStringLiteral("Není chlap, není býk, je vůl..."),
        QStringLiteral("Prý se jel podívat se unikátní flóru v rokli"),
        QStringLiteral("Ženská za volantem ho zbrzdila, tak se na ní skutálel..;)"),
        QStringLiteral("Priste az si das 3 piva, pamatuj na silnicni zakon"),
        QStringLiteral("Noha na plynu je někdy hold nutná:("),
        QStringLiteral("Žbluňk a je ve vodě"),
        QStringLiteral("Zšoural se na patník"),
        QStringLiteral("V serii Nascar by se asi moc neprosadil"),
        QStringLiteral("Skutálel se do měkkýho, totiž do hnoje:)"),
        QStringLiteral("Kdo to je? Jak tam leze ze hnoje?:)"),
    };
    // Like hlaskyRychle, the same list is handed out on every call, so callers must not expect a
    // fresh copy.
    return hlasky;
}

} // namespace serpentik
