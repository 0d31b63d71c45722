#pragma once

// What the main form's tests share: the trash and the rescue copies in a data folder of the
// test's own, the notes freed after each test, message boxes answered, and note files read.

#include "ProgramTestowy.h"
#include "TEkran.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Answers every modal message box until the guard ends, counting them.
class OdpowiedziKomunikatom final
{
public:
    OdpowiedziKomunikatom()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++Ile;
                m->accept();
            }
        });
        FTimer.start(0);
    }
    int Ile = 0;

private:
    QTimer FTimer;
};

// A folder where the note's body file should be: the note cannot save.
inline void BezZapisu(const TNotatkaForm *nf)
{
    QVERIFY(QFile::remove(PlikTresci(nf->Plik)));
    QVERIFY(QDir().mkdir(PlikTresci(nf->Plik)));
}

inline QString Utf16(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData()), b.size() / 2);
}

inline QByteArray Bajty(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class TTestAplikacji : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Konfig = new TKonfig();
        // Deleted notes go to the trash of a data folder of the test's own.
        QVERIFY(FDane.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
        // So are the rescue copies of notes that could not be saved.
        qputenv("XDG_STATE_HOME", QFile::encodeName(FDane.filePath(QStringLiteral("stan"))));
    }
    void cleanup()
    {
        // Every note of a test goes with it, closed or not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TForm *> formy = TEkran::Forms();
        qDeleteAll(formy);
    }

protected:
    QTemporaryDir FDane;
};
