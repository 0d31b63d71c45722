// A note whose body file cannot be written: what its box says, and how often it comes.
#include "TestNotatek.h"

class TstNoteBledyZapisu final : public TTestNotatek
{
    Q_OBJECT

    // Types into the body and leaves the note, a save point; the box it brings, if any.
    QString zmienIOpusc(TNotatkaForm *nf, const QString &tekst)
    {
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        pisz(Uzytkownik::EdytorTresci(nf), tekst);
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        Uzytkownik::Opusc(nf);
        QCoreApplication::processEvents();
        return komunikat;
    }

private slots:
    // The box names the note by its title, then its file, then the reason as a sentence. It
    // comes once while the saves keep failing, each save point trying again, and once more
    // only for a failure after a save that went through.
    void bladPokazanyRazDoUdanegoZapisu()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Zakupy"));
        const QString tresc = PlikTresci(nazwa);
        // A folder where the body file should be: the file cannot be replaced.
        QVERIFY(QFile::remove(tresc));
        QVERIFY(QDir().mkdir(tresc));
        const auto sprzataj = qScopeGuard([tresc] { QDir().rmdir(tresc); });

        // Typing saves behind the user without a box.
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        pisz(Uzytkownik::EdytorTresci(nf), QStringLiteral("chleb"));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        ZegarTimerow::Uplyw(2000);
        QCoreApplication::processEvents();
        QCOMPARE(komunikat, QString());
        odpowiedzKomunikatowi(komunikat);
        Uzytkownik::Opusc(nf);
        QCoreApplication::processEvents();
        QCOMPARE(komunikat, QStringLiteral("Nie można zapisać wiszki \"Zakupy\" do pliku \"%1\".\nW miejscu pliku jest folder.")
                                .arg(tresc));

        QCOMPARE(zmienIOpusc(nf, QStringLiteral(", masło")), QString());
        QCOMPARE(zmienIOpusc(nf, QStringLiteral(", ser")), QString());
        // A close held back by the failure says why.
        odpowiedzKomunikatowi(komunikat = QString());
        QVERIFY(!nf->close());
        QVERIFY(komunikat.startsWith(QStringLiteral("Nie można zapisać wiszki \"Zakupy\"")));

        // The next save point, with nothing new typed, writes all that was kept.
        QVERIFY(QDir().rmdir(tresc));
        odpowiedzKomunikatowi(komunikat = QString());
        Uzytkownik::Opusc(nf);
        QCoreApplication::processEvents();
        QCOMPARE(komunikat, QString());
        QCOMPARE(czytajPlik(tresc), bom + QStringLiteral("chleb, masło, serTreść\r\n").toUtf8());

        QVERIFY(QFile::remove(tresc));
        QVERIFY(QDir().mkdir(tresc));
        QVERIFY(zmienIOpusc(nf, QStringLiteral("!")).startsWith(QStringLiteral("Nie można zapisać wiszki \"Zakupy\"")));
        QCOMPARE(zmienIOpusc(nf, QStringLiteral("!")), QString());
    }

    // A note without a title is named by its file alone.
    void bladBezTytulu()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QString());
        const QString tresc = PlikTresci(nazwa);
        QVERIFY(QFile::remove(tresc));
        QVERIFY(QDir().mkdir(tresc));
        const auto sprzataj = qScopeGuard([tresc] { QDir().rmdir(tresc); });
        QCOMPARE(zmienIOpusc(nf, QStringLiteral("x")),
                 QStringLiteral("Nie można zapisać wiszki do pliku \"%1\".\nW miejscu pliku jest folder.").arg(tresc));
    }
};

QTEST_MAIN(TstNoteBledyZapisu)
#include "tst_note_bledy_zapisu.moc"
