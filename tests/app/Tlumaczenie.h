#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <QtTest>

// The program's translation into jezyk, as the program installs it, for the length of a test.
class Tlumaczenie final
{
public:
    explicit Tlumaczenie(const QString &jezyk = QStringLiteral("en"))
    {
        QVERIFY(FTlumacz.load(QStringLiteral(":/i18n/wiszka_%1.qm").arg(jezyk)));
        QCoreApplication::installTranslator(&FTlumacz);
    }
    ~Tlumaczenie() { QCoreApplication::removeTranslator(&FTlumacz); }

private:
    QTranslator FTlumacz;
};
