/*
 * Runs the checklist and link helpers on plain strings, with no note or window. Qt Test runs a
 * slot such as zamien once per row of the slot named with _data, so a new case is usually just a
 * new row. The checklist slots pass the edits from Zamien or Przelacz through Zastosuj and compare
 * the finished text, so a wrong edit and a wrong application both show. The link slots compare
 * what Znajdz cuts out of the text with the address it would open, and obce also asks Adres about
 * the text as a whole.
 */
#include "TListaKontrolna.h"
#include "TOdnosniki.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The checklist's line transformations and the links found in a body, with what may be opened.
class TstListaOdnosniki : public QObject
{
    Q_OBJECT
private slots:
    // Positions od and do_ count UTF-16 units, and CR LF counts as two. In zakupy "mleko" starts
    // at 0, "chleb" at 7 and "masło" at 14, and the whole is 21 long, which is how the ranges in
    // the rows below are to be read.
    void zamien_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<QString>("wynik");
        const QString zakupy = u"mleko\r\nchleb\r\nmasło\r\n"_s;
        QTest::newRow("the whole body into items") << zakupy << 0 << int(zakupy.size())
                                                   << u"[ ] mleko\r\n[ ] chleb\r\n[ ] masło\r\n"_s;
        // Each line is 4 characters of marker, 5 of word and 2 of break, so 22 covers both.
        // Markers come off only when the non-blank lines in the range are all items already.
        QTest::newRow("all items back, done ones too")
            << u"[ ] mleko\r\n[x] chleb\r\n"_s << 0 << 22 << u"mleko\r\nchleb\r\n"_s;
        // One line without a marker is enough to turn the change towards items; the line that is
        // already done keeps its tick and gets no second marker.
        QTest::newRow("mixed: the rest become items, ticks stay")
            << u"[x] mleko\r\nchleb\r\n"_s << 0 << 18 << u"[x] mleko\r\n[ ] chleb\r\n"_s;
        QTest::newRow("empty and blank lines stay") << u"a\r\n\r\n  \r\nb"_s << 0 << 10 << u"[ ] a\r\n\r\n  \r\n[ ] b"_s;
        QTest::newRow("only blank lines: nothing") << u"\r\n \r\n"_s << 0 << 5 << u"\r\n \r\n"_s;
        // Positions 8 to 10 lie within "chleb", which runs from 7 to 12: a line touched in part is
        // changed as a whole, with the marker at its start.
        QTest::newRow("selection inside the second line") << zakupy << 8 << 10 << u"mleko\r\n[ ] chleb\r\nmasło\r\n"_s;
        QTest::newRow("selection over two lines") << zakupy << 3 << 9 << u"[ ] mleko\r\n[ ] chleb\r\nmasło\r\n"_s;
        // The end, 7, is the start of "chleb". A selection made down to a line's start shows
        // nothing of that line as selected, so it stays as it was.
        QTest::newRow("selection ending at a line's start leaves it out")
            << zakupy << 0 << 7 << u"[ ] mleko\r\nchleb\r\nmasło\r\n"_s;
        QTest::newRow("selection backwards") << zakupy << 9 << 3 << u"[ ] mleko\r\n[ ] chleb\r\nmasło\r\n"_s;
        // An empty range at 14 is also the start of a line, yet here the line is taken: leaving
        // out the last line applies only to a range that has some length.
        QTest::newRow("the cursor alone: its line") << zakupy << 14 << 14 << u"mleko\r\nchleb\r\n[ ] masło\r\n"_s;
        QTest::newRow("selected items back, others kept")
            << u"[ ] a\r\n[ ] b\r\n[ ] c"_s << 7 << 8 << u"[ ] a\r\nb\r\n[ ] c"_s;
        // The breaks stay of the kind they were; the change inserts markers and does not normalize
        // line ends.
        QTest::newRow("LF and lone CR breaks") << u"a\nb\rc"_s << 0 << 5 << u"[ ] a\n[ ] b\r[ ] c"_s;
        QTest::newRow("a marker without its space is no item") << u"[ ]a"_s << 0 << 4 << u"[ ] [ ]a"_s;
        QTest::newRow("capital X is no item") << u"[X] a"_s << 0 << 5 << u"[ ] [X] a"_s;
        QTest::newRow("empty body") << QString() << 0 << 0 << QString();
    }
    // Zamien only works out the edits and Zastosuj makes them. The range goes in as the row gives
    // it, so the backwards row has its ends put in order by Zamien, not by the test.
    void zamien()
    {
        QFETCH(QString, tekst);
        QFETCH(int, od);
        QFETCH(int, do_);
        QFETCH(QString, wynik);
        QCOMPARE(TListaKontrolna::Zastosuj(tekst, TListaKontrolna::Zamien(tekst, od, do_)), wynik);
    }

    // The position is the start of a line. In the first row "a" and its break take 0 to 2, so the
    // item starts at 3. A marker further along the line, as in "a [ ] b", makes no item, and a
    // position past the end gives no edit.
    void przelacz_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("poczatek");
        QTest::addColumn<QString>("wynik"); // empty: no item there
        QTest::newRow("open to done") << u"a\r\n[ ] b\r\n"_s << 3 << u"a\r\n[x] b\r\n"_s;
        QTest::newRow("done to open") << u"[x] a"_s << 0 << u"[ ] a"_s;
        QTest::newRow("no item") << u"a [ ] b"_s << 0 << QString();
        QTest::newRow("past the end") << u"[ ] a"_s << 9 << QString();
    }
    void przelacz()
    {
        QFETCH(QString, tekst);
        QFETCH(int, poczatek);
        QFETCH(QString, wynik);
        const auto z = TListaKontrolna::Przelacz(tekst, poczatek);
        // Przelacz gives at most one edit. An empty string can stand for no edit, because a
        // toggled item still has its marker and so never comes out empty.
        QCOMPARE(z ? TListaKontrolna::Zastosuj(tekst, {*z}) : QString(), wynik);
    }

    void znajdz_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("odnosniki"); // the text of each link
        QTest::addColumn<QStringList>("adresy");    // what each opens, encoded
        QTest::newRow("plain") << u"see https://example.org/a?b=1#c now"_s << QStringList{u"https://example.org/a?b=1#c"_s}
                               << QStringList{u"https://example.org/a?b=1#c"_s};
        QTest::newRow("sentence punctuation") << u"Go to http://example.org/x. Or http://a.pl, then!"_s
                                              << QStringList{u"http://example.org/x"_s, u"http://a.pl"_s}
                                              << QStringList{u"http://example.org/x"_s, u"http://a.pl"_s};
        QTest::newRow("in parentheses") << u"(see www.example.org/a)"_s << QStringList{u"www.example.org/a"_s}
                                        << QStringList{u"http://www.example.org/a"_s};
        // A closing parenthesis belongs to the link when the link has the opening one; in the row
        // above, the opening one stands before the link, so the closing one is dropped. The full
        // stop goes in both kinds of sentence.
        QTest::newRow("parentheses of its own") << u"https://pl.wikipedia.org/wiki/Kraków_(ujednoznacznienie)."_s
                                                << QStringList{u"https://pl.wikipedia.org/wiki/Kraków_(ujednoznacznienie)"_s}
                                                << QStringList{u"https://pl.wikipedia.org/wiki/Krak%C3%B3w_(ujednoznacznienie)"_s};
        QTest::newRow("Polish letters in the path") << u"http://example.org/zażółć?gęślą=jaźń"_s
                                                    << QStringList{u"http://example.org/zażółć?gęślą=jaźń"_s}
                                                    << QStringList{u"http://example.org/za%C5%BC%C3%B3%C5%82%C4%87?g%C4%99%C5%9Bl%C4%85=ja%C5%BA%C5%84"_s};
        QTest::newRow("IDN host") << u"www.żółw.pl"_s << QStringList{u"www.żółw.pl"_s}
                                  << QStringList{u"http://www.xn--w-uga1v8h.pl"_s};
        QTest::newRow("mail") << u"write to mailto:jan@example.org;"_s << QStringList{u"mailto:jan@example.org"_s}
                              << QStringList{u"mailto:jan@example.org"_s};
        QTest::newRow("capitals") << u"HTTP://EXAMPLE.ORG"_s << QStringList{u"HTTP://EXAMPLE.ORG"_s}
                                  << QStringList{u"http://example.org"_s};
        QTest::newRow("two lines") << u"http://a.pl\r\nwww.b.pl"_s << QStringList{u"http://a.pl"_s, u"www.b.pl"_s}
                                   << QStringList{u"http://a.pl"_s, u"http://www.b.pl"_s};
        // A prefix counts only at the start of a word: here a letter, an @ and a dot stand before
        // it, and no link is found.
        QTest::newRow("inside a word") << u"xhttp://a.pl jan@www.a.pl a.www.b.pl"_s << QStringList{} << QStringList{};
        QTest::newRow("prefix alone") << u"http:// www. mailto:"_s << QStringList{} << QStringList{};
        QTest::newRow("no address") << u"[ ] milk"_s << QStringList{} << QStringList{};
    }
    void znajdz()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, odnosniki);
        QFETCH(QStringList, adresy);
        QStringList t, a;
        for (const TOdnosniki::TOdnosnik &o : TOdnosniki::Znajdz(tekst)) {
            t << tekst.mid(o.Od, o.Ile);
            // An encoded address is plain ASCII, so reading it as Latin-1 loses nothing.
            a << QString::fromLatin1(o.Adres.toEncoded());
        }
        QCOMPARE(t, odnosniki);
        QCOMPARE(a, adresy);
    }

    // What another computer's text may try: nothing but its own http, https or mail address opens.
    void obce_data()
    {
        // Znajdz may find a good address within a longer text, while Adres judges the text as a
        // whole. So a row can list a link and still have calosc false, as where a line break or a
        // backslash ends the link early.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("adresy"); // what the links found open
        QTest::addColumn<bool>("calosc");        // the rule opens the whole text
        QTest::newRow("file") << u"file:///etc/passwd"_s << QStringList{} << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << QStringList{} << false;
        QTest::newRow("javascript hiding an address") << u"javascript:alert(1)//http://x.pl"_s << QStringList{} << false;
        QTest::newRow("an address, then a line break and a file")
            << u"http://x\nfile:///etc/passwd"_s << QStringList{u"http://x"_s} << false;
        QTest::newRow("encoded line break stays in the path")
            << u"http://x/%0Afile"_s << QStringList{u"http://x/%0Afile"_s} << true;
        // What stands before the @ is a user name, and the host is what follows it. The reader
        // would take the first part for the host, so such text gives no link at all, rather than a
        // shortened one.
        QTest::newRow("www with a user") << u"www.bank.pl@evil.example"_s << QStringList{} << false;
        QTest::newRow("http with a user") << u"http://bank.pl@evil.example/"_s << QStringList{} << false;
        QTest::newRow("other schemes") << u"smb://host/share ftp://host/x"_s << QStringList{} << false;
        QTest::newRow("backslash") << u"http://evil.example\\@good.pl"_s << QStringList{u"http://evil.example"_s} << false;
        QTest::newRow("right-to-left override") << u"http://a.pl\u202Egp.live"_s << QStringList{u"http://a.pl"_s} << false;
        QTest::newRow("no host") << u"http:///etc/passwd https://:80/"_s << QStringList{} << false;
        QTest::newRow("a plain address") << u"https://a.pl/"_s << QStringList{u"https://a.pl/"_s} << true;
    }
    void obce()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, adresy);
        QFETCH(bool, calosc);
        QStringList a;
        for (const TOdnosniki::TOdnosnik &o : TOdnosniki::Znajdz(tekst))
            a << QString::fromLatin1(o.Adres.toEncoded());
        QCOMPARE(a, adresy);
        // An empty address is how Adres says no.
        QCOMPARE(!TOdnosniki::Adres(tekst).isEmpty(), calosc);
    }
};

QTEST_GUILESS_MAIN(TstListaOdnosniki)
#include "tst_lista_odnosniki.moc"
