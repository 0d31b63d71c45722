// Each control of the settings dialog and its one setting, and the spelling languages it
// lists.

#include "TestKonfigFormy.h"

// Loads small settings files into Konfig, opens the settings dialog on them and checks which
// values the controls show and change. QtTest runs the first test once for each row of its table,
// and a row names one control, the setting behind it, and the value before and after the edit.
// Konfig has to be read before the dialog opens, because the controls are expected to show what
// the file held. The edits are compared while the dialog is still open, so they must count before
// OK is pressed. The second test covers the list of spelling languages and what OK writes for it.
class TstKonfigFormKontrolki final : public TTestKonfigForm
{
    Q_OBJECT

private slots:
    // Each control edits its own setting and no other, both ways: it shows the setting as the
    // file gave it, and what the user changes in it goes into that setting alone.
    void kontrolkaIUstawienie_data()
    {
        QTest::addColumn<QString>("kontrolka");
        // A slash means nesting: AlphaBlend/MaxWart is the element MaxWart inside AlphaBlend. With
        // Konfig/ in front, the same text is the key in the map of settings.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wczytana");
        // Has to differ from wczytana, or a control that ignores the edit would pass.
        QTest::addColumn<QString>("nowa");
        // What else the file holds: the number box of automatic collapsing takes typing only
        // while collapsing is on.
        QTest::addColumn<QString>("reszta");
        const QString zielony = QString::number(Kolor::clGreen);
        // The test picks the new colour by the name Niebieski and not from nowa, so each colour
        // row has to expect this value.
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
        // The loop nests from the outside in: every pass replaces %1 with an element that holds a
        // fresh %1. For AlphaBlend/MaxWart this leaves MaxWart inside AlphaBlend, with the last %1
        // waiting for the value 7.
        QString xml = QStringLiteral("%1");
        for (const QString &element : pole.split(QLatin1Char('/')))
            xml = xml.arg(QStringLiteral("<%1>%2</%1>").arg(element, QStringLiteral("%1")));
        const QString wejscie = FDir->filePath(QStringLiteral("wejscie.xml"));
        QVERIFY(zapiszPlik(wejscie, utf16(QStringLiteral("<Konfig>%1%2</Konfig>").arg(xml.arg(wczytana), reszta))));
        Konfig->Czytaj(wejscie);
        const QString stan = FDir->filePath(QStringLiteral("stan.xml"));
        QMap<QString, QString> oczekiwane = wartosciKonfigu(stan);
        // Shows that the file was taken in before the dialog is tried. A missing key gives an
        // empty string here, so the row with an empty wczytana passes with or without its element.
        QCOMPARE(oczekiwane.value(QStringLiteral("Konfig/") + pole), wczytana);

        TKonfigForm *f = otworz();
        // Found by object name, so renaming a widget in the form breaks its row.
        QWidget *w = f->findChild<QWidget *>(kontrolka);
        QVERIFY(w);
        // Asked before QComboBox because a colour box offers the combo box's interface too, but
        // its value is read through Selected() as a number.
        if (auto *cb = qobject_cast<TColorBox *>(w)) {
            QCOMPARE(cb->Selected(), wczytana.toInt());
            wybierzKolor(cb, QStringLiteral("Niebieski"));
        } else if (auto *co = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(co->currentData().toString(), wczytana);
            const int i = co->findData(nowa);
            QVERIFY(i >= 0);
            co->setCurrentIndex(i);
            // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made
            // by the user.
            emit co->activated(i);
        } else if (auto *se = qobject_cast<TSpinEdit *>(w)) {
            QCOMPARE(se->text(), wczytana);
            se->setFocus();
            // The typed 9 must replace the 7; without the selection it would be added beside it.
            se->selectAll();
            QTest::keyClicks(se, nowa);
        } else if (auto *cg = qobject_cast<TVxCheckGroupBox *>(w)) {
            QCOMPARE(cg->Checked(), wczytana == QLatin1String("T"));
            QTest::mouseClick(cg->CheckBox(), Qt::LeftButton, {}, QPoint(5, 10));
        } else {
            auto *c = qobject_cast<QCheckBox *>(w);
            QVERIFY(c);
            QCOMPARE(c->isChecked(), wczytana == QLatin1String("T"));
            // Without a position QTest clicks the widget's centre, which can miss the clickable
            // part of a check box wider than its text.
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
        }
        // Only this one entry of the earlier map changes. Comparing the whole maps then also
        // catches an edit that spills into another setting.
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
        // findData() gives -1 for a missing entry, so this demands that the language is listed and
        // is not the first entry.
        QVERIFY(f->cbJezykPisowni->findData(TSlownikTestowy::Jezyk) > 0);
        QCOMPARE(f->cbJezykPisowni->currentData().toString(), QStringLiteral("zz_ZZ"));
        QVERIFY(f->cbSprawdzajPisownie->isEnabled());
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        // OK is pressed without touching the list, so the unlisted language must survive the
        // dialog and reach the file.
        QCOMPARE(wartosc(plikUstawien(), QStringLiteral("Konfig"), QStringLiteral("JezykPisowni")), QStringLiteral("zz_ZZ"));
    }
};

QTEST_MAIN(TstKonfigFormKontrolki)
#include "tst_konfigform_kontrolki.moc"
