/*
 * Checks what TImport::Czytaj makes of xpad, KNotes and Sticky sources: the notes it returns and
 * the errors it lists beside them. Good fixtures are read in place and compared line by line
 * through Opis. Bad sources are made in a temporary folder, by spoiling a copy that Kopia takes of
 * a fixture, so the fixtures themselves stay as they are. There the tests count the notes that
 * survive and look for the name or limit an error has to mention. The Sticky markup is also tested
 * alone, through TZnacznikiSticky::NaTekst.
 */
#include "PlikiTestowe.h"
#include "TImport.h"
#include "TImportSticky.h"
#include "TZnacznikiSticky.h"
#include "ut_pliki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace {
// Kopia cuts paths by this length, so the closing slash matters.
const QString cDane = QStringLiteral(WISZKA_DANE_TESTOW "/import/");

QString Kolor(const std::optional<quint32> &k)
{
    // Padded to six hex digits, so black is "000000" and can't be mistaken for a missing colour,
    // which is "-".
    return k ? QStringLiteral("%1").arg(*k, 6, 16, QLatin1Char('0')) : QStringLiteral("-");
}

// A note as one line, sorted with the others; Sticky's identity shows only its group, the
// rest of it being a digest.
QStringList Opis(const TWynikImportu &w)
{
    QStringList linie;
    // The fields are source, identifier, title, text, position, size, background and text colour.
    // An identifier without a slash is shown whole.
    for (const TNotatkaImportowana &n : w.Notatki)
        linie.append(QStringList{n.Zrodlo, n.Identyfikator.section(u'/', 0, 0), n.Tytul, n.Tresc,
                                 n.Pozycja ? QStringLiteral("%1,%2").arg(n.Pozycja->x()).arg(n.Pozycja->y()) : QStringLiteral("-"),
                                 n.Rozmiar ? QStringLiteral("%1x%2").arg(n.Rozmiar->width()).arg(n.Rozmiar->height()) : QStringLiteral("-"),
                                 Kolor(n.KolorTla), Kolor(n.KolorTekstu)}
                         .join(u'|'));
    // The order in which notes are read doesn't count, but expected lists must be written in
    // sorted order. It goes by character code: 'Z' comes before '|', so "Group 1|Zakupy" stands
    // ahead of the untitled "Group 1||".
    std::sort(linie.begin(), linie.end());
    return linie;
}

// A fixture folder copied where a test may spoil it.
QString Kopia(const QTemporaryDir &tmp, const QString &zrodlo)
{
    const QString cel = tmp.filePath(zrodlo);
    for (QDirIterator it(cDane + zrodlo, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString plik = it.next();
        // For "xpad" the cut leaves "/info-86GC13", which goes behind the target folder. Only
        // files are walked, so each one's folder is made as it comes and an empty folder isn't
        // copied.
        const QString kopia = cel + plik.mid(cDane.size() + zrodlo.size());
        QDir().mkpath(QFileInfo(kopia).path());
        QFile::copy(plik, kopia);
    }
    return cel;
}

// A failed QVERIFY returns from this helper only; the test is marked as failed, but its next line
// still runs.
void Zapisz(const QString &plik, const QByteArray &bajty)
{
    QVERIFY(PlikiTestowe::zapiszPlik(plik, bajty));
}

void Wielki(const QString &plik)
{
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. Growing the file by
    // resize avoids writing its megabytes out.
    QVERIFY(f.resize(NajwiekszyPlik + 1));
}

// Builds a hostile source from a copy of a fixture (in folder, a scratch folder beside it
// in obok) and gives the path to import.
using TPrzygotuj = std::function<QString(const QString &folder, const QString &obok)>;
} // namespace

Q_DECLARE_METATYPE(TPrzygotuj)

class TestImport final : public QObject
{
    Q_OBJECT
private slots:
    void zrodla_data();
    void zrodla();
    void znacznikiSticky_data();
    void znacznikiSticky();
    void wrogieZrodla_data();
    void wrogieZrodla();
    void nieznaneZrodlo_data();
    void nieznaneZrodlo();
};

void TestImport::zrodla_data()
{
    QTest::addColumn<QString>("zrodlo");
    QTest::addColumn<QStringList>("notatki");
    QTest::addColumn<QStringList>("bledy");
    // The missing content file costs one error and doesn't take the two good notes with it.
    QTest::newRow("xpad") << QStringLiteral("xpad")
                          << QStringList{QStringLiteral("xpad|info-86GC13||Zakupy\nmleko\nżółw\n|490,362|377x300|ffee99|000000"),
                                         QStringLiteral("xpad|info-NHYE13||typed text|100,200|250x180|add8e6|800000")}
                          << QStringList{QStringLiteral("content-ZGONE1")};
    QTest::newRow("knotes") << QStringLiteral("knotes")
                            << QStringList{QStringLiteral("knotes|1798759514555.R982.vm|Zakupy|mleko\nżółw\n|-|-|-|-"),
                                           QStringLiteral("knotes|1798759574879.R215.vm|Żółw ąę|linia pierwsza, bardzo dluga\n|-|-|-|-"),
                                           QStringLiteral("knotes|1798759620001.R100.vm|Gruby|gruby tekst & więcej\ndruga\u00a0linia|-|-|-|-"),
                                           QStringLiteral("knotes|1798759700000.R300.vm|Café au lait|Kawa z mlekiem: café crème.\n|-|-|-|-")}
                            << QStringList{};
    const QStringList sticky{QStringLiteral("sticky|Group 1|Zakupy|[x] mleko\n[ ] chleb\n• jajka\nważne rzeczy|120,80|220x200|fff59d|-"),
                             QStringLiteral("sticky|Group 1||bez tytułu|400,80|250x150|90caf9|-"),
                             QStringLiteral("sticky|Praca|Spotkanie|o 10:00, pokój #2|50,300|300x150|80cbc4|-")};
    // The file and the folder holding it must give the same notes.
    QTest::newRow("sticky-file") << QStringLiteral("sticky/notes.json") << sticky << QStringList{};
    QTest::newRow("sticky-folder") << QStringLiteral("sticky") << sticky << QStringList{};
}

void TestImport::zrodla()
{
    QFETCH(QString, zrodlo);
    QFETCH(QStringList, notatki);
    QFETCH(QStringList, bledy);
    const TWynikImportu w = TImport::Czytaj(cDane + zrodlo);
    QCOMPARE(Opis(w), notatki);
    // Errors are matched by position, so their number is compared first; a mismatch ends the test
    // before at(i) could run past the end.
    QCOMPARE(w.Bledy.size(), bledy.size());
    for (qsizetype i = 0; i < bledy.size(); ++i)
        QVERIFY2(w.Bledy.at(i).contains(bledy.at(i)), qPrintable(w.Bledy.at(i)));
    // Every note of a source is told from the others.
    QStringList id;
    // Opis shows only the group of a Sticky note, and two notes share "Group 1", so a clash can be
    // seen only in the whole identifiers.
    for (const TNotatkaImportowana &n : w.Notatki)
        id.append(n.Identyfikator);
    id.removeDuplicates();
    QCOMPARE(id.size(), w.Notatki.size());
}

void TestImport::znacznikiSticky_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("ticked") << QStringLiteral("#check:1done") << QStringLiteral("[x] done");
    QTest::newRow("unticked-with-space") << QStringLiteral("#check:0 todo") << QStringLiteral("[ ] todo");
    // The box goes to the front of its line, wherever in the line the mark stood.
    QTest::newRow("check-inside-line") << QStringLiteral("todo #check:0") << QStringLiteral("[ ] todo");
    QTest::newRow("bullet") << QStringLiteral("#bullet:one\n#bullet:two") << QStringLiteral("• one\n• two");
    // The same tag opens and closes a style. The space between the two styled parts is text and
    // stays.
    QTest::newRow("styles-dropped") << QStringLiteral("#tag:bold:a#tag:bold: #tag:italic:b#tag:italic:")
                                    << QStringLiteral("a b");
    // A mark that isn't complete or known is the user's own text: "#tag:" has no style name, and
    // "#check:" takes 0 or 1 but not 7.
    QTest::newRow("plain-hash-kept") << QStringLiteral("#2 #tag: #check:7 #x:") << QStringLiteral("#2 #tag: #check:7 #x:");
    QTest::newRow("lines-kept") << QStringLiteral("a\n\n#check:1b\n") << QStringLiteral("a\n\n[x] b\n");
}

void TestImport::znacznikiSticky()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(TZnacznikiSticky::NaTekst(tekst), wynik);
}

// Unspoiled, the fixtures give 2 notes for xpad, 4 for KNotes and 3 for Sticky. A count equal to
// that means only the added file was refused, a lower one that a note of the fixture was lost.
void TestImport::wrogieZrodla_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TPrzygotuj>("przygotuj");
    QTest::addColumn<int>("notatek");
    QTest::addColumn<QString>("blad");

    QTest::newRow("xpad-info-link-out") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &obok) {
        Zapisz(obok + QStringLiteral("/info"), "content content-IYGC13\n");
        QFile::link(obok + QStringLiteral("/info"), f + QStringLiteral("/info-LINK01"));
        return f;
    }) << 2 << QStringLiteral("info-LINK01");
    // Here the info file is genuine and its content is the link, so the error names the content
    // file.
    QTest::newRow("xpad-content-link-out") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &obok) {
        Zapisz(f + QStringLiteral("/info-LINK02"), "content content-LINK02\n");
        Zapisz(obok + QStringLiteral("/sekret"), "sekret");
        QFile::link(obok + QStringLiteral("/sekret"), f + QStringLiteral("/content-LINK02"));
        return f;
    }) << 2 << QStringLiteral("content-LINK02");
    // The content name climbs out of the folder, and the error names the info file that asked for
    // it.
    QTest::newRow("xpad-content-out-of-folder") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &) {
        Zapisz(f + QStringLiteral("/info-ESC001"), "content ../sekret\n");
        return f;
    }) << 2 << QStringLiteral("info-ESC001");
    QTest::newRow("xpad-huge-content") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &) {
        Zapisz(f + QStringLiteral("/info-BIG001"), "content content-BIG001\n");
        Wielki(f + QStringLiteral("/content-BIG001"));
        return f;
    }) << 2 << QStringLiteral("16 MB");
    // Opening a FIFO for reading waits until someone writes, so an importer that didn't check the
    // kind of file first would hang here.
    QTest::newRow("xpad-fifo") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &) {
        Zapisz(f + QStringLiteral("/info-FIFO01"), "content content-FIFO01\n");
        ::mkfifo(QFile::encodeName(f + QStringLiteral("/content-FIFO01")).constData(), 0600);
        return f;
    }) << 2 << QStringLiteral("content-FIFO01");
    // Read all the same: the note is there, its bad bytes shown as such.
    QTest::newRow("xpad-bad-encoding") << QStringLiteral("xpad") << TPrzygotuj([](const QString &f, const QString &) {
        Zapisz(f + QStringLiteral("/info-BAD001"), "content content-BAD001\n");
        // Neither \xe9 before a space nor \xff can occur in UTF-8. The count of 3 shows that the
        // note is kept in spite of the error.
        Zapisz(f + QStringLiteral("/content-BAD001"), "caf\xe9 \xff\xfe");
        return f;
    }) << 3 << QStringLiteral("content-BAD001");
    QTest::newRow("knotes-cur-link-out") << QStringLiteral("knotes") << TPrzygotuj([](const QString &f, const QString &obok) {
        // The real folder has to go before a link can take its name. Its notes go with it, which
        // leaves the 2 that lie elsewhere.
        QDir(f + QStringLiteral("/cur")).removeRecursively();
        QDir().mkpath(obok + QStringLiteral("/cur"));
        Zapisz(obok + QStringLiteral("/cur/obca"), "Subject: obca\n\nobca\n");
        QFile::link(obok + QStringLiteral("/cur"), f + QStringLiteral("/cur"));
        return f;
    }) << 2 << QStringLiteral("/cur");
    QTest::newRow("knotes-not-a-message") << QStringLiteral("knotes") << TPrzygotuj([](const QString &f, const QString &) {
        // The length is given because the first byte is zero and would end a plain C string at
        // once.
        Zapisz(f + QStringLiteral("/new/smiec"), QByteArray("\x00\x01binary", 8));
        return f;
    }) << 4 << QStringLiteral("smiec");
    QTest::newRow("knotes-huge") << QStringLiteral("knotes") << TPrzygotuj([](const QString &f, const QString &) {
        Wielki(f + QStringLiteral("/new/wielka"));
        return f;
    }) << 4 << QStringLiteral("wielka");
    // The place to cut is a function, as it can be worked out only once the file has been read. It
    // gets the whole content and returns how many bytes to keep.
    const auto ucieta = [](qsizetype (*miejsce)(const QByteArray &)) {
        return TPrzygotuj([miejsce](const QString &f, const QString &) {
            const QString plik = f + QStringLiteral("/notes.json");
            const QByteArray cala = PlikiTestowe::zawartosc(plik);
            Zapisz(plik, cala.left(miejsce(cala)));
            return plik;
        });
    };
    // The cut falls inside the third note's text: the two complete notes before it are kept, the
    // broken one is not.
    QTest::newRow("sticky-cut-in-third-note")
        << QStringLiteral("sticky") << ucieta([](const QByteArray &b) { return b.indexOf("pokój"); }) << 2 << QStringLiteral("notes.json");
    QTest::newRow("sticky-cut-after-group")
        << QStringLiteral("sticky") << ucieta([](const QByteArray &b) { return b.indexOf("\"Praca\""); }) << 2 << QStringLiteral("notes.json");
    // Nothing was complete before this cut, so no note is left.
    QTest::newRow("sticky-cut-in-first-note")
        << QStringLiteral("sticky") << ucieta([](const QByteArray &b) { return b.indexOf("ważne"); }) << 0 << QStringLiteral("notes.json");
    QTest::newRow("sticky-bad-encoding") << QStringLiteral("sticky") << TPrzygotuj([](const QString &f, const QString &) {
        const QString plik = f + QStringLiteral("/notes.json");
        // A lone \xf3 is not UTF-8. Unlike in xpad, the note that holds it is dropped, so 2 of the
        // 3 remain.
        Zapisz(plik, PlikiTestowe::zawartosc(plik).replace("pokój", "pok\xf3j"));
        return plik;
    }) << 2 << QStringLiteral("notes.json");
    QTest::newRow("sticky-not-an-object") << QStringLiteral("sticky") << TPrzygotuj([](const QString &f, const QString &) {
        // "a" holds a number where a list of notes belongs and is reported by name. In "b" the 2
        // is no note, but the object after it still counts, which makes 1.
        Zapisz(f + QStringLiteral("/notes.json"), "{\"a\": 1, \"b\": [2, {\"text\": \"x\"}]}");
        return f;
    }) << 1 << QStringLiteral("\"a\"");
    QTest::newRow("sticky-huge") << QStringLiteral("sticky") << TPrzygotuj([](const QString &f, const QString &) {
        const QString plik = f + QStringLiteral("/notes.json");
        Wielki(plik);
        QFile p(plik);
        // ReadWrite keeps the size, so the brace replaces the first byte of a file still over the
        // limit; WriteOnly would cut it down to one byte.
        if (p.open(QIODevice::ReadWrite))
            p.write("{");
        return plik;
    }) << 0 << QStringLiteral("16 MB");
}

void TestImport::wrogieZrodla()
{
    QFETCH(QString, fixture);
    QFETCH(TPrzygotuj, przygotuj);
    QFETCH(int, notatek);
    QFETCH(QString, blad);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("obok"))));
    // The copy and obok lie side by side in tmp, so a link from one to the other leaves the source
    // but not the temporary folder.
    const QString zrodlo = przygotuj(Kopia(tmp, fixture), tmp.filePath(QStringLiteral("obok")));
    const TWynikImportu w = TImport::Czytaj(zrodlo);
    QCOMPARE(w.Notatki.size(), notatek);
    // One fitting error is enough, as the xpad fixture brings its own about content-ZGONE1.
    QVERIFY2(std::any_of(w.Bledy.cbegin(), w.Bledy.cend(), [&](const QString &b) { return b.contains(blad); }),
             qPrintable(w.Bledy.join(u'\n')));
    // Nothing from outside the source came in.
    for (const TNotatkaImportowana &n : w.Notatki)
        QVERIFY(!n.Tresc.contains(QLatin1String("sekret")) && !n.Tytul.contains(QLatin1String("obca")));
}

void TestImport::nieznaneZrodlo_data()
{
    QTest::addColumn<QString>("zrodlo");
    QTest::addColumn<QString>("blad");
    QTest::newRow("missing") << QStringLiteral("brak") << QStringLiteral("brak");
    // The row without a name reads the temporary folder itself, which holds only plik.txt, and its
    // error has to mention xpad.
    QTest::newRow("empty-folder") << QString() << QStringLiteral("xpad");
    QTest::newRow("other-file") << QStringLiteral("plik.txt") << QStringLiteral("plik.txt");
}

void TestImport::nieznaneZrodlo()
{
    QFETCH(QString, zrodlo);
    QFETCH(QString, blad);
    QTemporaryDir tmp;
    Zapisz(tmp.filePath(QStringLiteral("plik.txt")), "not notes");
    const TWynikImportu w = TImport::Czytaj(zrodlo.isEmpty() ? tmp.path() : tmp.filePath(zrodlo));
    QVERIFY(w.Notatki.isEmpty());
    // Exactly one error is expected, which also makes first() valid below.
    QCOMPARE(w.Bledy.size(), 1);
    QVERIFY2(w.Bledy.first().contains(blad), qPrintable(w.Bledy.first()));
}

// The importer is tested without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
