// SPDX-License-Identifier: MIT
// Curves handed out by a link: serpentik.html?zatacky=… starts the game with
// the curves of the value, the text of a "zatacky.txt" (URL-encoded), under
// the rules and messages of the file and of "Zadané zatáčky". Right curves
// are taken as that window's OK takes them (the race drives them, the
// folder keeps them, the main window's caption says so); a wrong link is
// named with its line and rule, and the game draws its curves. In the
// browser "Zadané zatáčky" also has "Kopírovat odkaz", which puts the link
// to this page with the window's curves on the clipboard, for a teacher to
// hand out.

#include "Unit1.h"
#include "Unit15.h"
#include "aplikace.h"
#include "chyba.h"
#include "ovladace.h"
#include "sazba.h"
#include "zadanezatacky.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>

#include <emscripten.h>

#include <optional>

namespace {

void ohlas(const QString& zprava) { platforma::zobrazChybu(platforma::spojJednopismenna(zprava)); }

// The error box of zobrazChybu, over the main window, but without waiting
// for it to close: at the start no event handler runs that a modal loop
// could wait in.
void ohlasNaStartu(QWidget& hlavni, const QString& zprava)
{
    auto* okno = new QMessageBox(QMessageBox::Critical, platforma::Aplikace::titulek(),
        platforma::spojJednopismenna(zprava), QMessageBox::Ok, &hlavni);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->open();
}

// The value of ?zatacky= of the page's address, decoded; none without it.
std::optional<QString> zatackyVOdkazu()
{
    // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
    const int delka = EM_ASM_INT({
        var hodnota = new URLSearchParams(location.search).get('zatacky');
        return hodnota == null ? -1 : lengthBytesUTF8(hodnota);
    });
    if (delka < 0)
        return std::nullopt;
    QByteArray utf8(delka + 1, '\0');
    EM_ASM({ stringToUTF8(new URLSearchParams(location.search).get('zatacky'), $0, $1); }, utf8.data(),
        utf8.size());
    // clang-format on
    return QString::fromUtf8(utf8.constData(), delka);
}

void prevezmiZatackyZOdkazu()
{
    auto* hlavni = dynamic_cast<TForm1*>(platforma::Aplikace::hlavniFormular());
    const std::optional<QString> text = zatackyVOdkazu();
    if (!hlavni || !text)
        return;
    const serpentik::ZadaneZatacky::Potvrzeni potvrzeni = hlavni->zadaneZatacky.potvrd(*text);
    if (!potvrzeni.prijato) {
        // The file's curves, if any, are not what the link asked for either.
        hlavni->zavod.nastavZadaneZatacky({});
        hlavni->ukazZadaniVTitulku();
        ohlasNaStartu(*hlavni,
            QStringLiteral("Zatáčky v odkazu nelze použít. %1 Hra zadává náhodné zatáčky.")
                .arg(potvrzeni.zprava));
        return;
    }
    hlavni->ukazZadaniVTitulku();
    if (!potvrzeni.zprava.isEmpty())
        ohlasNaStartu(*hlavni, potvrzeni.zprava);
}

void zkopirujOdkaz(TForm15& okno)
{
    const QString text = okno.Memo1->toPlainText();
    const serpentik::RozborZatacek rozbor = serpentik::rozeberZatacky(text);
    if (!rozbor.chyba.isEmpty()) {
        ohlas(rozbor.chyba);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
    EM_ASM(
        {
            var odkaz
                = location.origin + location.pathname + '?zatacky=' + encodeURIComponent(UTF8ToString($0));
            window.zkopirovanyOdkaz = odkaz;
            if (navigator.clipboard)
                navigator.clipboard.writeText(odkaz).catch(function() {});
        },
        utf8.constData());
    // clang-format on
}

// "Kopírovat odkaz" among the window's buttons, after "Vymazat".
void pridejKopirovani(TForm15& okno)
{
    auto* svisle = qobject_cast<QBoxLayout*>(okno.klient()->layout());
    QLayoutItem* radek = svisle ? svisle->itemAt(svisle->count() - 1) : nullptr;
    auto* tlacitka = radek ? qobject_cast<QBoxLayout*>(radek->layout()) : nullptr;
    if (!tlacitka)
        return;
    auto* kopirovat = new platforma::Tlacitko(okno.klient(), QStringLiteral("Kopírovat odkaz"), 0, 0, 75, 25);
    kopirovat->setMinimumSize(75, 25);
    QPointer<TForm15> kam(&okno);
    QObject::connect(kopirovat, &QAbstractButton::clicked, &okno, [kam] {
        if (kam)
            platforma::chranene([kam] { zkopirujOdkaz(*kam); });
    });
    tlacitka->insertWidget(tlacitka->count() - 1, kopirovat);
    QWidget::setTabOrder(okno.Vymazat, kopirovat);
}

// Finds "Zadané zatáčky" as it first shows, whenever the game makes it, and
// takes the link's curves once the main window is up, as the main window
// says what is wrong with the folder's file: a modal message is shown from
// the event loop, never before it runs.
class ZatackyVOdkazu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::Show)
            return false;
        if (auto* okno = dynamic_cast<TForm15*>(objekt); okno && !okno->property(vlastnost).toBool()) {
            okno->setProperty(vlastnost, true);
            pridejKopirovani(*okno);
        }
        auto* hlavni = dynamic_cast<TForm1*>(objekt);
        if (hlavni && !m_prevzato) {
            m_prevzato = true;
            hlavni->poPrvnimZobrazeni([] { platforma::chranene(prevezmiZatackyZOdkazu); });
        }
        return false;
    }

private:
    static constexpr char vlastnost[] = "web_kopirovani";
    bool m_prevzato = false;
};

void pripravOdkazZatacek() { qApp->installEventFilter(new ZatackyVOdkazu(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pripravOdkazZatacek)
