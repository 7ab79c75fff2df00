// SPDX-License-Identifier: MIT
#include "sazba.h"

#include "cisla.h"

namespace platforma {

QString jednotka(const QString& znacka)
{
    QString s = znacka;
    s.replace(QLatin1Char('/'), QStringLiteral("/&#8288;"));
    return QStringLiteral("&nbsp;") + s;
}

QString rovno(bool presne) { return presne ? QStringLiteral(" = ") : QStringLiteral(" ≐ "); }

QString tucne(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

QString odmocnina(const QString& uvnitr)
{
    return QStringLiteral("√(&nbsp;") + uvnitr + QStringLiteral("&nbsp;)");
}

QString minus(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }

QString SazbaVypoctu::cinitel(const Desetinne& x) const
{
    return x.jeZaporne() ? QStringLiteral("(") + cislo(x) + QStringLiteral(")") : cislo(x);
}

QString SazbaVypoctu::obecne(double x) const { return minus(obecnyFormat(x, m_oddelovac)); }

QString SazbaVypoctu::cele(std::int64_t x) const { return minus(celeCislo(x)); }

void SazbaVypoctu::nadpis(const QString& text)
{
    m_html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
}

void SazbaVypoctu::odstavec(const QString& text)
{
    m_html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

void SazbaVypoctu::vzorec(const QString& text)
{
    m_html += QStringLiteral("<p style=\"margin-left:24px\">") + text + QStringLiteral("</p>");
}

} // namespace platforma
