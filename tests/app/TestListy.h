#pragma once

// What the open notes list's tests share: note files as another computer leaves them, the
// program started again on the same folder, and the list as the user sees it; the rest as
// the main form's tests have it.

#include "ProgramTestowy.h"
#include "TColor.h"
#include "TSzukanie.h"
#include "TestAplikacji.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "Zegar.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace Qt::StringLiterals;

// A note's pair of files as another computer leaves them: its title, body and flags.
inline void ZapiszNotatke(const Folder &folder, const QString &nazwa, const QString &tytul, const QString &tresc,
                   const QString &userData = {})
{
    const QString xml = u"<Wiszka><FormPos><Top>120</Top><Left>140</Left></FormPos><Comp><lTytul><Caption>"_s
                        + tytul + u"</Caption></lTytul></Comp><UserData>"_s + userData + u"</UserData></Wiszka>"_s;
    QByteArray wk("\xFF\xFE");
    wk.append(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    folder.Utworz(nazwa, wk);
    folder.Utworz(nazwa + u't', "\xEF\xBB\xBF" + QString(tresc).replace(u"\n"_s, u"\r\n"_s).toUtf8());
}

inline bool MaUkryta(const QString &plik)
{
    TvxXML xml;
    const TvxXMLNode *w = xml.LoadFromFile(plik) ? std::as_const(xml).NodeByName(u"Wiszka"_s) : nullptr;
    const TvxXMLNode *ud = w ? w->NodeByName(u"UserData"_s) : nullptr;
    return ud && ud->NodeByName(u"Ukryta"_s);
}

// The program started again on the same folder, once the closed notes have gone.
inline TMainForm &Ponownie(Program &p)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return p.Start();
}

inline TNotatkaForm *OTytule(const QString &tytul)
{
    for (TNotatkaForm *nf : Notatki())
        if (Uzytkownik::TytulPokazany(nf) == tytul)
            return nf;
    return nullptr;
}

// The open notes list as the user sees it.
class Lista final
{
public:
    explicit Lista(TMainForm &mf)
    {
        mf.Lista1->trigger();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"ListaForm"_s)
                FOkno = w;
        QVERIFY(FOkno && FOkno->isVisible());
        FSzukaj = FOkno->findChild<QLineEdit *>(u"eSzukaj"_s);
        FWiszki = FOkno->findChild<QTreeView *>(u"tvWiszki"_s);
        FStan = FOkno->findChild<QLabel *>(u"lStan"_s);
        QVERIFY(FSzukaj && FWiszki && FStan);
        QTRY_VERIFY(FOkno->isActiveWindow());
        QVERIFY(FSzukaj->hasFocus());
    }
    QWidget *Okno() const { return FOkno; }
    // The titles of the rows, top to bottom.
    QStringList Tytuly() const
    {
        QStringList t;
        const QAbstractItemModel *m = FWiszki->model();
        for (int r = 0; r < m->rowCount(); ++r)
            t.append(m->index(r, 0).data().toString());
        return t;
    }
    QString Wiersz(int r) const
    {
        QStringList t;
        const QAbstractItemModel *m = FWiszki->model();
        for (int c = 0; c < m->columnCount(); ++c)
            t.append(m->index(r, c).data().toString());
        return t.join(u'|');
    }
    QColor Kolor(int r) const { return FWiszki->model()->index(r, 0).data(Qt::DecorationRole).value<QColor>(); }
    QString Biezacy() const { return FWiszki->currentIndex().data().toString(); }
    QString Stan() const { return FStan->text(); }
    QString Szukane() const { return FSzukaj->text(); }

private:
    QWidget *FOkno = nullptr;
    QLineEdit *FSzukaj = nullptr;
    QTreeView *FWiszki = nullptr;
    QLabel *FStan = nullptr;
};
