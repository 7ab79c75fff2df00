// SPDX-License-Identifier: MIT
#pragma once
// Runs the command line tools the installation tests check with (cmake,
// cpack, dpkg-deb, the desktop validators) and keeps what they said, so a
// failure message can show it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct Beh {
    int kod = -1; // exit code; -1 when the tool did not start, crashed or hung
    QString vystup;
    QString chyby;

    bool uspel() const { return kod == 0; }
    QByteArray popis() const
    {
        return QStringLiteral("exit %1\n--- stdout:\n%2--- stderr:\n%3").arg(kod).arg(vystup, chyby).toUtf8();
    }
};

inline Beh spust(const QString& program, const QStringList& argumenty,
    const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment(),
    const QString& adresar = QString())
{
    constexpr int limitMs = 120000;
    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    if (!adresar.isEmpty())
        proces.setWorkingDirectory(adresar);
    proces.start(program, argumenty);
    Beh beh;
    if (!proces.waitForStarted()) {
        beh.chyby = proces.errorString();
        return beh;
    }
    if (!proces.waitForFinished(limitMs)) {
        proces.kill();
        proces.waitForFinished();
        beh.chyby = QStringLiteral("%1 did not finish in %2 ms").arg(program).arg(limitMs);
        return beh;
    }
    beh.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    beh.chyby = QString::fromUtf8(proces.readAllStandardError());
    if (proces.exitStatus() == QProcess::NormalExit)
        beh.kod = proces.exitCode();
    return beh;
}

// The tools come from Debian packages that scripts/pripravit.sh installs; a
// missing one fails the test with that hint rather than skipping it.
inline QString nastroj(const QString& nazev) { return QStandardPaths::findExecutable(nazev); }

inline QByteArray chybiNastroj(const QString& nazev, const QString& balicek)
{
    return QStringLiteral("%1 not found: install the Debian package %2 (scripts/pripravit.sh does)")
        .arg(nazev, balicek)
        .toUtf8();
}
