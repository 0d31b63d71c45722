/*
 * Checks XML form storage by saving and reading real files and comparing raw bytes, parsed nodes
 * or form state. A form either has a document of its own, merged into the file at each save, or
 * joins the global GlobalnyWspolnyXML, which counts its users in FIleRef and reaches the disk when
 * the last of them closes. Showing a form reads its section and closing it writes that section;
 * several tests call the read and save methods directly instead. The Forma and Gniazdo helpers
 * supply a ready form and an unreadable path.
 */
#include "Komponent.h"
#include "PlikiTestowe.h"
#include "TForm.h"
#include "TVxStorageXml_WspolnyXML.h"
#include "VxStorageXML.h"
#include "vxXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace PlikiTestowe;

// A bound socket: a file that exists but that no one can open, not even root.
struct Gniazdo {
    int fd = -1;
    explicit Gniazdo(const QString &sciezka)
    {
        const QByteArray s = QFile::encodeName(sciezka);
        // Zero-initialised because the copy below brings no terminator; the remaining zero bytes
        // end the path.
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // Using >= keeps room for one zero byte: with a 108-byte sun_path, 107 bytes fit and 108
        // are refused, leaving fd at -1.
        if (size_t(s.size()) >= sizeof a.sun_path)
            return;
        std::memcpy(a.sun_path, s.constData(), size_t(s.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind is what creates the file, and it fails if the path already exists, so callers
        // remove leftovers first.
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0) {
            ::close(fd);
            // Marks the failure for jest() and keeps the destructor from closing the same
            // descriptor twice.
            fd = -1;
        }
    }
    // Closing does not unlink: the socket file stays on disk until someone removes it.
    ~Gniazdo()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // The constructor reports nothing, so a test must check this before relying on the path being
    // blocked.
    bool jest() const { return fd >= 0; }
};

// A form with its storage on a given file and section.
struct Forma {
    TForm f;
    TVxStorageXml *s;
    Forma(const QString &plik, const QString &nazwa, bool wspolny)
    {
        // With no explicit section set, this name becomes the section name in the file; an empty
        // one means nothing is saved.
        f.setObjectName(nazwa);
        // Tests rely on these numbers: an untouched form is expected to store Left 100 and Width
        // 220.
        f.setGeometry(100, 50, 220, 140);
        s = new TVxStorageXml(&f);
        s->setObjectName(QStringLiteral("VxStorageXml1"));
        s->SetWspolnyXML(wspolny);
        s->SetAutoNazwaPliku(false);
        s->SetNazwaPliku(plik);
    }
};

} // namespace

// The directory lives as long as the test object, so files outlast the test that made them. Tests
// therefore use different file names, and data rows that share a name must replace or remove the
// file themselves.
class TstStorageXml : public QObject
{
    Q_OBJECT

    QTemporaryDir FKatalog;
    QString plik(const char *nazwa) const { return FKatalog.filePath(QString::fromLatin1(nazwa)); }

private slots:
    // Runs before every test and data row, so number and text conversions that use the default
    // locale do not depend on the machine.
    void init() { QLocale::setDefault(QLocale::c()); }
    // Also runs after a failed check has left a test early, so a shared document still open there
    // cannot reach the next test.
    void cleanup() { WspolnyXML_Usun(); }

    void domyslne()
    {
        TForm f;
        TVxStorageXml s(&f);
        QVERIFY(s.WspolnyXML());
        QVERIFY(s.NazwaPliku().endsWith(QStringLiteral(".xml")));
        // Shared storages always read on show and write on close.
        s.SetAktywny(false);
        QVERIFY(s.Aktywny());
        // Only outside shared mode does switching off take effect, and going back to shared mode
        // below turns the storage on again.
        s.SetWspolnyXML(false);
        s.SetAktywny(false);
        QVERIFY(!s.Aktywny());
        s.SetWspolnyXML(true);
        QVERIFY(s.Aktywny());
    }

    // Pins the exact file layout of a note, then reads the same file back into changed objects.
    void plikNotatki()
    {
        const QString nazwa = plik("0001.wk");
        TForm f;
        f.setObjectName(QStringLiteral("NotatkaForm"));
        f.BorderStyle = bsNone;
        f.setGeometry(600, 240, 180, 120);
        auto *tytul = new Komponent(QStringLiteral("lTytul"), &f);
        tytul->Caption = QStringLiteral("Zakupy");
        auto *s = new TVxStorageXml(&f);
        s->SetWspolnyXML(false);
        s->SetAutoNazwaPliku(false);
        s->SetAutoSekcja(false);
        s->SetZachowajSizeFormy(false);
        s->SetNazwaPliku(nazwa);
        // An explicit section replaces the form's object name: the root element is Wiszka, not
        // NotatkaForm.
        s->SetSekcja(QStringLiteral("Wiszka"));
        // The part before the dot matches the component's object name, and the value ends up under
        // Comp, lTytul, Caption.
        s->SetWlasciwosci({QStringLiteral("lTytul.Caption")});
        QString zlozona = QStringLiteral("F"), stayOnTop = QStringLiteral("F");
        // Registered by address: saving takes the current text and reading writes into the same
        // string, so both strings must outlive the storage calls below.
        s->DodajZmienna(QStringLiteral("Zlozona"), &zlozona, 0, TVxStorage::tiString);
        s->DodajZmienna(QStringLiteral("StayOnTop"), &stayOnTop, 0, TVxStorage::tiString);
        // The node passed in is UserData, already holding the registered variables, so these
        // entries follow them in the file. The true argument creates a node that is missing.
        s->OnZapiszZmienne = [](QObject *, TvxXML &, TvxXMLNode &node) {
            node.NodeByName(QStringLiteral("AutoRozmiar"), true)->SetValueBool(true);
            node.NodeByName(QStringLiteral("Zablokowana"), true)->SetValueBool(false);
            TvxXMLNode *panel = node.NodeByName(QStringLiteral("PanelMain"), true);
            panel->NodeByName(QStringLiteral("Width"), true)->SetValueInt(180);
            panel->NodeByName(QStringLiteral("Height"), true)->SetValueInt(120);
            node.NodeByName(QStringLiteral("Alarm_Dziala"), true)->SetValueBool(false);
            node.NodeByName(QStringLiteral("Alarm_DateTime"), true)->SetValueExt(45000.5);
        };
        // The components flag covers both Comp and FormPos; the variables flag covers UserData,
        // including what the callback adds.
        s->ZapiszWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne));
        const QString oczekiwany = QStringLiteral(
            "<Wiszka>\r\n"
            "\t<Comp>\r\n"
            "\t\t<lTytul>\r\n"
            "\t\t\t<Caption>Zakupy</Caption>\r\n"
            "\t\t</lTytul>\r\n"
            "\t</Comp>\r\n"
            "\t<FormPos>\r\n"
            "\t\t<Width>180</Width>\r\n"
            "\t\t<Height>120</Height>\r\n"
            "\t\t<Top>240</Top>\r\n"
            "\t\t<Left>600</Left>\r\n"
            "\t\t<State>0</State>\r\n"
            "\t</FormPos>\r\n"
            "\t<UserData>\r\n"
            "\t\t<Zlozona>F</Zlozona>\r\n"
            "\t\t<StayOnTop>F</StayOnTop>\r\n"
            "\t\t<AutoRozmiar>T</AutoRozmiar>\r\n"
            "\t\t<Zablokowana>F</Zablokowana>\r\n"
            "\t\t<PanelMain>\r\n"
            "\t\t\t<Width>180</Width>\r\n"
            "\t\t\t<Height>120</Height>\r\n"
            "\t\t</PanelMain>\r\n"
            "\t\t<Alarm_Dziala>F</Alarm_Dziala>\r\n"
            "\t\t<Alarm_DateTime>45000.5</Alarm_DateTime>\r\n"
            "\t</UserData>\r\n"
            "</Wiszka>\r\n");
        // Comparing raw bytes makes the tabs, CRLF line ends, element order and encoding part of
        // the contract.
        QCOMPARE(zawartosc(nazwa), utf16(oczekiwany));

        // And back: the title, the position and the variables.
        tytul->Caption.clear();
        // Only the position is moved. The size already equals the saved 180 by 120, so the later
        // check says nothing about restoring a size.
        f.setGeometry(0, 0, 180, 120);
        zlozona.clear();
        QString panelSzer;
        s->OnCzytajZmienne = [&](QObject *, TvxXML &, TvxXMLNode &node) {
            panelSzer = node.NodeByName(QStringLiteral("PanelMain"))->NodeValueDf(QStringLiteral("Width"), QString());
        };
        QVERIFY(s->CzytajWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne)));
        QCOMPARE(tytul->Caption, QStringLiteral("Zakupy"));
        QCOMPARE(f.geometry(), QRect(600, 240, 180, 120));
        QCOMPARE(zlozona, QStringLiteral("F"));
        QCOMPARE(panelSzer, QStringLiteral("180"));
    }

    // Follows the count through 1, 2, 1, 0: the first close leaves no file, and the last one
    // writes both sections and frees the document.
    void wspolnyDokumentZapisanyRaz()
    {
        const QString nazwa = plik("wspolny.xml");
        QFile::remove(nazwa);
        Forma glowna(nazwa, QStringLiteral("MainForm"), true);
        Forma konfig(nazwa, QStringLiteral("KonfigForm"), true);
        glowna.f.show();
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 1);
        konfig.f.show();
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 2);
        QVERIFY(glowna.f.Close());
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 1);
        QVERIFY(!QFile::exists(nazwa));
        QVERIFY(konfig.f.Close());
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 0);
        QVERIFY(!GlobalnyWspolnyXML.FXml);
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.Count(), 2);
        QCOMPARE(xml.NodeByIndex(0)->Name(), QStringLiteral("MainForm"));
        QCOMPARE(xml.NodeByIndex(1)->Name(), QStringLiteral("KonfigForm"));
        QCOMPARE(xml.NodeByName(QStringLiteral("KonfigForm"))->NodeByName(QStringLiteral("FormPos"))->NodeValueDf(QStringLiteral("Width"), 0), 220);
    }

    // A form that was not shown holds no reference, so closing it must neither write the file nor
    // push the count below zero.
    void wspolnyNiepokazanyNicNiePisze()
    {
        const QString nazwa = plik("niepokazany.xml");
        Forma glowna(nazwa, QStringLiteral("MainForm"), true);
        QVERIFY(glowna.f.Close());
        QVERIFY(!QFile::exists(nazwa));
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 0);
    }

    void wlasnePlikiDopisujaSekcje()
    {
        const QString nazwa = plik("wlasne.xml");
        QFile::remove(nazwa);
        Forma a(nazwa, QStringLiteral("AlarmSetForm"), false);
        a.s->ZapiszKomponenty();
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.Count(), 1);
        Forma b(nazwa, QStringLiteral("InnaForm"), false);
        b.f.setGeometry(1, 2, 30, 40);
        b.s->ZapiszKomponenty();
        // Two sections prove that the second save merged into the existing file instead of
        // replacing it.
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.Count(), 2);
        QCOMPARE(xml.NodeByName(QStringLiteral("AlarmSetForm"))->NodeByName(QStringLiteral("FormPos"))->NodeValueDf(QStringLiteral("Left"), 0), 100);
        QCOMPARE(xml.NodeByName(QStringLiteral("InnaForm"))->NodeByName(QStringLiteral("FormPos"))->NodeValueDf(QStringLiteral("Left"), 0), 1);
    }

    void wlasnyZapisWczasieWspolnego()
    {
        // The alarm dialog closed while the settings dialog is open: its section survives
        // the later save of the shared document.
        const QString nazwa = plik("scalanie.xml");
        QFile::remove(nazwa);
        Forma konfig(nazwa, QStringLiteral("KonfigForm"), true);
        Forma alarm(nazwa, QStringLiteral("AlarmSetForm"), false);
        // The order matters: the shared document is opened while the file does not exist yet, so
        // the alarm section can only come from disk when the shared document is saved.
        konfig.f.show();
        alarm.f.show();
        QVERIFY(alarm.f.Close());
        QVERIFY(konfig.f.Close());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QVERIFY(xml.NodeByName(QStringLiteral("AlarmSetForm")));
        QVERIFY(xml.NodeByName(QStringLiteral("KonfigForm")));
    }

    // Saving re-encodes a whole 8-bit file: it gains the FF FE byte order mark, and the foreign
    // section Inna keeps its value.
    void tekstOsmiobitowyZapisanyJakoUtf16()
    {
        const QString nazwa = plik("ansi.xml");
        zapiszPlik(nazwa, QByteArray("<Inna>\r\n\t<A>1</A>\r\n</Inna>\r\n"));
        Forma a(nazwa, QStringLiteral("AlarmSetForm"), false);
        a.s->ZapiszKomponenty();
        const QByteArray bajty = zawartosc(nazwa);
        QVERIFY(bajty.startsWith("\xFF\xFE"));
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.NodeByName(QStringLiteral("Inna"))->NodeValueDf(QStringLiteral("A"), 0), 1);
    }

    void nazwyBezWzgleduNaWielkoscLiter()
    {
        const QString nazwa = plik("litery.xml");
        zapiszPlik(nazwa, utf16(QStringLiteral("<alarmsetform>\r\n\t<formpos>\r\n\t\t<left>7</left>\r\n\t</formpos>\r\n</alarmsetform>\r\n")));
        Forma a(nazwa, QStringLiteral("AlarmSetForm"), false);
        a.s->CzytajKomponenty();
        QCOMPARE(a.f.geometry().left(), 7);
        a.f.setGeometry(9, 50, 220, 140);
        a.s->ZapiszKomponenty();
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        // Still one section: the save updated alarmsetform in place instead of adding
        // AlarmSetForm, and the names keep the spelling found in the file.
        QCOMPARE(xml.Count(), 1);
        const TvxXMLNode *poz = xml.NodeByIndex(0)->NodeByIndex(0);
        QCOMPARE(poz->Name(), QStringLiteral("formpos"));
        QCOMPARE(poz->NodeByIndex(0)->Name(), QStringLiteral("left"));
        QCOMPARE(poz->NodeByIndex(0)->Value(), QStringLiteral("9"));
    }

    void zmiennePozostawioneIPuste()
    {
        const QString nazwa = plik("zmienne.xml");
        QFile::remove(nazwa);
        Forma a(nazwa, QStringLiteral("AlarmSetForm"), false);
        QString stara = QStringLiteral("x"), pusta;
        a.s->DodajZmienna(QStringLiteral("Stara"), &stara, 0, TVxStorage::tiString);
        a.s->DodajZmienna(QStringLiteral("Pusta"), &pusta, 0, TVxStorage::tiString);
        // Stores Stara as x; Pusta is empty and gets no entry.
        a.s->ZapiszZmienne();
        // No longer registered: the stored value stays. Empty: never stored, never read.
        a.s->WyczyscListeZmiennych();
        pusta = QStringLiteral("przed");
        a.s->DodajZmienna(QStringLiteral("Pusta"), &pusta, 0, TVxStorage::tiString);
        a.s->ZapiszZmienne();
        pusta = QStringLiteral("zostaje");
        a.s->CzytajZmienne();
        QCOMPARE(pusta, QStringLiteral("przed"));
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.NodeByName(QStringLiteral("AlarmSetForm"))->NodeByName(QStringLiteral("UserData"))->NodeValueDf(QStringLiteral("Stara"), QString()), QStringLiteral("x"));

        pusta.clear();
        // Saving an empty value must also drop the stored entry. If przed were still in the file,
        // the read below would bring it back over zostaje.
        a.s->ZapiszZmienne();
        pusta = QStringLiteral("zostaje");
        a.s->CzytajZmienne();
        QCOMPARE(pusta, QStringLiteral("zostaje"));
    }

    void uszkodzonyPlikNotatki_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("one byte") << QByteArray("<");
        QTest::newRow("bom only") << QByteArray("\xFF\xFE", 2);
        // Cutting one byte leaves half a UTF-16 code unit at the end, on top of the unclosed tags.
        QTest::newRow("odd length") << utf16(QStringLiteral("<AlarmSetForm><FormPos><Left>7")).chopped(1);
        QTest::newRow("stray end tag") << utf16(QStringLiteral("</FormPos><AlarmSetForm>"));
        // The width is the largest 32-bit int, the height is negative and the state does not fit
        // in 32 bits.
        QTest::newRow("absurd numbers")
            << utf16(QStringLiteral("<AlarmSetForm><FormPos><Width>2147483647</Width><Height>-5</Height>"
                                    "<State>99999999999</State></FormPos></AlarmSetForm>"));
    }
    void uszkodzonyPlikNotatki()
    {
        QFETCH(QByteArray, bajty);
        const QString nazwa = plik("uszkodzony.wk");
        QVERIFY(zapiszPlik(nazwa, bajty));
        Forma a(nazwa, QStringLiteral("AlarmSetForm"), false);
        QString zmienna = QStringLiteral("bez zmian");
        a.s->DodajZmienna(QStringLiteral("Z"), &zmienna, 0, TVxStorage::tiString);
        // Damaged content is not reported as a failure: the read returns true and leaves unmatched
        // variables alone.
        QVERIFY(a.s->CzytajWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne)));
        QCOMPARE(zmienna, QStringLiteral("bez zmian"));
        QCOMPARE(a.f.windowState(), Qt::WindowNoState);
        // Reading never writes.
        QCOMPARE(zawartosc(nazwa), bajty);
    }

    // A save into a missing directory fails quietly: AfterZapiszWsz still fires and no directory
    // is created.
    void bladyZapisuPomijane()
    {
        Forma a(plik("brak/katalogu/plik.xml"), QStringLiteral("AlarmSetForm"), false);
        bool po = false;
        a.s->AfterZapiszWsz = [&](QObject *) { po = true; };
        a.s->ZapiszKomponenty();
        QVERIFY(po);
        QVERIFY(!QFile::exists(plik("brak")));
    }

    void nieczytelnegoPlikuNieNadpisuje_data()
    {
        QTest::addColumn<bool>("wspolny");
        QTest::newRow("own document") << false;
        QTest::newRow("shared document") << true;
    }
    void nieczytelnegoPlikuNieNadpisuje()
    {
        // Replacing a file that could not be read would lose every other section in it.
        QFETCH(bool, wspolny);
        const QString nazwa = plik("gniazdo.xml");
        // The previous data row leaves its socket file behind, and bind would fail on it.
        QFile::remove(nazwa);
        const Gniazdo g(nazwa);
        QVERIFY(g.jest());
        Forma a(nazwa, QStringLiteral("KonfigForm"), wspolny);
        a.f.show();
        QVERIFY(a.f.Close());
        a.s->ZapiszKomponenty();
        const QFileInfo info(nazwa);
        QVERIFY(info.exists());
        // Existence alone would not do: a replacement would be a regular file, whereas the
        // untouched socket is not.
        QVERIFY(!info.isFile());
    }

    void wspolnyPoNieudanymOdczycie()
    {
        // A settings file that could not be read once is read and saved once it can be.
        const QString nazwa = plik("pozniej.xml");
        QFile::remove(nazwa);
        Forma konfig(nazwa, QStringLiteral("KonfigForm"), true);
        {
            const Gniazdo g(nazwa);
            QVERIFY(g.jest());
            konfig.f.show();
            // A failed read takes no reference, and the close that follows must not release one
            // either.
            QCOMPARE(GlobalnyWspolnyXML.FIleRef, 0);
            QVERIFY(konfig.f.Close());
            QCOMPARE(GlobalnyWspolnyXML.FIleRef, 0);
        }
        // The socket is closed by now but its file remains, so it has to go before a real file can
        // take the path.
        QVERIFY(QFile::remove(nazwa));
        QVERIFY(zapiszPlik(nazwa, utf16(QStringLiteral("<KonfigForm><FormPos><Left>7</Left></FormPos></KonfigForm>"))));
        // Showing again retries the read: Left comes in as 7, is moved to 30, and the close saves
        // 30.
        konfig.f.show();
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 1);
        QCOMPARE(konfig.f.geometry().left(), 7);
        konfig.f.setGeometry(30, 50, 220, 140);
        QVERIFY(konfig.f.Close());
        QCOMPARE(GlobalnyWspolnyXML.FIleRef, 0);
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.NodeByName(QStringLiteral("KonfigForm"))->NodeByName(QStringLiteral("FormPos"))->NodeValueDf(QStringLiteral("Left"), 0), 30);
    }

    // An empty object name gives no section to write under, so even a direct save creates no file.
    void bezNazwySekcjiNicNiePisze()
    {
        const QString nazwa = plik("bez_sekcji.xml");
        Forma a(nazwa, QString(), false);
        a.s->ZapiszKomponenty();
        QVERIFY(!QFile::exists(nazwa));
    }
};

// Supplies main. The class with Q_OBJECT sits in this .cpp, so its generated .moc has to be
// included below it.
QTEST_MAIN(TstStorageXml)
#include "tst_storage_xml.moc"
