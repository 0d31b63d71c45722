// A note's body read from its side file and written back: what decodes whole, what could
// lose bytes if saved again, and the line breaks a body keeps.
#include "TTekstTresci.h"

#include <QtTest>

class TstTekstTresci final : public QObject
{
    Q_OBJECT

private slots:
    void zPliku_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<bool>("caly");
        QTest::newRow("utf8-with-mark") << QByteArray("\xEF\xBB\xBFz\xC5\xBC\r\nb\r\n") << u"zż\r\nb\r\n"_qs << true;
        QTest::newRow("code-page-without-mark") << QByteArray("\xBF\xF3\xB3\xE6") << u"żółć\r\n"_qs << true;
        QTest::newRow("utf8-without-mark") << QByteArray("\xC5\xBC") << u"ĹĽ\r\n"_qs << false;
        QTest::newRow("utf16-with-mark") << QByteArray("\xFF\xFEz\0\n\0", 6) << u"z\r\n"_qs << true;
        QTest::newRow("bad-utf8-after-mark") << QByteArray("\xEF\xBB\xBF\xFFz") << u"\uFFFDz\r\n"_qs << false;
        // Cut while it was written: the last character is not whole.
        QTest::newRow("utf8-cut-inside-a-character") << QByteArray("\xEF\xBB\xBFz\xC5") << u"z\uFFFD\r\n"_qs << false;
        QTest::newRow("utf16-cut-inside-a-unit") << QByteArray("\xFF\xFEz\0a", 5) << u"z\uFFFD\r\n"_qs << false;
        QTest::newRow("lone-cr-and-lf") << QByteArray("a\rb\nc") << u"a\r\nb\r\nc\r\n"_qs << true;
        QTest::newRow("empty") << QByteArray() << QString() << true;
    }
    void zPliku()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, tresc);
        QFETCH(bool, caly);
        QString przeczytana;
        QCOMPARE(TTekstTresci::ZPliku(bajty, przeczytana), caly);
        QCOMPARE(przeczytana, tresc);
    }

    void doPliku()
    {
        QCOMPARE(TTekstTresci::DoPliku(u"zż\r\nb\r\n"_qs), QByteArray("\xEF\xBB\xBFz\xC5\xBC\r\nb\r\n"));
        QCOMPARE(TTekstTresci::DoPliku(u"a\nb"_qs), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"));
        QCOMPARE(TTekstTresci::DoPliku(QString()), QByteArray("\xEF\xBB\xBF"));
    }
};

QTEST_GUILESS_MAIN(TstTekstTresci)
#include "tst_tekst_tresci.moc"
