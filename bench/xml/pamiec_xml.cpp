// Heap a read costs per byte of the file read, for the program's own files and for files
// made to cost the most per byte, against pugixml reading the same bytes: what the tree
// holds once read, and the peak while reading (the decoded text included), in the bytes of
// live heap blocks as the soak's wrapped allocator counts them. Each figure is taken in a
// child process of its own, so that neither side's free lists or pools serve the other.
//   build/bench/xml/pamiec_xml
#include "bloki.h"
#include "vxXML.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Pomiar {
    long long drzewo = -1; // held once read
    long long szczyt = -1; // the most held while reading
    long long caly = 0;    // the read took the whole input
};

// What czytaj holds and took at its peak, measured in a child process.
Pomiar zmierz(const std::function<void *(long long &caly)> &czytaj, const std::function<void(void *)> &zwolnij)
{
    int potok[2];
    Pomiar wynik;
    if (::pipe(potok) != 0)
        return wynik;
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        Pomiar p;
        const long long przed = ZyweBajty();
        ZacznijSzczyt();
        void *d = czytaj(p.caly);
        p.drzewo = ZyweBajty() - przed;
        p.szczyt = SzczytBajtow() - przed;
        ::write(potok[1], &p, sizeof p);
        zwolnij(d);
        ::_exit(0);
    }
    ::close(potok[1]);
    if (::read(potok[0], &wynik, sizeof wynik) != sizeof wynik)
        wynik = Pomiar();
    ::close(potok[0]);
    ::waitpid(dziecko, nullptr, 0);
    return wynik;
}

QByteArray utf16(const QString &t)
{
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
}

QString powtorz(const QString &kawalek, qsizetype bajtow)
{
    return kawalek.repeated(qMax<qsizetype>(1, bajtow / kawalek.size()));
}

// Note sections as the program writes them, made as text: a tree built here would leave its
// nodes in the pool for the measured reads to take.
QByteArray notatka(int sekcji)
{
    QString t;
    for (int i = 0; i < sekcji; ++i) {
        t += QStringLiteral("<Wiszka%1>\r\n\t<Comp>\r\n\t\t<lTytul>\r\n\t\t\t<Caption>Zakupy nr %1</Caption>\r\n"
                            "\t\t</lTytul>\r\n\t</Comp>\r\n\t<FormPos>\r\n").arg(i);
        for (const char *pole : {"Width", "Height", "Top", "Left", "State"})
            t += QStringLiteral("\t\t<%1>%2</%1>\r\n").arg(QLatin1String(pole)).arg(100 + i);
        t += QStringLiteral("\t</FormPos>\r\n\t<UserData>\r\n");
        for (const char *pole : {"Zlozona", "StayOnTop", "AutoRozmiar", "Zablokowana"})
            t += QStringLiteral("\t\t<%1>%2</%1>\r\n").arg(QLatin1String(pole), i % 2 ? u"T" : u"F");
        t += QStringLiteral("\t\t<PanelMain>\r\n\t\t\t<Width>%1</Width>\r\n\t\t\t<Height>%2</Height>\r\n"
                            "\t\t</PanelMain>\r\n\t\t<Alarm_Dziala>F</Alarm_Dziala>\r\n"
                            "\t\t<Alarm_DateTime>%3</Alarm_DateTime>\r\n\t</UserData>\r\n</Wiszka%4>\r\n")
                 .arg(180 + i).arg(120 + i).arg(45000.75 + i / 1440.0, 0, 'g', 15).arg(i);
    }
    return utf16(t);
}

void porownaj(const char *nazwa, const QByteArray &bajty)
{
    const Pomiar nasze = zmierz(
        [&bajty](long long &caly) -> void * {
            auto *xml = new TvxXML;
            caly = xml->LoadFromBuf(bajty);
            return xml;
        },
        [](void *d) { delete static_cast<TvxXML *>(d); });
    const bool unicode = bajty.startsWith("\xFF\xFE");
    const Pomiar pugi = zmierz(
        [&bajty, unicode](long long &caly) -> void * {
            auto *doc = new pugi::xml_document;
            caly = bool(doc->load_buffer(bajty.constData(), size_t(bajty.size()), pugi::parse_default,
                                         unicode ? pugi::encoding_utf16_le : pugi::encoding_latin1));
            return doc;
        },
        [](void *d) { delete static_cast<pugi::xml_document *>(d); });
    const double r = double(bajty.size());
    std::printf("%-26s %8lld B | vxXML %6.2f x %6.2f x %-4s | pugixml %6.2f x %6.2f x %-4s | peak ratio %5.2f\n",
                nazwa, static_cast<long long>(bajty.size()), double(nasze.drzewo) / r, double(nasze.szczyt) / r,
                nasze.caly ? "all" : "cut", double(pugi.drzewo) / r, double(pugi.szczyt) / r,
                pugi.caly ? "all" : "fail", double(nasze.szczyt) / double(pugi.szczyt));
}

} // namespace

int main()
{
    constexpr qsizetype mega = 4 * 1024 * 1024;
    std::printf("heap per byte of the file read: held by the tree, at the peak of the read; whether all was read\n");
    porownaj("note file", notatka(1));
    porownaj("1100 note sections", notatka(1100));
    porownaj("empty elements UTF-16", utf16(powtorz(QStringLiteral("<a/>"), mega / 2)));
    porownaj("empty elements ANSI", powtorz(QStringLiteral("<a/>"), mega).toLatin1());
    porownaj("short values UTF-16", utf16(powtorz(QStringLiteral("<a>1</a>"), mega / 2)));
    porownaj("attributes UTF-16", utf16(QStringLiteral("<a") + powtorz(QStringLiteral(" b=\"\""), mega / 2)
                                        + QStringLiteral("/>")));
    porownaj("attributes ANSI", (QStringLiteral("<a") + powtorz(QStringLiteral(" b=\"\""), mega)
                                 + QStringLiteral("/>")).toLatin1());
    QByteArray bloki("\xFF\xFE");
    while (bloki.size() < mega)
        bloki += QByteArray("<\0&\0a\0/\0>\0\0\0\0\0", 14);
    porownaj("empty byte blocks UTF-16", bloki);
    QString rozne;
    for (int i = 0; rozne.size() < mega / 2; ++i)
        rozne += QStringLiteral("<a%1/>").arg(i, 0, 36);
    porownaj("distinct names UTF-16", utf16(rozne));
    porownaj("distinct names ANSI", rozne.toLatin1());
    return 0;
}
