#pragma once

// What the fading and alarm tests share: a note opened on a folder of its own, virtual time
// moving with the wall clock, and scripts of steps run on that note.

#include "SrodowiskoNotatek.h"
#include "WyslijZdarzenie.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_AlarmSetForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

inline constexpr double msNaDzien = 24.0 * 60 * 60 * 1000;
// 26 January 2011, noon: the wall clock when a script starts.
inline constexpr double poczatek = 40569.5;
inline const TColor tloTytulu = 0x00C0C0C0;
inline const TColor tloAlarmu = 0x000000FF;

// The settings a script starts with, "Name=value" separated by spaces.
inline void ustaw(const QString &ustawienia)
{
    const QHash<QString, std::function<void(int)>> pola = {
        {"Aktywne", [](int v) { Konfig->AlphaBlend.Aktywne = v != 0; }},
        {"MaxWart", [](int v) { Konfig->AlphaBlend.MaxWart = quint8(v); }},
        {"MinWart", [](int v) { Konfig->AlphaBlend.MinWart = quint8(v); }},
        {"PlusSpeed", [](int v) { Konfig->AlphaBlend.PlusSpeed = quint8(v); }},
        {"MinusSpeed", [](int v) { Konfig->AlphaBlend.MinusSpeed = quint8(v); }},
        {"OpoznPlus", [](int v) { Konfig->AlphaBlend.OpoznPlus = quint32(v); }},
        {"OpoznMinus", [](int v) { Konfig->AlphaBlend.OpoznMinus = quint32(v); }},
        {"Dziala_StayOnTop", [](int v) { Konfig->AlphaBlend.Dziala_StayOnTop = v != 0; }},
        {"Dziala_Zlozony", [](int v) { Konfig->AlphaBlend.Dziala_Zlozony = v != 0; }},
        {"ZlozAuto", [](int v) { Konfig->SetZlozAuto(v != 0); }},
        {"ZlozAutoCzas", [](int v) { Konfig->SetZlozAutoCzas(quint32(v)); }},
        {"AlarmMig", [](int v) { Konfig->SetAlarmMig(v); }},
    };
    for (const QString &u : ustawienia.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList nw = u.split(u'=');
        QVERIFY2(nw.size() == 2 && pola.contains(nw[0]), qPrintable(u));
        pola[nw[0]](nw[1].toInt());
    }
}

// The alarm dialog, once it is shown: runs akcja on it.
inline void wDialogu(std::function<void(TAlarmSetForm *)> akcja)
{
    QTimer::singleShot(0, qApp, [akcja] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TAlarmSetForm *>(w); f && f->isVisible())
                return akcja(f);
        QFAIL("no alarm dialog is shown");
    });
}

class TTestZanikania : public QObject
{
    Q_OBJECT

protected:
    // A menu item; the menu is built when it is first asked for.
    QTemporaryDir FDir;
    QPointer<TNotatkaForm> nf;
    std::unique_ptr<QWidget> FNakladka;
    qint64 FStart = 0;

    // Virtual time and the wall clock move together, a millisecond at a time, so a timer
    // that ticks sees the wall clock of its own moment.
    void uplyw(qint64 ms)
    {
        for (qint64 i = 0; i < ms; ++i) {
            Zegar::UstawTeraz(poczatek + (ZegarTimerow::Teraz() + 1 - FStart) / msNaDzien);
            ZegarTimerow::Uplyw(1);
        }
    }

    void myszNa(QWidget *w)
    {
        QCursor::setPos(w->mapToGlobal(w->rect().center()));
        QCoreApplication::processEvents();
    }

    // Confirms the dialog with the box as given and the moment `sekundy` from now.
    void alarm(bool wlaczony, int sekundy)
    {
        const QDateTime chwila = Zegar::DoDateTime(Zegar::Teraz()).addSecs(sekundy);
        wDialogu([wlaczony, chwila](TAlarmSetForm *f) {
            f->cgbAktywny->SetChecked(wlaczony);
            f->mcData->setSelectedDate(chwila.date());
            f->dtpGodzina->setTime(chwila.time());
            f->bbOK->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
    }

    bool wygladAlarmu() const { return Uzytkownik::EtykietaTytulu(nf)->KolorTla1() == tloAlarmu; }

    // One step of a script; false after a failed check.
    void krok(const QString &k)
    {
        const QString r = k.mid(1);
        const int n = r.toInt();
        const std::map<QChar, bool> timery = {
            {u'P', Uzytkownik::Czasomierz(nf, u"TimerAlphaPokaz").Enabled()}, {u'p', Uzytkownik::KrokiPlus(nf)},
            {u'U', Uzytkownik::Czasomierz(nf, u"TimerAlphaUkryj").Enabled()}, {u'm', Uzytkownik::KrokiMinus(nf)},
            {u'Z', Uzytkownik::Czasomierz(nf, u"TimerZloz").Enabled()},       {u'a', Uzytkownik::Czasomierz(nf, u"TimerAlarm").Enabled()},
            {u'L', Uzytkownik::AlarmCzeka(nf)}};
        switch (k[0].unicode()) {
        case 'u': uplyw(n); break;
        case 'j': // the wall clock jumps n seconds; no time passes
            FStart -= n * 1000;
            Zegar::UstawTeraz(poczatek + (ZegarTimerow::Teraz() - FStart) / msNaDzien);
            break;
        case '=': QCOMPARE(nf->AlphaBlendValue(), n); break;
        case '~': // each value 50 ms after the one before
            for (const QString &v : r.split(u',')) {
                uplyw(50);
                QCOMPARE(nf->AlphaBlendValue(), v.toInt());
            }
            break;
        case 'n':
            myszNa(Uzytkownik::EtykietaTytulu(nf));
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Enter);
            break;
        case 'b': // from the title onto a title-bar button of the same note
            QCursor::setPos(Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").geometry().center()));
            QCoreApplication::processEvents();
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            break;
        case 'w':
            QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
            QCoreApplication::processEvents();
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            wyslij(nf, QEvent::Leave);
            break;
        case 'W': // away, unheard: a pop-up or a modal dialog holds the pointer
            QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
            break;
        case 'o': { // onto another window lying over the title
            FNakladka = std::make_unique<QWidget>();
            FNakladka->setGeometry(QRect(Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(QPoint(0, 0)), QSize(30, 10)));
            FNakladka->show();
            FNakladka->raise();
            myszNa(FNakladka.get());
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            break;
        }
        case 'M': { // the menu opened and left by Escape, or by picking "Tytuł -> do schowka"
            Uzytkownik::ZbudowaneMenu(nf);
            QMenu *m = Uzytkownik::MenuNotatki(nf);
            m->popup(QCursor::pos());
            QVERIFY(QTest::qWaitForWindowExposed(m));
            if (r == u"e")
                QTest::keyClick(m, Qt::Key_Escape);
            else
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Uzytkownik::PozycjaMenu(nf, QStringLiteral("Tytuł -> do schowka"))).center());
            QTRY_VERIFY(!m->isVisible());
            QCoreApplication::processEvents();
            break;
        }
        case 'e': Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s); break;
        case 'E': QCOMPARE(nf->EdycjaTytulu(), n != 0); break;
        case 'd': Uzytkownik::Opusc(nf); break;
        case 'l': nf->SetZablokowana(n != 0); break;
        case 't': nf->SetStayOnTop(n != 0); break;
        case 'c': nf->SetZlozona(n != 0); break;
        case 'z': QCOMPARE(nf->Zlozona(), n != 0); break;
        case 'r': nf->SetAutoRozmiar(true); break; // a layout change: a refresh
        case '?': QCOMPARE(timery.at(r[0]), r.mid(1) == u"1"); break;
        case 's': QCOMPARE(wygladAlarmu(), n != 0); break;
        case 'A':
            if (r == u"=") { // confirmed unchanged
                wDialogu([](TAlarmSetForm *f) { f->bbOK->click(); });
                Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
            } else if (r == u"c") {
                wDialogu([](TAlarmSetForm *f) { f->bbAnuluj->click(); });
                Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
            } else if (r == u"x") {
                alarm(false, 0);
            } else {
                alarm(true, n);
            }
            break;
        default: QFAIL(qPrintable(k));
        }
    }

    void uruchom(const QString &ustawienia, const QString &kroki)
    {
        ustaw(ustawienia);
        if (QTest::currentTestFailed())
            return;
        Zegar::UstawTeraz(poczatek);
        FStart = ZegarTimerow::Teraz();
        nf = TNotatkaForm::Otworz(FDir.filePath(QStringLiteral("0000.wk")));
        nf->show();
        for (const QString &k : kroki.split(u' ', Qt::SkipEmptyParts)) {
            krok(k);
            if (QTest::currentTestFailed())
                return qWarning("failed at step %s", qPrintable(k));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        SrodowiskoNotatek::Przygotuj(FDir.path());
    }
    void cleanupTestCase()
    {
        SrodowiskoNotatek::Sprzatnij();
    }
    void init()
    {
        Konfig->KopiujZ(TKonfig());
        Konfig->SetTytulKolorTla_1(tloTytulu);
        Konfig->SetAlarmTytulKolorTla_1(tloAlarmu);
    }
    void cleanup()
    {
        FNakladka.reset();
        delete nf.data();
        QFile::remove(FDir.filePath(QStringLiteral("0000.wk")));
        QFile::remove(FDir.filePath(QStringLiteral("0000.wkt")));
        Zegar::UstawTeraz(std::nullopt);
    }
};
