#pragma once

// A spelling dictionary of the test's own: Enchant's configuration folder is a temporary
// one holding the tiny "xx_XX" dictionary of tests/data/pisownia, so the personal word list
// the test writes lands there and never in the user's. Made before Enchant is first asked.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TSlownikTestowy final
{
public:
    static inline const QString Jezyk = QStringLiteral("xx_XX");

    TSlownikTestowy()
    {
        QDir().mkpath(FDir.filePath(QStringLiteral("hunspell")));
        for (const char *rozszerzenie : {".aff", ".dic"}) {
            const QString nazwa = QStringLiteral("hunspell/") + Jezyk + QLatin1String(rozszerzenie);
            QFile::copy(QStringLiteral(WISZKA_DANE_TESTOW "/pisownia/") + nazwa, FDir.filePath(nazwa));
        }
        qputenv("ENCHANT_CONFIG_DIR", QFile::encodeName(FDir.path()));
    }

    // The personal word list Enchant keeps for the dictionary.
    QString SlowaUzytkownika() const
    {
        QFile f(FDir.filePath(Jezyk + QStringLiteral(".dic")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir FDir;
};
