// Spell checking while a note's title or body is edited, with a tiny dictionary of the
// test's own: what is underlined, the editor's menu of suggestions, the personal word list,
// and the dictionary loading in the background.
#include "SlownikTestowy.h"
#include "SrodowiskoNotatek.h"
#include "TSlownik.h"
#include "Uzytkownik.h"
#include "ZegarTimerow.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using namespace Uzytkownik;

class TstPisownia : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSlownikTestowy> FSlownik;
    QTemporaryDir FDir;
    QPointer<TNotatkaForm> FNotatka;

    // czytaj: the note opens what its file holds.
    TNotatkaForm *notatka(bool czytaj = false)
    {
        FNotatka = new TNotatkaForm;
        FNotatka->Plik = FDir.filePath(QStringLiteral("0001.wk"));
        if (czytaj)
            FNotatka->Czytaj();
        FNotatka->show();
        FNotatka->activateWindow();
        if (!QTest::qWaitForWindowActive(FNotatka))
            qFatal("the note was not made active");
        return FNotatka;
    }

    // Edits the body or the title anew and types tekst into it, running no event loop, so
    // a dictionary still loading cannot arrive meanwhile.
    QWidget *wpiszTeraz(bool tytul, const QString &tekst)
    {
        TNotatkaForm *nf = notatka();
        if (tytul)
            DwuklikTytulu(nf);
        else
            DwuklikTresci(nf);
        Klawisz(Qt::Key_A, Qt::ControlModifier);
        Klawisz(Qt::Key_Delete);
        Pisz(tekst);
        return QApplication::focusWidget();
    }

    // The same, the dictionary in once it is typed.
    QWidget *wpisz(bool tytul, const QString &tekst)
    {
        QWidget *e = wpiszTeraz(tytul, tekst);
        czekajNaSlownik(TSlownik::Program());
        return e;
    }

    static void czekajNaSlownik(TSlownik &slownik)
    {
        QSignalSpy zaladowany(&slownik, &TSlownik::Zaladowany);
        if (slownik.Laduje())
            QVERIFY(zaladowany.wait());
    }

    // The words of the body drawn with the red wavy underline.
    static QStringList podkreslone(const QPlainTextEdit *e)
    {
        QStringList slowa;
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange &f : b.layout()->formats())
                if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                    && f.format.underlineColor() == QColor(Qt::red))
                    slowa << b.text().mid(f.start, f.length);
        return slowa;
    }

    // What of the editor shows the red underline.
    static int czerwonePiksele(QWidget *w)
    {
        QCoreApplication::sendPostedEvents();
        const QImage obraz = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                // Red, or red blended into the white ground by antialiasing.
                n += c.red() > 200 && c.green() < 160 && qAbs(c.green() - c.blue()) < 16;
            }
        return n;
    }

    // A point on the middle of the word that starts at pozycja.
    static QPoint naSlowie(QWidget *edytor, int pozycja)
    {
        if (auto *e = qobject_cast<QPlainTextEdit *>(edytor)) {
            QTextCursor c(e->document());
            c.setPosition(pozycja + 1);
            return e->cursorRect(c).center();
        }
        auto *e = static_cast<QLineEdit *>(edytor);
        for (int x = 0; x < e->width(); ++x)
            if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == pozycja + 1)
                return QPoint(x, e->height() / 2);
        qFatal("no place of position %d", pozycja);
    }

    static QString tekst(QWidget *edytor)
    {
        if (auto *e = qobject_cast<QPlainTextEdit *>(edytor))
            return e->toPlainText();
        return static_cast<QLineEdit *>(edytor)->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        FSlownik = std::make_unique<TSlownikTestowy>();
        SrodowiskoNotatek::UstawKonfig();
    }
    void cleanupTestCase() { SrodowiskoNotatek::UsunKonfig(); }
    void init()
    {
        TSlownik::Program().Ustaw(true, TSlownikTestowy::Jezyk);
    }
    void cleanup()
    {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        delete FNotatka.data();
    }

    void podkreslenieTresci_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("bledne");
        QTest::newRow("poprawne") << "kot żółw świat" << QStringList();
        QTest::newRow("jeden błąd") << "kto żółw" << QStringList{"kto"};
        QTest::newRow("polskie litery") << "żułw gęśla jaźń zażółcić" << QStringList{"żułw", "gęśla"};
        QTest::newRow("wielkie litery") << "Kot KOT Notatka" << QStringList();
        QTest::newRow("liczby i znaki") << "kot, 123 x2 (lista)!" << QStringList();
        QTest::newRow("dwie linie") << "kot\nswiat notatak" << QStringList{"swiat", "notatak"};
    }
    void podkreslenieTresci()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, bledne);
        wpisz(false, tekst);
        QCOMPARE(podkreslone(EdytorTresci(FNotatka)), bledne);
    }

    void podkreslenieTytulu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("podkreslony");
        QTest::newRow("poprawny") << "kot żółw" << false;
        QTest::newRow("błąd") << "kto" << true;
        QTest::newRow("polskie litery") << "gęśla" << true;
    }
    void podkreslenieTytulu()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, podkreslony);
        QWidget *e = wpisz(true, tekst);
        QCOMPARE(e, EdytorTytulu(FNotatka));
        QCOMPARE(czerwonePiksele(e) > 0, podkreslony);
    }

    // A title loaded into the editor, not typed (here one the note file holds), is checked
    // as the editor opens.
    void tytulOtwarty()
    {
        wpisz(true, "kto");
        Klawisz(Qt::Key_Return);
        delete FNotatka.data();
        notatka(true);
        WybierzZMenu(FNotatka, "Edytuj tytuł");
        QVERIFY(EdytorTytulu(FNotatka));
        QCOMPARE(EdytorTytulu(FNotatka)->text(), "kto");
        QVERIFY(czerwonePiksele(EdytorTytulu(FNotatka)) > 0);
    }

    void podpowiedz_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("treść") << false;
        QTest::newRow("tytuł") << true;
    }
    void podpowiedz()
    {
        QFETCH(bool, tytul);
        QWidget *e = wpisz(tytul, "lista żułw kot");
        QMenu *m = MenuEdytora(e, naSlowie(e, 6));
        QVERIFY(m);
        const QStringList pozycje = PozycjeMenu(m);
        QCOMPARE(pozycje.mid(0, 4), (QStringList{"żółw", "Dodaj do słownika", "Ignoruj", "-"}));
        QVERIFY(pozycje.size() > 4); // the editor's own items follow
        // The body's menu keeps its own command under the suggestions.
        QCOMPARE(pozycje.contains("Lista kontrolna"), !tytul);
        WybierzZMenuEdytora(m, "żółw");
        QCOMPARE(tekst(e), "lista żółw kot");
        QCOMPARE(tytul ? TytulPokazany(FNotatka) : TrescPokazana(FNotatka), "lista żółw kot");
        if (tytul)
            QCOMPARE(czerwonePiksele(e), 0);
        else
            QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList());
    }

    // A correct word has no menu of its own: the editor shows its usual one.
    void poprawneSlowoBezPodpowiedzi()
    {
        QWidget *e = wpisz(false, "kot");
        QMenu *m = MenuEdytora(e, naSlowie(e, 0));
        QVERIFY(m);
        QVERIFY(!PozycjeMenu(m).contains("Ignoruj"));
    }

    void dodajIIgnoruj_data()
    {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<bool>("wSlowniku");
        QTest::newRow("dodaj do słownika") << "gżegżółka" << "Dodaj do słownika" << true;
        QTest::newRow("ignoruj") << "pstrąg" << "Ignoruj" << false;
    }
    void dodajIIgnoruj()
    {
        QFETCH(QString, slowo);
        QFETCH(QString, pozycja);
        QFETCH(bool, wSlowniku);
        QWidget *e = wpisz(false, "kot " + slowo);
        QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList{slowo});
        WybierzZMenuEdytora(MenuEdytora(e, naSlowie(e, 4)), pozycja);
        QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList());
        QCOMPARE(FSlownik->SlowaUzytkownika().split(u'\n').contains(slowo), wSlowniku);
        // The dictionary loaded afresh, as by the next start: the personal list stays.
        TSlownik::Program().Ustaw(false, TSlownikTestowy::Jezyk);
        TSlownik::Program().Ustaw(true, TSlownikTestowy::Jezyk);
        QVERIFY(!TSlownik::Program().Dziala());
        czekajNaSlownik(TSlownik::Program());
        QCOMPARE(TSlownik::Program().Poprawne(slowo), wSlowniku);
    }

    // Checking off, or no dictionary for the language: nothing is underlined, the editor
    // keeps its usual menu and the text is kept.
    void bezSprawdzania_data()
    {
        QTest::addColumn<bool>("sprawdzaj");
        QTest::addColumn<QString>("jezyk");
        QTest::newRow("wyłączone") << false << TSlownikTestowy::Jezyk;
        QTest::newRow("brak słownika") << true << "yy_YY";
    }
    void bezSprawdzania()
    {
        QFETCH(bool, sprawdzaj);
        QFETCH(QString, jezyk);
        TSlownik::Program().Ustaw(sprawdzaj, jezyk);
        QWidget *e = wpisz(false, "kto żułw");
        QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList());
        QVERIFY(TSlownik::Program().Podpowiedzi("kto").isEmpty());
        QMenu *m = MenuEdytora(e, naSlowie(e, 0));
        QVERIFY(m);
        QVERIFY(!PozycjeMenu(m).contains("Ignoruj"));
        QCOMPARE(TrescPokazana(FNotatka), "kto żułw");
    }

    void jezykDomyslny_data()
    {
        QTest::addColumn<QString>("interfejs");
        QTest::addColumn<QStringList>("jezyki");
        QTest::addColumn<QString>("wybrany");
        QTest::newRow("polski") << "pl" << QStringList{"en_US", "pl", "pl_PL"} << "pl_PL";
        QTest::newRow("angielski") << "en" << QStringList{"en_GB", "en_US", "pl_PL"} << "en_US";
        QTest::newRow("inny angielski") << "en" << QStringList{"en_AU", "en_GB"} << "en_AU";
        QTest::newRow("sam język") << "pl" << QStringList{"pl"} << "pl";
        QTest::newRow("brak") << "pl" << QStringList{"en_US", "plx"} << "";
        QTest::newRow("żadnego") << "en" << QStringList() << "";
    }
    void jezykDomyslny()
    {
        QFETCH(QString, interfejs);
        QFETCH(QStringList, jezyki);
        QFETCH(QString, wybrany);
        QCOMPARE(TSlownik::JezykDomyslny(interfejs, jezyki), wybrany);
    }

    void jezykiEnchanta()
    {
        QVERIFY(TSlownik::Program().Jezyki().contains(TSlownikTestowy::Jezyk));
    }

    // The first edit takes its keys while the dictionary loads; the words are underlined
    // once it is in.
    void klawiszePrzedSlownikiem_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("treść") << false;
        QTest::newRow("tytuł") << true;
    }
    void klawiszePrzedSlownikiem()
    {
        QFETCH(bool, tytul);
        TSlownik &slownik = TSlownik::Program();
        slownik.Ustaw(false, TSlownikTestowy::Jezyk); // let go: the next edit is a first one
        slownik.Ustaw(true, TSlownikTestowy::Jezyk);
        QSignalSpy zaladowany(&slownik, &TSlownik::Zaladowany);
        QWidget *e = wpiszTeraz(tytul, "kto żółw");
        QCOMPARE(tekst(e), "kto żółw");
        QVERIFY(slownik.Laduje());
        QCOMPARE(zaladowany.count(), 0);
        if (!tytul)
            QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList());
        // Underlining is no edit: the note would take the editor's text anew and save it.
        QSignalSpy zmiany(e, tytul ? SIGNAL(textChanged(QString)) : SIGNAL(textChanged()));
        QVERIFY(zaladowany.wait());
        QVERIFY(slownik.Dziala());
        QCOMPARE(zmiany.count(), 0);
        if (tytul)
            QVERIFY(czerwonePiksele(e) > 0);
        else
            QCOMPARE(podkreslone(EdytorTresci(FNotatka)), QStringList{"kto"});
    }

    // The settings changed while a load runs: what is set last is what holds.
    void zmianaPodczasLadowania_data()
    {
        QTest::addColumn<QString>("pierwszy");
        QTest::addColumn<bool>("sprawdzaj");
        QTest::addColumn<QString>("drugi");
        QTest::addColumn<bool>("dziala");
        QTest::newRow("na brak słownika") << TSlownikTestowy::Jezyk << true << "yy_YY" << false;
        QTest::newRow("na słownik") << "yy_YY" << true << TSlownikTestowy::Jezyk << true;
        QTest::newRow("wyłączone") << TSlownikTestowy::Jezyk << false << TSlownikTestowy::Jezyk << false;
    }
    void zmianaPodczasLadowania()
    {
        QFETCH(QString, pierwszy);
        QFETCH(bool, sprawdzaj);
        QFETCH(QString, drugi);
        QFETCH(bool, dziala);
        TSlownik slownik;
        slownik.Ustaw(true, pierwszy);
        QVERIFY(!slownik.Dziala());
        slownik.Ustaw(sprawdzaj, drugi);
        QVERIFY(!slownik.Dziala());
        QVERIFY(slownik.Laduje());
        QTRY_VERIFY(!slownik.Laduje());
        QCOMPARE(slownik.Dziala(), dziala);
        QCOMPARE(slownik.Poprawne("kto"), !dziala);
    }

    // Destroyed while its dictionary loads, as at the end of the program: it waits for the
    // loading thread and frees what that made (the sanitizer build sees any leak).
    void koniecPodczasLadowania()
    {
        auto slownik = std::make_unique<TSlownik>();
        slownik->Ustaw(true, TSlownikTestowy::Jezyk);
        QVERIFY(!slownik->Dziala());
        QVERIFY(slownik->Laduje());
        slownik.reset();
    }
};

QTEST_MAIN(TstPisownia)
#include "tst_pisownia.moc"
