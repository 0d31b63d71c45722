#include "WierszPolecen.h"

#include "TCoolTrayIcon.h"
#include "wk_Import.h"
#include "wk_MainForm.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace {
void wypisz(std::FILE *strumien, const QString &tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), strumien);
}

QString Importuj(TMainForm &mf, const QString &zrodlo)
{
    const QString tekst = TImportWiszek::Importuj(mf, zrodlo).Tekst();
    mf.CoolTrayIcon1->Komunikat(QStringLiteral("Wiszka"), tekst);
    return tekst;
}

// The commands on the notes: the Polish name, the English one, the argument's name in the
// help (none when it takes none), what the help says of it, and what it does.
struct TWierszTabeli {
    const char *Nazwa;
    const char *NazwaAngielska;
    const char *Argument;
    const char *Opis;
    QString (*Wykonaj)(TMainForm &mf, const QString &argument);
    // A file or folder, made absolute for the running copy, whose folder may be another.
    bool Sciezka;
};

constexpr TWierszTabeli Tabela[] = {
    {"importuj", "import", "SOURCE",
     "bring over the notes of xpad (~/.config/xpad), KNotes\n"
     "(~/.local/share/notes) or Sticky (~/.config/sticky/notes.json);\n"
     "notes brought over before are not added again",
     Importuj, true},
};

const TWierszTabeli *Wiersz(const QString &nazwa)
{
    for (const TWierszTabeli &w : Tabela)
        if (nazwa == QLatin1String(w.Nazwa) || nazwa == QLatin1String(w.NazwaAngielska))
            return &w;
    return nullptr;
}

int Blad(const QString &tekst)
{
    wypisz(stderr, QStringLiteral("wiszka: %1\nTry 'wiszka --help'.\n").arg(tekst));
    return 2;
}
} // namespace

QString WierszPolecen::Pomoc()
{
    QString polecenia;
    for (const TWierszTabeli &w : Tabela) {
        QString naglowek = QStringLiteral("  --%1, --%2").arg(QLatin1String(w.Nazwa), QLatin1String(w.NazwaAngielska));
        if (*w.Argument)
            naglowek += u' ' + QLatin1String(w.Argument);
        polecenia += naglowek + u'\n';
        for (const QString &linia : QString::fromLatin1(w.Opis).split(u'\n'))
            polecenia += QStringLiteral("        ") + linia + u'\n';
    }
    return QStringLiteral(
               "Usage: wiszka [OPTION | COMMAND]\n"
               "Sticky notes on the desktop. Wiszka starts hidden in the tray; starting it again\n"
               "while it runs shows all the running copy's notes.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Commands, done by the running copy (started first when none runs):\n")
           + polecenia
           + QStringLiteral(
               "\n"
               "Qt's own options (-platform, -display, ...) are taken as well.\n"
               "\n"
               "Notes are kept in the folder Wiszki, settings in wiszka.xml: beside the program\n"
               "when its folder can be written, else (an installed Wiszka) in the user's data\n"
               "folder, ~/.local/share/Wiszka.\n");
}

QString WierszPolecen::Wersja()
{
    return QStringLiteral("wiszka " WISZKA_WERSJA "\n");
}

std::optional<int> WierszPolecen::Obsluz(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            wypisz(stdout, Pomoc());
            return 0;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            wypisz(stdout, Wersja());
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> WierszPolecen::Reszta(const QStringList &argumenty, std::optional<TPolecenie> *polecenie)
{
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        const qsizetype rowna = a.indexOf(u'=');
        const TWierszTabeli *w = a.startsWith(QLatin1String("--")) ? Wiersz(a.mid(2, rowna < 0 ? -1 : rowna - 2)) : nullptr;
        if (!w || !polecenie || *polecenie)
            return Blad(QStringLiteral("unrecognised argument '%1'").arg(a));
        TPolecenie p{QString::fromLatin1(w->Nazwa), {}};
        if (*w->Argument) {
            if (rowna < 0 && i + 1 >= argumenty.size())
                return Blad(QStringLiteral("'%1' needs %2").arg(a, QLatin1String(w->Argument)));
            p.Argument = rowna < 0 ? argumenty.at(++i) : a.mid(rowna + 1);
        }
        if (w->Sciezka) {
            if (!QFileInfo::exists(p.Argument))
                return Blad(QStringLiteral("no such file or folder '%1'").arg(p.Argument));
            p.Argument = QFileInfo(p.Argument).absoluteFilePath();
        }
        *polecenie = p;
    }
    return std::nullopt;
}

QString WierszPolecen::DoLinii(const TPolecenie &p)
{
    // The argument may hold any character, a line break too.
    return p.Nazwa + u' ' + QString::fromLatin1(QUrl::toPercentEncoding(p.Argument));
}

std::optional<WierszPolecen::TPolecenie> WierszPolecen::ZLinii(const QString &linia)
{
    const QString nazwa = linia.section(u' ', 0, 0);
    const TWierszTabeli *w = Wiersz(nazwa);
    if (!w)
        return std::nullopt;
    return TPolecenie{nazwa, QUrl::fromPercentEncoding(linia.section(u' ', 1).toLatin1())};
}

void WierszPolecen::Zglos(const QString &wynik)
{
    wypisz(stderr, wynik + u'\n');
}

QString WierszPolecen::Wykonaj(TMainForm &mf, const TPolecenie &p)
{
    const TWierszTabeli *w = Wiersz(p.Nazwa);
    return w ? w->Wykonaj(mf, p.Argument) : QString();
}
