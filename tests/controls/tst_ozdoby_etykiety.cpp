#include "TOzdobyTekstu.h"
#include "VxLabel.h"

#include <QApplication>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Marks what a test gives it, and counts how often the label asks.
class TOzdobyTestowe final : public TOzdobyTekstu
{
public:
    bool Wszedzie = true;
    QList<TOzdoba> Dane;
    mutable int Pytania = 0;
    bool Dotyczy(QStringView) const override { return Wszedzie; }
    QList<TOzdoba> Ozdoby(QStringView) const override
    {
        ++Pytania;
        return Dane;
    }
};

QImage obraz(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A body-like label: wrapped, opaque, plain letters.
void przygotuj(TVxLabel &l, const QString &tekst)
{
    l.SetAutoSize(false);
    l.SetTypGradientuTla(ut_graf::tgBrak);
    l.SetKolorTla1(33023);
    l.SetPrzesTekstuX(3);
    l.SetPrzesTekstuY(0);
    l.SetWordWrap(true);
    l.setGeometry(0, 0, 160, 90);
    l.SetCaption(tekst);
}

int ileKoloru(const QImage &o, const QRect &r, const QColor &k)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += o.valid(x, y) && o.pixelColor(x, y) == k;
    return n;
}

} // namespace

// A label drawing its owner's marks over the caption: links, boxes, struck-through text.
class TstOzdobyEtykiety : public QObject
{
    Q_OBJECT
private slots:
    // The marked drawing lays the letters out exactly as the plain one: the body's measures,
    // taken of the plain text, stay true.
    void ukladJakZwykly_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("lines") << u"mleko\r\nchleb\r\n"_s;
        QTest::newRow("wrapped") << u"a line much longer than the label is wide, so that it wraps twice over"_s;
        QTest::newRow("tabs") << u"a\tb\t\tc"_s;
        QTest::newRow("mnemonics") << u"Tom && Jerry &x &"_s;
        QTest::newRow("Polish") << u"Zażółć gęślą jaźń"_s;
        QTest::newRow("cut at the bottom") << u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10"_s;
        QTest::newRow("empty") << QString();
    }
    void ukladJakZwykly()
    {
        QFETCH(QString, tekst);
        TVxLabel zwykla, oznaczona;
        przygotuj(zwykla, tekst);
        przygotuj(oznaczona, tekst);
        TOzdobyTestowe o;
        oznaczona.SetOzdoby(&o);
        QCOMPARE(obraz(oznaczona), obraz(zwykla));
        QVERIFY(o.Pytania > 0);
    }

    // A caption with nothing to mark never leaves the plain drawing.
    void zwyklyBezPytan()
    {
        TVxLabel l;
        przygotuj(l, u"mleko"_s);
        const QImage przed = obraz(l);
        TOzdobyTestowe o;
        o.Wszedzie = false;
        o.Dane = {{0, 5, TOzdobyTekstu::roOdnosnik}};
        l.SetOzdoby(&o);
        QCOMPARE(obraz(l), przed);
        QCOMPARE(o.Pytania, 0);
    }

    // Every letter is found where it is drawn.
    void znakW()
    {
        TVxLabel l;
        const QString t = u"[ ] a&&b\r\n\tzażółć a line that wraps at the label's width"_s;
        przygotuj(l, t);
        int znalezione = 0;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QRect r = l.ProstokatZnakow(i, 1);
            if (r.width() < 2 || t[i].isSpace())
                continue; // a break, a blank, or the "&" that only escapes the next one
            QCOMPARE(l.ZnakW(r.center()), i);
            ++znalezione;
        }
        QVERIFY(znalezione > 40);
        QCOMPARE(l.ZnakW(QPoint(159, 89)), -1);
        QCOMPARE(l.ZnakW(QPoint(1, 1)), -1); // the offset before the text
    }

    void odnosnikWKolorzeLinku()
    {
        TVxLabel l;
        przygotuj(l, u"see www.example.org now"_s);
        TOzdobyTestowe o;
        o.Dane = {{4, 15, TOzdobyTekstu::roOdnosnik}};
        l.SetOzdoby(&o);
        QPalette p = l.palette();
        const QColor link(0, 0, 238);
        p.setColor(QPalette::Link, link);
        l.setPalette(p);
        const QImage z = obraz(l);
        const QRect r = l.ProstokatZnakow(4, 15);
        QVERIFY(ileKoloru(z, r, link) > 20);
        QCOMPARE(ileKoloru(z, QRect(0, 0, r.left(), 90), link), 0);
        QCOMPARE(ileKoloru(z, QRect(r.right() + 1, 0, 160, 90), link), 0);
        // Underlined: a row under the letters in the link's colour most of its width.
        int najdluzszy = 0;
        for (int y = r.top(); y <= r.bottom() + 1; ++y)
            najdluzszy = qMax(najdluzszy, ileKoloru(z, QRect(r.left(), y, r.width(), 1), link));
        QVERIFY2(najdluzszy > r.width() * 8 / 10, qPrintable(QString::number(najdluzszy)));
    }

    // The box stands in the brackets' place: the brackets' letters are gone, a square outline
    // is there, ticked or not; the text after a ticked one is struck through.
    void pole()
    {
        const QString t = u"[x] mleko"_s;
        TVxLabel zwykla, pusta, zaznaczona;
        for (TVxLabel *l : {&zwykla, &pusta, &zaznaczona})
            przygotuj(*l, t);
        TOzdobyTestowe op, oz;
        op.Dane = {{0, 3, TOzdobyTekstu::roPole}};
        oz.Dane = {{0, 3, TOzdobyTekstu::roPoleZaznaczone}, {4, 5, TOzdobyTekstu::roSkreslenie}};
        pusta.SetOzdoby(&op);
        zaznaczona.SetOzdoby(&oz);
        const QImage z = obraz(zwykla), p = obraz(pusta), x = obraz(zaznaczona);
        const QRect box = zwykla.ProstokatZnakow(0, 3);
        const QRect reszta = zwykla.ProstokatZnakow(4, 5);
        QVERIFY(z.copy(box) != p.copy(box));
        QVERIFY(p.copy(box) != x.copy(box));
        QCOMPARE(p.copy(reszta), z.copy(reszta));
        QVERIFY(x.copy(reszta) != z.copy(reszta));
        // The square's outline in the letters' colour on both sides of the box.
        const QColor czarny(Qt::black);
        const int srodekY = box.center().y();
        QVERIFY(ileKoloru(p, QRect(box.left(), srodekY, box.width() / 2, 1), czarny) >= 1);
        QVERIFY(ileKoloru(p, QRect(box.center().x(), srodekY, box.width() / 2 + 1, 1), czarny) >= 1);
        QCOMPARE(ileKoloru(p, QRect(box.left() + box.width() / 2 - 1, srodekY, 2, 1), czarny), 0); // empty inside
    }
};

QTEST_MAIN(TstOzdobyEtykiety)
#include "tst_ozdoby_etykiety.moc"
