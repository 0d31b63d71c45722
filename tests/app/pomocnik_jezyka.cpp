// A fresh Wiszka's texts in the language its environment chooses, for tst_jezyk: prints
// "key: value" lines with the language, a number in the locale's format, the title of Qt's
// font dialog, the dates' locale, a system error's reason, the first line of --help, the
// help note's title and the tray menu's items.
#include "JezykDat.h"
#include "PozycjeMenu.h"
#include "TBladSystemu.h"
#include "TEkran.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "WierszPolecen.h"
#include "wk_Jezyk.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QApplication>
#include <QFontDialog>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "jezyk: " << Jezyk::Zastosuj() << '\n';
    out << "liczba: " << QLocale().toString(2.5) << '\n';
    out << "czcionka: " << QFontDialog().windowTitle() << '\n';
    out << "daty: " << JezykDat::Locale().name() << '\n';
    out << "powod: " << TBladSystemu::Opis(ENOSPC) << '\n';
    out << "wiersz: " << WierszPolecen::Pomoc().section(QLatin1Char('\n'), 0, 0) << '\n';

    QTemporaryDir folder;
    Konfig = new TKonfig();
    QStringList menu;
    {
        // No settings file in the folder: the first start's help note comes.
        TMainForm mf(folder.path());
        for (TForm *f : TEkran::Forms())
            if (auto *nf = qobject_cast<TNotatkaForm *>(f))
                out << "pomoc: " << Uzytkownik::EtykietaTytulu(nf)->Caption() << '\n';
        Pozycje(mf.pmTray, menu);
        mf.Wiszki_Zamknij();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    out << "menu: " << menu.join(QLatin1Char('|')) << '\n';
    delete Konfig;
    return 0;
}
