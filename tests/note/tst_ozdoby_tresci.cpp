#include "TestNotatek.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>

namespace {

// Every scheme a hostile body could name, each caught here instead of opened.
const QStringList cSchematy = {u"http"_s, u"https"_s, u"mailto"_s, u"file"_s, u"javascript"_s, u"ftp"_s, u"data"_s, u"smb"_s};

QString plikTresci(const QString &plik)
{
    return QString::fromUtf8(czytajPlik(PlikTresci(plik)).mid(3));
}

} // namespace

// Checklists and links in a note's body as the user meets them: a click on a box ticks it and
// saves, a click on a link opens it in the desktop's handler and nothing else ever opens, a
// drag that starts on a link moves the note, "Lista kontrolna" turns lines into items and back.
class TstOzdobyTresci final : public TTestNotatek
{
    Q_OBJECT

    // A note whose files another computer wrote, with this body, opened and shown; nothing
    // opened so far.
    TNotatkaForm *otworzZTresca(const QString &tresc, QString *plik = nullptr)
    {
        const QString p = nowyPlik();
        zapiszNotatke(p, userData(QString()));
        zapiszPlik(PlikTresci(p), bom + tresc.toUtf8());
        if (plik)
            *plik = p;
        Otwarte.clear();
        return otworz(p);
    }

public:
    TstOzdobyTresci()
    {
        for (const QString &s : cSchematy)
            QDesktopServices::setUrlHandler(s, this, "otworzAdres");
    }
    ~TstOzdobyTresci() override
    {
        for (const QString &s : cSchematy)
            QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> Otwarte;

public slots:
    void otworzAdres(const QUrl &u) { Otwarte << u; }

private slots:
    void odhaczenie_data()
    {
        QTest::addColumn<int>("znak");       // clicked at the middle of this character and the next two
        QTest::addColumn<QString>("wynik"); // the body file's text after the click
        const QString t = u"[ ] mleko\r\n[x] chleb\r\nmasło [ ] \r\n"_s;
        QTest::newRow("open box") << 0 << u"[x] mleko\r\n[x] chleb\r\nmasło [ ] \r\n"_s;
        QTest::newRow("done box") << 11 << u"[ ] mleko\r\n[ ] chleb\r\nmasło [ ] \r\n"_s;
        QTest::newRow("an item's text") << 5 << t;
        QTest::newRow("brackets inside a line") << 28 << t;
    }
    void odhaczenie()
    {
        QFETCH(int, znak);
        QFETCH(QString, wynik);
        QString plik;
        TNotatkaForm *nf = otworzZTresca(u"[ ] mleko\r\n[x] chleb\r\nmasło [ ] \r\n"_s, &plik);
        const QRect r = Uzytkownik::ZnakiTresci(nf, znak, 3);
        QVERIFY(!r.isEmpty());
        Uzytkownik::KliknijTresc(nf, r.center());
        QCOMPARE(plikTresci(plik), wynik);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), wynik);
        QVERIFY(!nf->EdycjaTresci());
        QVERIFY(Otwarte.isEmpty());
    }

    // A box double-clicked ticks once and opens no editor.
    void dwuklikNaPolu()
    {
        QString plik;
        TNotatkaForm *nf = otworzZTresca(u"[ ] mleko\r\n"_s, &plik);
        const QPoint p = Uzytkownik::ZnakiTresci(nf, 0, 3).center();
        Uzytkownik::KliknijTresc(nf, p);
        QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton, {}, p);
        QVERIFY(!nf->EdycjaTresci());
        QCOMPARE(plikTresci(plik), u"[x] mleko\r\n"_s);
    }

    // Each character of the body clicked in turn: only the addresses found open, only in
    // their own scheme.
    void odnosniki_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QStringList>("otwarte");
        QTest::newRow("web and mail") << u"www.example.org and mailto:jan@example.org."_s
                                      << QStringList{u"http://www.example.org"_s, u"mailto:jan@example.org"_s};
        QTest::newRow("file") << u"file:///etc/passwd"_s << QStringList{};
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << QStringList{};
        QTest::newRow("a line break trick") << u"http://x\r\nfile:///etc/passwd"_s << QStringList{u"http://x"_s};
        QTest::newRow("www with a user") << u"www.bank.pl@evil.example"_s << QStringList{};
        QTest::newRow("other schemes") << u"ftp://host/x smb://host/y data:text/html,x"_s << QStringList{};
    }
    void odnosniki()
    {
        QFETCH(QString, tresc);
        QFETCH(QStringList, otwarte);
        TNotatkaForm *nf = otworzZTresca(tresc + u"\r\n"_s);
        QStringList wszystkie;
        for (qsizetype i = 0; i < tresc.size(); ++i) {
            const QRect r = Uzytkownik::ZnakiTresci(nf, i, 1);
            if (r.width() < 2)
                continue;
            Uzytkownik::KliknijTresc(nf, r.center());
            for (const QUrl &u : std::as_const(Otwarte))
                if (!wszystkie.contains(u.toString()))
                    wszystkie << u.toString();
            Otwarte.clear();
        }
        QCOMPARE(wszystkie, otwarte);
        QVERIFY(!nf->EdycjaTresci());
    }

    // Pressed on a link, the note follows the hand; only a press that stays within the drag
    // threshold is a click on the link.
    void przeciaganieZOdnosnika_data()
    {
        QTest::addColumn<QPoint>("ruch");
        QTest::addColumn<bool>("otwarty");
        QTest::newRow("drag") << QPoint(40, 25) << false;
        QTest::newRow("a tremble") << QPoint(1, 0) << true;
    }
    void przeciaganieZOdnosnika()
    {
        QFETCH(QPoint, ruch);
        QFETCH(bool, otwarty);
        TNotatkaForm *nf = otworzZTresca(u"http://example.org/a\r\n"_s);
        TVxLabel *l = Uzytkownik::EtykietaTresci(nf);
        const QPoint p = Uzytkownik::ZnakiTresci(nf, 5, 1).center();
        const QPoint start = l->mapToGlobal(p);
        const QPoint przed = nf->pos();
        QCursor::setPos(start);
        QTest::mousePress(l, Qt::LeftButton, {}, p);
        QCursor::setPos(start + ruch);
        QTest::mouseEvent(QTest::MouseMove, l, Qt::NoButton, {}, p);
        QTest::mouseRelease(l, Qt::LeftButton, {}, p);
        QCOMPARE(nf->pos(), przed + ruch);
        QCOMPARE(Otwarte.size(), otwarty ? 1 : 0);
    }

    // The pointing hand over a link and a box, the label's own cursor elsewhere.
    void kursor()
    {
        TNotatkaForm *nf = otworzZTresca(u"[ ] see www.example.org\r\n"_s);
        TVxLabel *l = Uzytkownik::EtykietaTresci(nf);
        const auto nad = [&](int znak) {
            QTest::mouseMove(l, Uzytkownik::ZnakiTresci(nf, znak, 1).center());
            return l->testAttribute(Qt::WA_SetCursor) && l->cursor().shape() == Qt::PointingHandCursor;
        };
        QVERIFY(nad(10));
        QVERIFY(!nad(5));
        QVERIFY(nad(1));
    }

    // A body with no box and no link looks exactly as before there were any.
    void zwyklaTrescBezZmian_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::newRow("lines") << u"mleko\r\nchleb\r\n"_s;
        QTest::newRow("brackets elsewhere") << u"a [ ] b\r\n[ ]c\r\n"_s;
        QTest::newRow("almost an address") << u"http:/x www mailto\r\n"_s;
    }
    void zwyklaTrescBezZmian()
    {
        QFETCH(QString, tresc);
        TNotatkaForm *nf = otworzZTresca(tresc);
        const QImage ozdobna = Uzytkownik::ObrazTresci(nf);
        Uzytkownik::EtykietaTresci(nf)->SetOzdoby(nullptr);
        QCOMPARE(ozdobna, Uzytkownik::ObrazTresci(nf));
    }

    // From the note's menu, the whole body; saved as an edit's end saves it.
    void listaZMenu()
    {
        QString plik;
        TNotatkaForm *nf = otworzZTresca(u"mleko\r\n\r\n[x] chleb\r\n"_s, &plik);
        Uzytkownik::WybierzZMenu(nf, u"Lista kontrolna"_s);
        QCOMPARE(plikTresci(plik), u"[ ] mleko\r\n\r\n[x] chleb\r\n"_s);
        Uzytkownik::WybierzZMenu(nf, u"Lista kontrolna"_s);
        QCOMPARE(plikTresci(plik), u"mleko\r\n\r\nchleb\r\n"_s);
    }

    // While editing, the body editor's own menu turns the selected lines, in one undo step.
    void listaWEdytorze()
    {
        QString plik;
        TNotatkaForm *nf = otworzZTresca(u"mleko\r\nchleb\r\nmasło\r\n"_s, &plik);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        QPlainTextEdit *m = Uzytkownik::EdytorTresci(nf);
        QVERIFY(m && nf->EdycjaTresci());
        QTextCursor c = m->textCursor();
        c.setPosition(8);
        c.setPosition(14, QTextCursor::KeepAnchor); // "hleb" and the start of "masło"
        m->setTextCursor(c);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), m->viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(m->viewport(), &e);
        auto *menu = nf->findChild<QMenu *>(u"MenuTresci"_s);
        QVERIFY(menu);
        QAction *lista = menu->actions().constLast();
        QCOMPARE(BezSkrotu(lista->text()), u"Lista kontrolna"_s);
        lista->trigger();
        menu->close();
        QCOMPARE(m->toPlainText(), u"mleko\n[ ] chleb\n[ ] masło\n"_s);
        m->undo();
        QCOMPARE(m->toPlainText(), u"mleko\nchleb\nmasło\n"_s);
        m->redo();
        QTest::keyClick(m, Qt::Key_Escape);
        QVERIFY(!nf->EdycjaTresci());
        QCOMPARE(plikTresci(plik), u"mleko\r\n[ ] chleb\r\n[ ] masło\r\n"_s);
    }
};

QTEST_MAIN(TstOzdobyTresci)
#include "tst_ozdoby_tresci.moc"
