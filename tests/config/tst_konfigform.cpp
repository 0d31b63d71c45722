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

namespace {
using namespace PlikiTestowe;

// The settings file as an earlier run left it: the dialog sections and an old "Konfig".
const QString cUstawienia = QStringLiteral(
    "<AlarmSetForm>\r\n\t<FormPos>\r\n\t\t<Top>5</Top>\r\n\t</FormPos>\r\n</AlarmSetForm>\r\n"
    "<Konfig>\r\n\t<TytulKolorTla_1>8421504</TytulKolorTla_1>\r\n\t<Nieznany>1</Nieznany>\r\n</Konfig>\r\n");

QList<TNotatkaForm *> notatki()
{
    QList<TNotatkaForm *> wynik;
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany())
            wynik.append(nf);
    return wynik;
}

// Runs `co` on the next modal dialog as soon as the dialog's own loop runs.
void wModalnym(std::function<void(QWidget *)> co)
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

void wybierzKolor(TColorBox *cb, const QString &nazwa)
{
    const int i = cb->findText(nazwa);
    QVERIFY(i > 0);
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

QString wartosc(const QString &plik, const QString &element, const QString &dziecko)
{
    TvxXML xml;
    xml.LoadFromFile(plik);
    const TvxXMLNode *n = xml.MainNode().NodeByName(element);
    return n ? n->NodeValueDf(dziecko, QStringLiteral("(brak)")) : QStringLiteral("(brak elementu)");
}

// Every value of "Konfig" as the settings file would hold it, by its path ("AlphaBlend/MaxWart").
void dopiszLiscie(const TvxXMLNode *n, const QString &sciezka, QMap<QString, QString> &liscie)
{
    if (n->Count() == 0)
        liscie.insert(sciezka, n->Value());
    for (qint32 i = 0; i < n->Count(); ++i)
        dopiszLiscie(n->NodeByIndex(i), sciezka + QLatin1Char('/') + n->NodeByIndex(i)->Name(), liscie);
}

QMap<QString, QString> wartosciKonfigu(const QString &plik)
{
    QFile::remove(plik);
    Konfig->Zapisz(plik);
    TvxXML xml;
    xml.LoadFromFile(plik);
    QMap<QString, QString> liscie;
    dopiszLiscie(xml.MainNode().NodeByName(QStringLiteral("Konfig")), QStringLiteral("Konfig"), liscie);
    return liscie;
}
} // namespace

class TstKonfigForm : public QObject
{
    Q_OBJECT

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

    void podgladICofniecie_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::newRow("Anuluj") << QStringLiteral("Anuluj");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("close box") << QStringLiteral("zamkniecie");
    }
    void podgladICofniecie()
    {
        QFETCH(QString, jak);
        const QByteArray plikPrzed = zawartosc(plikUstawien());
        TKonfigForm *f = otworz();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Konfiguracja"));

        wybierzKolor(f->cbTytul_Tlo_1, QStringLiteral("Czerwony"));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->KolorTla1(), Kolor::clRed);

        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QFont q(QStringLiteral("DejaVu Serif"));
            q.setPointSize(12);
            q.setItalic(true);
            d->Czcionka->setCurrentFont(q);
            d->accept();
        });
        QTest::mouseClick(f->bbTytul_Font, Qt::LeftButton);
        QCOMPARE(Konfig->TytulFont().Size, 12);
        QVERIFY(Konfig->TytulFont().ma(TFont::fsItalic));
        QVERIFY(!Konfig->TytulFont().ma(TFont::fsBold));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->Font(), Konfig->TytulFont());
        QCOMPARE(f->lTytul_Font->Font(), Konfig->TytulFont());

        zamknij(f, jak);
        QCOMPARE(*Konfig, TKonfig());
        for (TNotatkaForm *nf : notatki()) {
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->KolorTla1(), TKonfig().TytulKolorTla_1());
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->Font(), TKonfig().TytulFont());
        }
        QVERIFY(!KonfigForm);
        // Only the dialog's place was stored; "Konfig" is as it was.
        QVERIFY(zawartosc(plikUstawien()) != plikPrzed);
        QCOMPARE(wartosc(plikUstawien(), QStringLiteral("Konfig"), QStringLiteral("Nieznany")), QStringLiteral("1"));
        QVERIFY(wartosc(plikUstawien(), QStringLiteral("KonfigForm"), QStringLiteral("FormPos")) != QStringLiteral("(brak elementu)"));
    }

    // Opened, the dialog has the focus on its pages, not on OK: Space confirms nothing.
    void fokusNaStronach()
    {
        TKonfigForm *f = otworz();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->pc->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(KonfigForm, f);
        QVERIFY(f->isVisible());
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // A row's caption ends clear of the number box beside it.
    void podpisyNieDotykajaPol()
    {
        TKonfigForm *f = otworz();
        const QList<std::pair<QLabel *, QWidget *>> pary = {
            {f->Label4, f->seAB_WartMax}, {f->Label9, f->seAB_WartMin}, {f->Label10, f->seZlozAutoCzas},
            {f->Label15, f->seMinSzerOkna}, {f->Label13, f->seMaxSzerOkna}, {f->Label14, f->seAlarmMig}};
        for (const auto &[podpis, pole] : pary) {
            const int koniec = podpis->x() + podpis->fontMetrics().horizontalAdvance(podpis->text());
            QVERIFY2(koniec + 2 <= pole->x(), qPrintable(QStringLiteral("%1 ends at %2, its box starts at %3")
                                                            .arg(podpis->text()).arg(koniec).arg(pole->x())));
        }
        zamknij(f, QStringLiteral("Anuluj"));
    }

    void fontAnulowanyNicNieZmienia()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            d->Czcionka->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20));
            wybierzKolor(d->cbKolor, QStringLiteral("Czerwony"));
            QTest::keyClick(d->Czcionka, Qt::Key_Escape);
        });
        QTest::mouseClick(f->bbTresc_Font, Qt::LeftButton);
        QCOMPARE(*Konfig, TKonfig());
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // Confirmed untouched, the font dialog gives back the setting's font as it was, though
    // this desktop has no "Tahoma" and shows another font without its bold.
    void fontNiezmienionyZostaje_data()
    {
        QTest::addColumn<int>("przycisk");
        QTest::addColumn<int>("styl");
        QTest::addColumn<int>("kolor");
        QTest::newRow("title-bold") << 0 << int(TFont::fsBold) << int(Kolor::clBlack);
        QTest::newRow("alarm-title-every-style")
            << 1 << int(TFont::fsBold | TFont::fsItalic | TFont::fsUnderline | TFont::fsStrikeOut) << int(Kolor::clNavy);
        QTest::newRow("body-plain-custom-colour") << 2 << 0 << 0x123456;
    }
    void fontNiezmienionyZostaje()
    {
        QFETCH(int, przycisk);
        QFETCH(int, styl);
        QFETCH(int, kolor);
        TFont font;
        font.Size = 9;
        font.Style = styl;
        font.Color = TColor(kolor);
        TFont &(TKonfig::*pola[])() = {&TKonfig::TytulFont, &TKonfig::AlarmTytulFont, &TKonfig::TrescFont};
        (Konfig->*pola[przycisk])() = font;
        TKonfigForm *f = otworz();
        QPushButton *przyciski[] = {f->bbTytul_Font, f->bbAlarmTytul_Font, f->bbTresc_Font};
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QVERIFY(d->Czcionka->isVisible());
            QVERIFY(d->cbKolor->isVisible());
            // Enter in the font's name.
            QLineEdit *nazwa = d->Czcionka->findChild<QLineEdit *>();
            QVERIFY(nazwa);
            QTest::keyClick(nazwa, Qt::Key_Return);
            QVERIFY(!d->isVisible());
            QVERIFY(d->Czcionka->isVisibleTo(d));
        });
        QTest::mouseClick(przyciski[przycisk], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE((Konfig->*pola[przycisk])(), font);
        // Again, confirmed by Enter in the list of names, as the dialog opens on this desktop.
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QVERIFY(d->Czcionka->isVisible());
            QListView *lista = d->Czcionka->findChild<QListView *>();
            QVERIFY(lista);
            QTest::keyClick(lista, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QTest::mouseClick(przyciski[przycisk], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE((Konfig->*pola[przycisk])(), font);
        QCOMPARE((Konfig->*pola[przycisk])().Name, QStringLiteral("Tahoma"));
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // Only what the user changed changes: a new size keeps the name, the style and the colour.
    void fontZmienionyRozmiar()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QFont q = d->Czcionka->currentFont();
            q.setPointSize(14);
            d->Czcionka->setCurrentFont(q);
            d->bbOK->click();
        });
        QTest::mouseClick(f->bbTytul_Font, Qt::LeftButton);
        TFont oczekiwany = TKonfig().TytulFont();
        oczekiwany.Size = 14;
        QCOMPARE(Konfig->TytulFont(), oczekiwany);
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // The font dialog picks the font's colour too; the preview and every note show it.
    void kolorCzcionki()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QCOMPARE(d->cbKolor->Selected(), TKonfig().TrescFont().Color);
            wybierzKolor(d->cbKolor, QStringLiteral("Biały"));
            d->bbOK->click();
        });
        QTest::mouseClick(f->bbTresc_Font, Qt::LeftButton);
        QCOMPARE(Konfig->TrescFont().Color, Kolor::clWhite);
        QCOMPARE(f->lTresc_Font->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTresci(nf)->Font().Color, Kolor::clWhite);
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        TKonfig zPliku;
        zPliku.Czytaj(plikUstawien());
        QCOMPARE(zPliku.TrescFont().Color, Kolor::clWhite);
    }

    void okZapisuje()
    {
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTresc_Tlo, QStringLiteral("Żółty"));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTresci(nf)->KolorTla1(), Kolor::clYellow);
        f->seMaxSzerOkna->setFocus();
        f->seMaxSzerOkna->selectAll();
        QTest::keyClicks(f->seMaxSzerOkna, "321");
        QCOMPARE(Konfig->MaxSzerokosc(), 321);
        // Enter in a number box is OK.
        QTest::keyClick(f->seMaxSzerOkna, Qt::Key_Return);
        QVERIFY(!KonfigForm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString p = plikUstawien();
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("TrescKolorTla")), QString::number(Kolor::clYellow));
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("MaxSzerokosc")), QStringLiteral("321"));
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("Nieznany")), QStringLiteral("(brak)"));
        QCOMPARE(wartosc(p, QStringLiteral("AlarmSetForm"), QStringLiteral("FormPos")), QString());
        TvxXML xml;
        xml.LoadFromFile(p);
        const TvxXMLNode *fp = xml.MainNode().NodeByName(QStringLiteral("AlarmSetForm"))->NodeByName(QStringLiteral("FormPos"));
        QCOMPARE(fp->NodeValueDf(QStringLiteral("Top"), 0), 5);
        QVERIFY(xml.MainNode().NodeByName(QStringLiteral("KonfigForm")));
        // The whole settings as the file now holds them.
        TKonfig zPliku;
        zPliku.Czytaj(p);
        QCOMPARE(zPliku, *Konfig);
        QCOMPARE(xml.MainNode().NodeByName(QStringLiteral("Konfig"))->Count(), 17);
    }

    void liczby_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("not a number") << QStringLiteral("seAB_OpMinus") << QStringLiteral("-") << QStringLiteral("0");
        QTest::newRow("emptied") << QStringLiteral("seAlarmMig") << QString() << QStringLiteral("0");
        QTest::newRow("beyond the box, kept") << QStringLiteral("seAB_OpPlus") << QStringLiteral("2000000") << QStringLiteral("1000000");
        QTest::newRow("opacity beyond 255") << QStringLiteral("seAB_WartMin") << QStringLiteral("300") << QStringLiteral("255");
        QTest::newRow("letters refused") << QStringLiteral("seAB_OpMinus") << QStringLiteral("12ab") << QStringLiteral("12");
    }
    void liczby()
    {
        QFETCH(QString, pole);
        QFETCH(QString, wpis);
        QFETCH(QString, pokazane);
        TKonfigForm *f = otworz();
        const QMap<QString, TSpinEdit *> pola = {
            {QStringLiteral("seAB_OpMinus"), f->seAB_OpMinus}, {QStringLiteral("seAlarmMig"), f->seAlarmMig},
            {QStringLiteral("seAB_OpPlus"), f->seAB_OpPlus}, {QStringLiteral("seAB_WartMin"), f->seAB_WartMin},
            {QStringLiteral("seZlozAutoCzas"), f->seZlozAutoCzas}};
        TSpinEdit *se = pola.value(pole);
        se->setFocus();
        se->selectAll();
        QTest::keyClick(se, Qt::Key_Delete);
        QTest::keyClicks(se, wpis);
        QCOMPARE(se->text(), pokazane);
        const TKonfig &k = *Konfig;
        const QMap<QString, qint64> zapisane = {
            {QStringLiteral("seAB_OpMinus"), k.AlphaBlend.OpoznMinus}, {QStringLiteral("seAlarmMig"), k.AlarmMig()},
            {QStringLiteral("seAB_OpPlus"), k.AlphaBlend.OpoznPlus}, {QStringLiteral("seAB_WartMin"), k.AlphaBlend.MinWart},
            {QStringLiteral("seZlozAutoCzas"), k.ZlozAutoCzas()}};
        const qint64 oczekiwane = pole == QLatin1String("seAB_OpPlus") ? 2000000 : pokazane.toLongLong();
        QCOMPARE(zapisane.value(pole), oczekiwane);
        zamknij(f, QStringLiteral("Anuluj"));
    }

    void przezroczystoscWylaczona()
    {
        TKonfigForm *f = otworz();
        QVERIFY(f->seAB_WartMax->isEnabled());
        QTest::mouseClick(f->cgAB_Aktywne->CheckBox(), Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(!f->cgAB_Aktywne->Checked());
        QVERIFY(!Konfig->AlphaBlend.Aktywne);
        for (QWidget *w : {static_cast<QWidget *>(f->seAB_WartMax), static_cast<QWidget *>(f->cbAB_Dziala_Zlozony),
                           static_cast<QWidget *>(f->Label6)})
            QVERIFY(!w->isEnabled());
        zamknij(f, QStringLiteral("Anuluj"));
        QVERIFY(Konfig->AlphaBlend.Aktywne);
    }

    void drugieWywolanie()
    {
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTytul_Tlo_2, QStringLiteral("Niebieski"));
        QCOMPARE(otworz(), f);
        int dialogi = 0;
        for (TForm *x : TEkran::Forms())
            dialogi += qobject_cast<TKonfigForm *>(x) ? 1 : 0;
        QCOMPARE(dialogi, 1);
        zamknij(f, QStringLiteral("Anuluj"));
        // The snapshot is the one of the first opening.
        QCOMPARE(Konfig->TytulKolorTla_2(), TKonfig().TytulKolorTla_2());
    }

    void autostart_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Anuluj") << false;
    }
    void autostart()
    {
        QFETCH(bool, ok);
        const QString program = QCoreApplication::applicationFilePath();
        TKonfigForm *f = otworz();
        QVERIFY(!f->cbUruchamiajPrzyStarcie->isChecked());
        QTest::mouseClick(f->cbUruchamiajPrzyStarcie, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(f->cbUruchamiajPrzyStarcie->isChecked());
        QVERIFY(!QFileInfo::exists(Autostart_Folder(0)));
        QTest::mouseClick(ok ? f->bbOK : f->bbAnuluj, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Autostart_Jest(QStringLiteral("Wiszka"), program), ok);
        f = otworz();
        QCOMPARE(f->cbUruchamiajPrzyStarcie->isChecked(), ok);
        if (ok) {
            QTest::mouseClick(f->cbUruchamiajPrzyStarcie, Qt::LeftButton, {}, QPoint(5, 10));
            QTest::mouseClick(f->bbOK, Qt::LeftButton);
            QVERIFY(!Autostart_Jest(QStringLiteral("Wiszka"), program));
        } else {
            zamknij(f, QStringLiteral("Anuluj"));
        }
    }

    void bladZapisu()
    {
        // A folder where the settings file should be: no write can succeed.
        QVERIFY(QFile::remove(plikUstawien()));
        QVERIFY(QDir().mkdir(plikUstawien()));
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTresc_Tlo, QStringLiteral("Biały"));
        QString komunikat;
        wModalnym([&komunikat](QWidget *w) {
            auto *m = qobject_cast<QMessageBox *>(w);
            komunikat = m ? m->text() : QString();
            w->close();
        });
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        QVERIFY(komunikat.contains(plikUstawien()));
        QCOMPARE(KonfigForm, f);
        QVERIFY(f->isVisible());
        QCOMPARE(Konfig->TrescKolorTla(), Kolor::clWhite);
        zamknij(f, QStringLiteral("Anuluj"));
        QCOMPARE(Konfig->TrescKolorTla(), TKonfig().TrescKolorTla());
    }

    // Each control edits its own setting and no other, both ways: it shows the setting as the
    // file gave it, and what the user changes in it goes into that setting alone.
    void kontrolkaIUstawienie_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wczytana");
        QTest::addColumn<QString>("nowa");
        // What else the file holds: the number box of automatic collapsing takes typing only
        // while collapsing is on.
        QTest::addColumn<QString>("reszta");
        const QString zielony = QString::number(Kolor::clGreen);
        const QString niebieski = QString::number(Kolor::clBlue);
        QTest::newRow("cbTytul_Tlo_1") << "cbTytul_Tlo_1" << "TytulKolorTla_1" << zielony << niebieski << "";
        QTest::newRow("cbTytul_Tlo_2") << "cbTytul_Tlo_2" << "TytulKolorTla_2" << zielony << niebieski << "";
        QTest::newRow("cbAlarmTytul_Tlo_1") << "cbAlarmTytul_Tlo_1" << "AlarmTytulKolorTla_1" << zielony << niebieski << "";
        QTest::newRow("cbAlarmTytul_Tlo_2") << "cbAlarmTytul_Tlo_2" << "AlarmTytulKolorTla_2" << zielony << niebieski << "";
        QTest::newRow("cbTresc_Tlo") << "cbTresc_Tlo" << "TrescKolorTla" << zielony << niebieski << "";
        QTest::newRow("cgAB_Aktywne") << "cgAB_Aktywne" << "AlphaBlend/Aktywne" << "F" << "T" << "";
        QTest::newRow("seAB_WartMax") << "seAB_WartMax" << "AlphaBlend/MaxWart" << "7" << "9" << "";
        QTest::newRow("seAB_PlusSpd") << "seAB_PlusSpd" << "AlphaBlend/PlusSpeed" << "7" << "9" << "";
        QTest::newRow("seAB_OpPlus") << "seAB_OpPlus" << "AlphaBlend/OpoznPlus" << "7" << "9" << "";
        QTest::newRow("seAB_WartMin") << "seAB_WartMin" << "AlphaBlend/MinWart" << "7" << "9" << "";
        QTest::newRow("seAB_MinusSpd") << "seAB_MinusSpd" << "AlphaBlend/MinusSpeed" << "7" << "9" << "";
        QTest::newRow("seAB_OpMinus") << "seAB_OpMinus" << "AlphaBlend/OpoznMinus" << "7" << "9" << "";
        QTest::newRow("cbAB_Dziala_StayOnTop") << "cbAB_Dziala_StayOnTop" << "AlphaBlend/Dziala_StayOnTop" << "F" << "T" << "";
        QTest::newRow("cbAB_Dziala_Zlozony") << "cbAB_Dziala_Zlozony" << "AlphaBlend/Dziala_Zlozony" << "F" << "T" << "";
        QTest::newRow("cb_MinimSzerZlozonego") << "cb_MinimSzerZlozonego" << "MinimSzerZlozonego" << "T" << "F" << "";
        QTest::newRow("cgZlozAuto") << "cgZlozAuto" << "ZlozAuto" << "T" << "F" << "";
        QTest::newRow("seZlozAutoCzas") << "seZlozAutoCzas" << "ZlozAutoCzas" << "7" << "9" << "<ZlozAuto>T</ZlozAuto>";
        QTest::newRow("cbKlikniecieRozwija") << "cbKlikniecieRozwija" << "KlikniecieRozwija" << "F" << "T" << "";
        QTest::newRow("cbSprawdzajPisownie") << "cbSprawdzajPisownie" << "SprawdzajPisownie" << "F" << "T" << "";
        QTest::newRow("cbJezykPisowni") << "cbJezykPisowni" << "JezykPisowni" << "" << TSlownikTestowy::Jezyk << "";
        QTest::newRow("seMinSzerOkna") << "seMinSzerOkna" << "MinSzerokosc" << "7" << "9" << "";
        QTest::newRow("seMaxSzerOkna") << "seMaxSzerOkna" << "MaxSzerokosc" << "7" << "9" << "";
        QTest::newRow("seAlarmMig") << "seAlarmMig" << "AlarmMig" << "7" << "9" << "";
    }
    void kontrolkaIUstawienie()
    {
        QFETCH(QString, kontrolka);
        QFETCH(QString, pole);
        QFETCH(QString, wczytana);
        QFETCH(QString, nowa);
        QFETCH(QString, reszta);
        QString xml = QStringLiteral("%1");
        for (const QString &element : pole.split(QLatin1Char('/')))
            xml = xml.arg(QStringLiteral("<%1>%2</%1>").arg(element, QStringLiteral("%1")));
        const QString wejscie = FDir->filePath(QStringLiteral("wejscie.xml"));
        QVERIFY(zapiszPlik(wejscie, utf16(QStringLiteral("<Konfig>%1%2</Konfig>").arg(xml.arg(wczytana), reszta))));
        Konfig->Czytaj(wejscie);
        const QString stan = FDir->filePath(QStringLiteral("stan.xml"));
        QMap<QString, QString> oczekiwane = wartosciKonfigu(stan);
        QCOMPARE(oczekiwane.value(QStringLiteral("Konfig/") + pole), wczytana);

        TKonfigForm *f = otworz();
        QWidget *w = f->findChild<QWidget *>(kontrolka);
        QVERIFY(w);
        if (auto *cb = qobject_cast<TColorBox *>(w)) {
            QCOMPARE(cb->Selected(), wczytana.toInt());
            wybierzKolor(cb, QStringLiteral("Niebieski"));
        } else if (auto *co = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(co->currentData().toString(), wczytana);
            const int i = co->findData(nowa);
            QVERIFY(i >= 0);
            co->setCurrentIndex(i);
            emit co->activated(i);
        } else if (auto *se = qobject_cast<TSpinEdit *>(w)) {
            QCOMPARE(se->text(), wczytana);
            se->setFocus();
            se->selectAll();
            QTest::keyClicks(se, nowa);
        } else if (auto *cg = qobject_cast<TVxCheckGroupBox *>(w)) {
            QCOMPARE(cg->Checked(), wczytana == QLatin1String("T"));
            QTest::mouseClick(cg->CheckBox(), Qt::LeftButton, {}, QPoint(5, 10));
        } else {
            auto *c = qobject_cast<QCheckBox *>(w);
            QVERIFY(c);
            QCOMPARE(c->isChecked(), wczytana == QLatin1String("T"));
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
        }
        oczekiwane.insert(QStringLiteral("Konfig/") + pole, nowa);
        QCOMPARE(wartosciKonfigu(stan), oczekiwane);
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // The interface's language first, then Enchant's dictionaries; a language whose
    // dictionary has gone is shown and kept.
    void jezykiPisowni()
    {
        const QString wejscie = FDir->filePath(QStringLiteral("wejscie.xml"));
        QVERIFY(zapiszPlik(wejscie, utf16(QStringLiteral("<Konfig><JezykPisowni>zz_ZZ</JezykPisowni></Konfig>"))));
        Konfig->Czytaj(wejscie);
        TKonfigForm *f = otworz();
        QCOMPARE(f->cbJezykPisowni->itemText(0), QStringLiteral("Język interfejsu"));
        QCOMPARE(f->cbJezykPisowni->itemData(0).toString(), QString());
        QVERIFY(f->cbJezykPisowni->findData(TSlownikTestowy::Jezyk) > 0);
        QCOMPARE(f->cbJezykPisowni->currentData().toString(), QStringLiteral("zz_ZZ"));
        QVERIFY(f->cbSprawdzajPisownie->isEnabled());
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        QCOMPARE(wartosc(plikUstawien(), QStringLiteral("Konfig"), QStringLiteral("JezykPisowni")), QStringLiteral("zz_ZZ"));
    }

    void strony()
    {
        TKonfigForm *f = otworz();
        QCOMPARE(f->size(), QSize(385, 349));
        QCOMPARE(f->pc->count(), 3);
        QCOMPARE(f->pc->currentIndex(), 0);
        QCOMPARE(f->pc->tabText(1), QStringLiteral("Zachowanie"));
        QCOMPARE(f->cbAB_Dziala_StayOnTop->text(), QStringLiteral("Przygaszaj jeśli jest \"Zawsze na wierzchu\""));
        QCOMPARE(f->seAB_WartMax->text(), QStringLiteral("255"));
        QCOMPARE(f->seAB_OpMinus->text(), QStringLiteral("3000"));
        QCOMPARE(f->cbTytul_Tlo_1->Selected(), TKonfig().TytulKolorTla_1());
        QCOMPARE(f->cbTytul_Tlo_2->Selected(), TKonfig().TytulKolorTla_2());
        QCOMPARE(f->cbTytul_Tlo_2->currentIndex(), 0); // orange is not listed: the custom colour
        zamknij(f, QStringLiteral("Anuluj"));
    }
};

QTEST_MAIN(TstKonfigForm)
#include "tst_konfigform.moc"
