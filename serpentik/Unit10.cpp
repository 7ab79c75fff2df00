// SPDX-License-Identifier: MIT
#include "Unit10.h"

#include "cisla.h"
#include "ovladace.h"
#include "pisma.h"
#include "zavod.h"

TForm10* Form10 = nullptr;

namespace {

constexpr QColor zluta(255, 255, 0);

} // namespace

TForm10::TForm10(const serpentik::Zavod& zavod)
    : Formular(QStringLiteral("TOP 10"))
    , m_zavod(zavod)
{
    nastavRam(272, 92, 434, 611);
    nastavBarvu(zluta);
    QWidget* k = klient();

    using platforma::pismo;
    using platforma::Rez;
    Label12 = new platforma::Popisek(k, QStringLiteral("Nejlepší výsledky"), 128, 8);
    Label12->nastavPismo(pismo(QStringLiteral("Trebuchet MS"), 16, Rez::Tucny));
    Label16 = new platforma::Popisek(k, QStringLiteral("Jméno"), 48, 40);
    Label16->nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 13, Rez::Kurziva));
    Label11 = new platforma::Popisek(k, QStringLiteral("Průměr včetně koeficientu"), 248, 40);
    Label11->nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 13, Rez::Kurziva));

    // Rank r stands at 64 + 32(r − 1): rank 1 at 64, rank 10 at 352. Slot 0 of poradi is unused,
    // so r indexes it directly.
    for (int r = 1; r <= pocetRadku; ++r) {
        poradi[r] = new platforma::Popisek(k, QString::number(r), 16, 64 + 32 * (r - 1));
        poradi[r]->nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 16));
    }
    // These are aliases of the rank labels, not separate widgets.
    Label1 = poradi[1];
    Label2 = poradi[2];
    Label3 = poradi[3];
    Label4 = poradi[4];
    Label5 = poradi[5];
    Label6 = poradi[6];
    Label7 = poradi[7];
    Label8 = poradi[8];
    Label9 = poradi[9];
    Label10 = poradi[10];

    Button1 = new platforma::Tlacitko(k, QStringLiteral("OK"), 152, 544, 89, 33);
    platforma::napoj(Button1, this, &TForm10::Button1Click);
    nastavPoradi({ Button1 });
}

void TForm10::naplnAZobraz()
{
    // A slot that already holds a row label of this window keeps it and only
    // gets the new caption; the window font and colour come from the window,
    // because the labels carry none of their own.
    const auto radek = [this](platforma::Popisek*& slot, int levo, int i, const QString& text) {
        // Only a label parented to this window's client is reused. A null slot, or one holding a
        // label of another window, gets a new label. Each reused label is moved back to its row.
        if (slot && slot->parentWidget() == klient()) {
            slot->move(levo, nahoreRadku(i));
            slot->nastavText(text);
        } else {
            slot = new platforma::Popisek(klient(), text, levo, nahoreRadku(i));
        }
    };
    for (int i = 1; i <= pocetRadku; ++i) {
        // Rows read slots 1..10 of jmenaHs and vysledkyHs. Row 3 stands at 32·3 + 32 = 128, the
        // same top as rank label 3, with the name at x 48 and the value at 248.
        radek(popisky[skupinaJmen][i], levoJmen, i, m_zavod.jmenaHs()[i]);
        radek(popisky[skupinaHodnot][i], levoHodnot, i, platforma::obecnyFormat(m_zavod.vysledkyHs()[i]));
    }
    // Blocks until the window closes.
    ShowModal();
}

void TForm10::Button1Click(QObject*)
{
    for (int i = 1; i <= pocetRadku; ++i) {
        for (int skupina : { skupinaJmen, skupinaHodnot }) {
            // A slot is still null before the first showing, so it is skipped. The labels
            // themselves stay, to be recaptioned next time.
            if (popisky[skupina][i])
                popisky[skupina][i]->nastavText(QString());
        }
    }
    Close();
}
