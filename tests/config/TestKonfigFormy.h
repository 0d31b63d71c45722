#pragma once

// What the settings dialog's tests share: a program started afresh for each test on a folder
// of its own holding an earlier run's settings, the dialog opened and closed as the user
// does, and what the settings file holds.

#include "PlikiTestowe.h"
#include "SlownikTestowy.h"
#include "TColorBox.h"
#include "TEkran.h"
#include "TFontDialog.h"
#include "TSpinEdit.h"
#include "Uzytkownik.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "vxXML.h"
#include "ut_registry.h"
#include "wk_KonfigForm.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>


using namespace PlikiTestowe;

// The settings file as an earlier run left it: the dialog sections and an old "Konfig".
inline const QString cUstawienia = QStringLiteral(
    "<AlarmSetForm>\r\n\t<FormPos>\r\n\t\t<Top>5</Top>\r\n\t</FormPos>\r\n</AlarmSetForm>\r\n"
    "<Konfig>\r\n\t<TytulKolorTla_1>8421504</TytulKolorTla_1>\r\n\t<Nieznany>1</Nieznany>\r\n</Konfig>\r\n");

inline QList<TNotatkaForm *> notatki()
{
    QList<TNotatkaForm *> wynik;
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany())
            wynik.append(nf);
    return wynik;
}

// Runs `co` on the next modal dialog as soon as the dialog's own loop runs.
inline void wModalnym(std::function<void(QWidget *)> co)
{
    auto *t = new QTimer;
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, t, [t, co] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            t->deleteLater();
            t->stop();
            co(w);
        }
    });
    t->start();
}

inline void wybierzKolor(TColorBox *cb, const QString &nazwa)
{
    const int i = cb->findText(nazwa);
    QVERIFY(i > 0);
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

inline QString wartosc(const QString &plik, const QString &element, const QString &dziecko)
{
    TvxXML xml;
    xml.LoadFromFile(plik);
    const TvxXMLNode *n = xml.MainNode().NodeByName(element);
    return n ? n->NodeValueDf(dziecko, QStringLiteral("(brak)")) : QStringLiteral("(brak elementu)");
}

// Every value of "Konfig" as the settings file would hold it, by its path ("AlphaBlend/MaxWart").
inline void dopiszLiscie(const TvxXMLNode *n, const QString &sciezka, QMap<QString, QString> &liscie)
{
    if (n->Count() == 0)
        liscie.insert(sciezka, n->Value());
    for (qint32 i = 0; i < n->Count(); ++i)
        dopiszLiscie(n->NodeByIndex(i), sciezka + QLatin1Char('/') + n->NodeByIndex(i)->Name(), liscie);
}

inline QMap<QString, QString> wartosciKonfigu(const QString &plik)
{
    QFile::remove(plik);
    Konfig->Zapisz(plik);
    TvxXML xml;
    xml.LoadFromFile(plik);
    QMap<QString, QString> liscie;
    dopiszLiscie(xml.MainNode().NodeByName(QStringLiteral("Konfig")), QStringLiteral("Konfig"), liscie);
    return liscie;
}

class TTestKonfigForm : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> FDir;
    // The dictionaries Enchant offers include one of the test's own.
    std::unique_ptr<TSlownikTestowy> FSlownik;
    std::unique_ptr<TMainForm> FMainForm;

    QString plikUstawien() const
    {
        return FDir->filePath(QCoreApplication::applicationName() + QStringLiteral(".xml"));
    }
    TKonfigForm *otworz()
    {
        FMainForm->ustawienia1->trigger();
        return KonfigForm;
    }
    static void zamknij(TKonfigForm *f, const QString &jak)
    {
        if (jak == QLatin1String("Anuluj"))
            QTest::mouseClick(f->bbAnuluj, Qt::LeftButton);
        else if (jak == QLatin1String("Escape"))
            QTest::keyClick(f->seAlarmMig, Qt::Key_Escape);
        else
            f->close(); // the close box
    }

private slots:
    void initTestCase()
    {
        FSlownik = std::make_unique<TSlownikTestowy>();
        Konfig = new TKonfig();
    }

    void init()
    {
        Konfig->KopiujZ(TKonfig());
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        qputenv("XDG_CONFIG_HOME", FDir->filePath(QStringLiteral("config")).toUtf8());
        QVERIFY(zapiszPlik(plikUstawien(), utf16(cUstawienia)));
        QDir().mkpath(FDir->filePath(QStringLiteral("Wiszki")));
        for (const char *n : {"0000.wk", "0001.wk", "0002.wk"})
            QVERIFY(zapiszPlik(FDir->filePath(QStringLiteral("Wiszki/") + QLatin1String(n)), {}));
        FMainForm = std::make_unique<TMainForm>(FDir->path());
        QCOMPARE(notatki().size(), 3);
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TForm *> formy = TEkran::Forms();
        for (TForm *f : formy)
            if (f != FMainForm.get())
                delete f;
        FMainForm.reset();
        QVERIFY(!KonfigForm);
    }
};
