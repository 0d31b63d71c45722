#include "FolderProgramu.h"
#include "TEkran.h"
#include "TJednaKopia.h"
#include "TKoniecSesji.h"
#include "TSlownik.h"
#include "TUtrataEkranu.h"
#include "TVxStorageXml_WspolnyXML.h"
#include "WierszPolecen.h"
#include "WyborPlatformy.h"
#include "wk_Jezyk.h"
#include "wk_MainForm.h"
#include "wk_PrzejecieDanych.h"
#include "wk_UslugaDBus.h"
#include "wk_def.h"
#include "wk_sciezki.h"

#include <QApplication>
#include <QClipboard>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    if (const auto kod = WierszPolecen::Obsluz(argc, argv))
        return *kod;
    WyborPlatformy::Zastosuj();
    QApplication app(argc, argv);
    // Before any text: the command line's errors speak the interface's language too.
    const QString jezyk = Jezyk::Zastosuj();
    std::optional<WierszPolecen::TPolecenie> polecenie;
    if (const auto kod = WierszPolecen::Reszta(QApplication::arguments(), &polecenie))
        return *kod;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        WierszPolecen::Zglos(WierszPolecen::BezSerweraX());
    // Names the user's data folder, used when the program's own folder cannot be written.
    QApplication::setApplicationName(QStringLiteral("Wiszka"));
    TSlownik::Program().SetJezykInterfejsu(jezyk);
    // The program runs until the main form closes, not until the last note does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop entry's ID, which the session bus name and the icon share.
    QGuiApplication::setDesktopFileName(TUslugaDBus::Nazwa);

    if (polecenie && polecenie->ZeSchowka)
        polecenie->Argument = QGuiApplication::clipboard()->text();
    // On the session bus the copy holding the name acts; elsewhere the folder's socket carries it.
    if (const auto odpowiedz = polecenie ? TUslugaDBus::Wywolaj(*polecenie) : std::nullopt) {
        WierszPolecen::Zglos(*odpowiedz);
        return 0;
    }

    TJednaKopia kopia(UtworzKatalogWiszek(), FolderProgramu::Plik(QStringLiteral(".lock")));
    if (polecenie)
        kopia.SetPolecenie(WierszPolecen::DoLinii(*polecenie));
    if (!kopia.Zajmij()) {
        // A running copy of an older version takes every call for a wake.
        // A command's answer ends with a line break, so that a quiet one is told from none.
        if (polecenie)
            WierszPolecen::Zglos(kopia.Odpowiedz().isEmpty() ? WierszPolecen::PolecenieNieprzyjete()
                                                             : kopia.Odpowiedz().chopped(1));
        return 0;
    }

    PrzejecieDanych::ZFolderuProgramu();
    UtworzKonfig();
    TSlownik::Program().Ustaw(Konfig->SprawdzajPisownie(), Konfig->JezykPisowni());
    WspolnyXML_Usun();

    // Before the notes open: a SIGTERM while they do waits for the loop instead of killing.
    TKoniecSesji koniecSesji;
    TUtrataEkranu utrataEkranu;
    auto mainForm = std::make_unique<TMainForm>();
    mainForm->Wiszki_Przywroc();
    TUslugaDBus usluga(*mainForm);
    usluga.Zarejestruj();
    kopia.OnWezwanie = [&mainForm](QObject *) { mainForm->PokazWiszki(); };
    kopia.OnPolecenie = [&mainForm](const QString &linia, QString &odpowiedz) {
        if (const auto p = WierszPolecen::ZLinii(linia))
            odpowiedz = WierszPolecen::Wykonaj(*mainForm, *p) + u'\n';
    };
    if (polecenie)
        WierszPolecen::Zglos(WierszPolecen::Wykonaj(*mainForm, *polecenie));
    koniecSesji.OnKoniec = [&mainForm](QObject *) { mainForm->KoniecSesji(); };
    utrataEkranu.OnUtrata = [&mainForm] { mainForm->ZapiszPoUtracieEkranu(); };

    const int wynik = QApplication::exec();

    // Closed notes wait for their deferred release; they go before the main form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TForm *> formy = TEkran::Forms();
    for (TForm *f : formy)
        if (f != mainForm.get())
            delete f;
    mainForm.reset();
    ZwolnijKonfig();
    WspolnyXML_Usun();
    return wynik;
}
