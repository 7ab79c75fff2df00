// SPDX-License-Identifier: MIT
#include "nakressil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace serpentik {

namespace {

    // Proportions to the type's line height h.
    constexpr double delkaAuta = 2.4; // the car's length, h
    constexpr double pomerAuta = 0.42; // its height to its length
    constexpr double nejdelsiSipka = 4.5; // the largest force's arrow at most, h
    constexpr double vyskaObrazku = 8.0; // a picture at most, h, unless told otherwise
    constexpr double mezera = 0.12; // kept between a label and anything else, h
    constexpr double okraj = 0.3; // around the picture's content, h
    constexpr double hloubka = 0.45; // the road's body under its surface, h

    using Ctyruhelnik = std::array<QPointF, 4>;

    double delka(const QPointF& v) { return std::hypot(v.x(), v.y()); }

    QPointF jednotkovy(const QPointF& v)
    {
        const double d = delka(v);
        return d > 0 ? v / d : QPointF();
    }

    Ctyruhelnik rohy(const QRectF& r)
    {
        return { r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() };
    }

    // Separating axes of two convex quadrilaterals: whether they overlap.
    bool prekryvaji(const Ctyruhelnik& a, const Ctyruhelnik& b)
    {
        for (const Ctyruhelnik* q : { &a, &b }) {
            for (int i = 0; i < 4; ++i) {
                const QPointF hrana = (*q)[(i + 1) % 4] - (*q)[i];
                const QPointF osa(-hrana.y(), hrana.x());
                double aMin = std::numeric_limits<double>::infinity();
                double aMax = -aMin;
                double bMin = aMin;
                double bMax = -aMin;
                for (const QPointF& p : a) {
                    aMin = std::min(aMin, QPointF::dotProduct(p, osa));
                    aMax = std::max(aMax, QPointF::dotProduct(p, osa));
                }
                for (const QPointF& p : b) {
                    bMin = std::min(bMin, QPointF::dotProduct(p, osa));
                    bMax = std::max(bMax, QPointF::dotProduct(p, osa));
                }
                if (aMax <= bMin || bMax <= aMin)
                    return false;
            }
        }
        return true;
    }

    double odUsecky(const QPointF& p, const QLineF& s)
    {
        const QPointF v = s.p2() - s.p1();
        const double d2 = QPointF::dotProduct(v, v);
        const double t = d2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), v) / d2, 0.0, 1.0) : 0.0;
        return delka(p - (s.p1() + v * t));
    }

    double odObdelniku(const QPointF& p, const QRectF& r)
    {
        const double dx = std::max({ r.left() - p.x(), 0.0, p.x() - r.right() });
        const double dy = std::max({ r.top() - p.y(), 0.0, p.y() - r.bottom() });
        return std::hypot(dx, dy);
    }

    // The least distance between a segment and a rectangle; 0 where they meet.
    double usekaOdObdelniku(const QLineF& s, const QRectF& r)
    {
        if (r.contains(s.p1()) || r.contains(s.p2()))
            return 0.0;
        const Ctyruhelnik c = rohy(r);
        for (int i = 0; i < 4; ++i) {
            if (s.intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
                return 0.0;
        }
        double d = std::min(odObdelniku(s.p1(), r), odObdelniku(s.p2(), r));
        for (const QPointF& p : c)
            d = std::min(d, odUsecky(p, s));
        return d;
    }

    // The arrows' geometry of one drawing before its labels, with the car's
    // centre at (0, 0).
    struct Sipky {
        bool sily = false;
        QPointF u; // along the road, towards its outer edge
        QPointF n; // across it, away from it
        QPointF dotyk; // the middle of the car's underside
        std::array<double, 4> sila {}; // N
        std::array<QPointF, 4> pocatek;
        std::array<QPointF, 4> smer;
        std::array<double, 4> uvnitr {}; // of the arrow's length inside the car
        std::array<double, 4> delka {};
        std::array<bool, 4> prodlouzena {};
    };

    QPointF naObrazovce(const Sila& sila, double beta)
    {
        const QPointF v = sila.vRezu(beta);
        return { v.x(), -v.y() };
    }

    const Sila& silaSipky(const SilyPriRychlosti& s, SipkaSily ktera)
    {
        switch (ktera) {
        case SipkaSily::Tiha:
            return s.tiha;
        case SipkaSily::Normalova:
            return s.normalova;
        case SipkaSily::Treni:
            return s.treni;
        case SipkaSily::Vysledna:
            break;
        }
        return s.vysledna;
    }

    struct Auto {
        double delka = 0.0;
        double vyska = 0.0;
    };

    // How far a ray from p (inside the car or on its edge) runs inside it.
    double vAutu(const QPointF& p, const QPointF& smer, const Sipky& s, const Auto& a)
    {
        const double poloha[2] = { QPointF::dotProduct(p, s.u), QPointF::dotProduct(p, s.n) };
        const double krok[2] = { QPointF::dotProduct(smer, s.u), QPointF::dotProduct(smer, s.n) };
        const double pul[2] = { a.delka / 2, a.vyska / 2 };
        double t = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 2; ++i) {
            if (krok[i] > 1e-12)
                t = std::min(t, (pul[i] - poloha[i]) / krok[i]);
            else if (krok[i] < -1e-12)
                t = std::min(t, (-pul[i] - poloha[i]) / krok[i]);
        }
        return std::isfinite(t) ? std::max(t, 0.0) : 0.0;
    }

    Sipky sipkyRezu(const SilyPriRychlosti& s, double beta, const Auto& a)
    {
        Sipky r;
        r.u = QPointF(std::cos(beta), -std::sin(beta));
        r.n = QPointF(-std::sin(beta), -std::cos(beta));
        r.dotyk = -r.n * (a.vyska / 2);
        r.sily = s.kresliSily();
        if (!r.sily)
            return r;
        for (SipkaSily k : vsechnySipky) {
            const int i = static_cast<int>(k);
            const QPointF v = naObrazovce(silaSipky(s, k), beta);
            r.sila[i] = silaSipky(s, k).velikost();
            r.smer[i] = jednotkovy(v);
            switch (k) {
            case SipkaSily::Tiha:
            case SipkaSily::Vysledna:
                r.pocatek[i] = QPointF();
                break;
            case SipkaSily::Normalova:
                r.pocatek[i] = r.dotyk;
                break;
            case SipkaSily::Treni:
                // Along the underside, from its end the force points to.
                r.pocatek[i] = r.dotyk + r.u * ((QPointF::dotProduct(v, r.u) < 0 ? -1 : 1) * a.delka / 2);
                break;
            }
            r.uvnitr[i] = vAutu(r.pocatek[i], r.smer[i], r, a);
        }
        return r;
    }

    // The lengths at scale `meritko`: each arrow shows at least `nejmene` of
    // itself outside the car, and no arrow is shorter than that of a smaller
    // force or longer than that of a larger one, across both drawings.
    void delky(std::array<Sipky, 2>& rezy, double meritko, double nejmene)
    {
        struct Polozka {
            double sila;
            double delka;
            Sipky* rez;
            int i;
        };
        std::vector<Polozka> vse;
        for (Sipky& r : rezy) {
            if (!r.sily)
                continue;
            for (int i = 0; i < 4; ++i) {
                r.delka[i] = 0.0;
                r.prodlouzena[i] = false;
                if (r.sila[i] <= 0)
                    continue;
                vse.push_back({ r.sila[i], std::max(meritko * r.sila[i], r.uvnitr[i] + nejmene), &r, i });
            }
        }
        std::sort(vse.begin(), vse.end(), [](const Polozka& a, const Polozka& b) { return a.sila < b.sila; });
        for (std::size_t j = 1; j < vse.size(); ++j)
            vse[j].delka = std::max(vse[j].delka, vse[j - 1].delka);
        // Equal forces, equal arrows.
        for (std::size_t j = vse.size(); j-- > 1;) {
            if (vse[j].sila - vse[j - 1].sila <= 1e-9 * vse[j].sila)
                vse[j - 1].delka = vse[j].delka;
        }
        for (const Polozka& p : vse) {
            p.rez->delka[p.i] = p.delka;
            p.rez->prodlouzena[p.i] = p.delka > meritko * p.sila + 1e-6;
        }
    }

    struct Prekazky {
        std::vector<QLineF> sipky;
        double polomerSipky = 0.0; // half an arrowhead's width and the gap
        Ctyruhelnik autoRohy;
        QPointF dotyk;
        QPointF u;
        QPointF n;
        double nadSilnici = 0.0; // a label's least distance above the surface
        double hloubka = 0.0;
        std::vector<QRectF> popisky;
        double mezera = 0.0;

        double odSipek(const QRectF& r, int krome) const
        {
            double d = std::numeric_limits<double>::infinity();
            for (int i = 0; i < int(sipky.size()); ++i) {
                if (i != krome && sipky[i].length() > 0)
                    d = std::min(d, usekaOdObdelniku(sipky[i], r));
            }
            return d;
        }

        bool volno(const QRectF& r) const
        {
            for (const QLineF& s : sipky) {
                if (s.length() > 0 && usekaOdObdelniku(s, r) < polomerSipky)
                    return false;
            }
            const QRectF vetsi = r.adjusted(-mezera, -mezera, mezera, mezera);
            if (prekryvaji(rohy(vetsi), autoRohy))
                return false;
            for (const QRectF& p : popisky) {
                if (p.intersects(vetsi))
                    return false;
            }
            // Wholly above the road, or wholly under its body.
            double nejnize = std::numeric_limits<double>::infinity();
            const QPointF dno = dotyk + QPointF(0, hloubka);
            double podDnem = -std::numeric_limits<double>::infinity();
            for (const QPointF& p : rohy(r)) {
                nejnize = std::min(nejnize, QPointF::dotProduct(p - dotyk, n));
                podDnem = std::max(podDnem, QPointF::dotProduct(p - dno, n));
            }
            return nejnize >= nadSilnici || podDnem <= -mezera;
        }
    };

    // How far a box reaches from its centre in direction v.
    double dosah(const QSizeF& box, const QPointF& v)
    {
        return std::abs(v.x()) * box.width() / 2 + std::abs(v.y()) * box.height() / 2;
    }

    // The label of arrow `i` beside its tip or its shaft, just clear of it,
    // where it is free: the place nearest the tip, first among those nearer
    // to its own arrow than to any other, heads included. Beyond the tip,
    // and `volno` false, where no place is free.
    QRectF umistiPopisek(const QSizeF& box, int i, const QLineF& sipka, double viditelna, double odstup,
        double radek, const Prekazky& prekazky, bool& volno)
    {
        const QPointF d = jednotkovy(sipka.p2() - sipka.p1());
        const QPointF spic = sipka.p2();
        QRectF nejlepsi;
        double nejmene = std::numeric_limits<double>::infinity();
        for (double t : { 0.0, 0.25, 0.5, 0.75 }) {
            const QPointF odkud = spic - d * (t * viditelna);
            for (int smer = 0; smer < 16; ++smer) {
                const double uhel = smer * std::numbers::pi / 8;
                const QPointF v(std::cos(uhel), std::sin(uhel));
                QRectF r(QPointF(), box);
                // Out from the shaft until it is clear of it and of all else,
                // past the road's body if need be.
                bool mimo = false;
                for (double k = dosah(box, v); k < dosah(box, v) + 2 * radek; k += 0.1 * radek) {
                    r.moveCenter(odkud + v * k);
                    if (usekaOdObdelniku(sipka, r) >= odstup && prekazky.volno(r)) {
                        mimo = true;
                        break;
                    }
                }
                if (!mimo)
                    continue;
                const double vlastni = usekaOdObdelniku(sipka, r);
                double cena = odObdelniku(spic, r);
                if (prekazky.odSipek(r, i) <= vlastni + odstup)
                    cena += 1e6;
                if (cena < nejmene) {
                    nejmene = cena;
                    nejlepsi = r;
                }
            }
        }
        volno = !nejlepsi.isEmpty();
        if (!volno) {
            nejlepsi = QRectF(QPointF(), box);
            nejlepsi.moveCenter(spic + d * (odstup + dosah(box, d)));
        }
        return nejlepsi;
    }

    struct Rozvrh {
        bool vejdeSe = true;
        std::array<RezNakresu, 2> rezy;
        std::array<QRectF, 2> obsah; // around the car's centre at (0, 0)
    };

    Rozvrh rozvrhni(const SilyZatacky& sily, const MeritkaNakresu& m, double meritko, const Auto& a)
    {
        const double h = m.radek;
        std::array<Sipky, 2> sipky
            = { sipkyRezu(sily.priVmax, sily.beta, a), sipkyRezu(sily.priVmin, sily.beta, a) };
        double nejvyssiPopisek = 0.0;
        for (const QSizeF& p : m.popisky)
            nejvyssiPopisek = std::max(nejvyssiPopisek, p.height());
        delky(sipky, meritko, nejvyssiPopisek);

        Rozvrh v;
        const double tloustka = std::max(2.0, 0.1 * h);
        for (int k = 0; k < 2; ++k) {
            const Sipky& s = sipky[k];
            RezNakresu& rez = v.rezy[k];
            rez.beta = sily.beta;
            rez.auto_ = QSizeF(a.delka, a.vyska);
            rez.tloustkaSipky = tloustka;
            rez.tloustkaSilnice = std::max(3.0, a.delka / 22);
            rez.hloubkaSilnice = hloubka * h;

            Prekazky pr;
            pr.mezera = mezera * h;
            pr.polomerSipky = 0.42 * 4.5 * tloustka + pr.mezera;
            pr.u = s.u;
            pr.n = s.n;
            pr.dotyk = s.dotyk;
            pr.hloubka = rez.hloubkaSilnice;
            pr.nadSilnici = rez.tloustkaSilnice / 2 + pr.mezera;
            const QPointF pu = s.u * (a.delka / 2);
            const QPointF pn = s.n * (a.vyska / 2);
            pr.autoRohy = { -pu - pn, pu - pn, pu + pn, -pu + pn };

            QRectF obsah;
            for (const QPointF& r : pr.autoRohy)
                obsah |= QRectF(r, QSizeF(0.001, 0.001));
            // The road's body under the car.
            for (const QPointF& r : { pr.autoRohy[0], pr.autoRohy[1] })
                obsah |= QRectF(r + QPointF(0, rez.hloubkaSilnice), QSizeF(0.001, 0.001));

            if (s.sily) {
                for (int i = 0; i < 4; ++i) {
                    if (s.delka[i] > 0)
                        rez.sipky[i] = QLineF(s.pocatek[i], s.pocatek[i] + s.smer[i] * s.delka[i]);
                    rez.prodlouzena[i] = s.prodlouzena[i];
                    pr.sipky.push_back(rez.sipky[i]);
                    const double kraj = 0.42 * 4.5 * tloustka;
                    if (s.delka[i] > 0) {
                        obsah |= QRectF(rez.sipky[i].p1(), rez.sipky[i].p2())
                                     .normalized()
                                     .adjusted(-kraj, -kraj, kraj, kraj);
                    }
                }
                // The smaller arrows first: they have the fewest free places.
                std::array<int, 4> poradi = { 0, 1, 2, 3 };
                std::sort(
                    poradi.begin(), poradi.end(), [&](int x, int y) { return s.delka[x] < s.delka[y]; });
                for (int i : poradi) {
                    if (s.delka[i] <= 0)
                        continue;
                    bool volno = true;
                    const QRectF r = umistiPopisek(m.popisky[i], i, rez.sipky[i], s.delka[i] - s.uvnitr[i],
                        pr.polomerSipky + 1, h, pr, volno);
                    v.vejdeSe = v.vejdeSe && volno;

                    rez.popisky[i] = r;
                    pr.popisky.push_back(r);
                    obsah |= r;
                }
            }
            const double o = okraj * h;
            obsah.adjust(-o, -o, o, o);
            v.obsah[k] = obsah;

            // Into the picture: the content centred across its width.
            const QPointF posun(m.sirka / 2 - obsah.center().x(), -obsah.top());
            rez.velikost = QSizeF(m.sirka, obsah.height());
            rez.stredAuta = posun;
            for (QLineF& l : rez.sipky) {
                if (l.length() > 0)
                    l.translate(posun);
            }
            for (QRectF& r : rez.popisky) {
                if (!r.isEmpty())
                    r.translate(posun);
            }
            const QPointF dotyk = s.dotyk + posun;
            const double t = std::tan(sily.beta);
            rez.povrch = QLineF(QPointF(0, dotyk.y() + dotyk.x() * t),
                QPointF(m.sirka, dotyk.y() - (m.sirka - dotyk.x()) * t));

            // The note on the centre's side: the topmost, then leftmost place
            // free of all else; where there is none, in a line of its own
            // above all else.
            for (QLineF& l : pr.sipky) {
                if (l.length() > 0)
                    l.translate(posun);
            }
            for (QPointF& r : pr.autoRohy)
                r += posun;
            for (QRectF& r : pr.popisky)
                r.translate(posun);
            pr.dotyk = dotyk;
            QRectF stred(QPointF(), m.stredZatacky);
            bool umisten = false;
            for (double y = 0; !umisten && y + stred.height() <= rez.velikost.height(); y += 0.25 * h) {
                for (double x = 2; x + stred.width() <= m.sirka; x += 0.5 * h) {
                    stred.moveTopLeft(QPointF(x, y));
                    if (pr.volno(stred)) {
                        umisten = true;
                        break;
                    }
                }
            }
            if (!umisten) {
                const double radek = stred.height() + pr.mezera;
                stred.moveTopLeft(QPointF(2, 0));
                rez.velikost.setHeight(rez.velikost.height() + radek);
                rez.stredAuta += QPointF(0, radek);
                rez.povrch.translate(0, radek);
                for (QLineF& l : rez.sipky) {
                    if (l.length() > 0)
                        l.translate(0, radek);
                }
                for (QRectF& r : rez.popisky) {
                    if (!r.isEmpty())
                        r.translate(0, radek);
                }
            }
            rez.stredZatacky = stred;
            if (obsah.width() > m.sirka)
                v.vejdeSe = false;
        }
        return v;
    }

} // namespace

NakresSil nakresSil(const SilyZatacky& sily, const MeritkaNakresu& m)
{
    const double h = std::max(m.radek, 1.0);
    const Auto a { delkaAuta * h, pomerAuta * delkaAuta * h };
    const double vyskaMax = m.vyskaMax > 0 ? m.vyskaMax : vyskaObrazku * h;
    const double nejvetsi = sily.nejvetsiSila();
    double meritko = nejvetsi > 0 ? nejdelsiSipka * h / nejvetsi : 0.0;

    // From the largest scale down, the first at which both drawings fit.
    const auto vejdeSe = [&](const Rozvrh& r) {
        return r.vejdeSe && r.rezy[0].velikost.height() <= vyskaMax
            && r.rezy[1].velikost.height() <= vyskaMax;
    };
    Rozvrh rozvrh = rozvrhni(sily, m, meritko, a);
    bool zmenseno = false;
    for (int krok = 0; krok < 60 && meritko > 0 && !vejdeSe(rozvrh); ++krok) {
        meritko *= 0.95;
        rozvrh = rozvrhni(sily, m, meritko, a);
        zmenseno = true;
    }
    // Then finer, between the scale that fits and the one above it.
    if (zmenseno && vejdeSe(rozvrh)) {
        double vejde = meritko;
        double nevejde = meritko / 0.95;
        for (int krok = 0; krok < 5; ++krok) {
            const double mezi = (vejde + nevejde) / 2;
            Rozvrh zkouska = rozvrhni(sily, m, mezi, a);
            if (vejdeSe(zkouska)) {
                vejde = mezi;
                rozvrh = std::move(zkouska);
            } else {
                nevejde = mezi;
            }
        }
        meritko = vejde;
    }
    NakresSil nakres;
    nakres.meritko = meritko;
    nakres.rezy = rozvrh.rezy;
    return nakres;
}

QString poznamkaNakresu(const SilyZatacky& sily, const RezNakresu& rez, bool nejvyssi, QChar oddelovac)
{
    const SilyPriRychlosti& s = nejvyssi ? sily.priVmax : sily.priVmin;
    static const QString znacky[4] = { QStringLiteral("<i>G</i>"), QStringLiteral("<i>N</i>"),
        QStringLiteral("<i>F</i><sub>t</sub>"), QStringLiteral("<i>F</i><sub>d</sub>") };
    QStringList ktere;
    const double tiha = s.tiha.velikost();
    for (SipkaSily k : vsechnySipky) {
        const int i = static_cast<int>(k);
        if (!rez.prodlouzena[i])
            continue;
        if (k == SipkaSily::Tiha || tiha <= 0) {
            ktere << znacky[i];
            continue;
        }
        // Two places, or two significant digits below a tenth.
        const double pomer = silaSipky(s, k).velikost() / tiha;
        const int mist = pomer >= 0.1 ? 2 : std::max(2, 1 - int(std::floor(std::log10(pomer))));
        const double rad = std::pow(10.0, mist);
        const double zaokrouhleny = std::round(pomer * rad);
        const bool presne = std::abs(pomer * rad - zaokrouhleny) < 1e-9;
        ktere << znacky[i] + (presne ? QStringLiteral(" = ") : QStringLiteral(" ≐ "))
                + QString::number(zaokrouhleny / rad, 'f', mist).replace(QLatin1Char('.'), oddelovac)
                + QStringLiteral("&nbsp;<i>G</i>");
    }
    if (ktere.isEmpty())
        return {};
    return QStringLiteral("Delší než v měřítku: ") + ktere.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace serpentik
