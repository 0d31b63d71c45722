// Each benchmark has a pugixml twin doing the same work; read the figures as ratios.
#include "vxXML.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

// One note section as the program stores it, with values that differ from note to note.
void sekcja(TvxXML &xml, int i)
{
    TvxXMLNode *w = xml.Append(QStringLiteral("Wiszka%1").arg(i));
    // Passing true makes NodeByName add a child that is not there yet, so on a fresh section the
    // chain builds Comp and lTytul on its way down. The caption holds &, quotes and angle
    // brackets, so the writers have to escape and the parsers to unescape.
    w->NodeByName(QStringLiteral("Comp"), true)->NodeByName(QStringLiteral("lTytul"), true)
        ->Append(QStringLiteral("Caption"))->SetValue(QStringLiteral("Zakupy nr %1 & \"pilne\" <jutro>").arg(i));
    TvxXMLNode *poz = w->Append(QStringLiteral("FormPos"));
    const char *const pola[] = {"Width", "Height", "Top", "Left", "State"};
    // Neighbouring fields and sections get different numbers: section 2 has Width 114, Height 115,
    // Top 116, Left 117 and State 118.
    for (int j = 0; j < 5; ++j)
        poz->Append(QLatin1String(pola[j]))->SetValueInt(100 + i * 7 + j);
    TvxXMLNode *u = w->Append(QStringLiteral("UserData"));
    // The int turns into a bool: Zlozona is true for odd i, and StayOnTop is false for every third
    // section, from 0 on.
    u->Append(QStringLiteral("Zlozona"))->SetValueBool(i % 2);
    u->Append(QStringLiteral("StayOnTop"))->SetValueBool(i % 3);
    u->Append(QStringLiteral("AutoRozmiar"))->SetValueBool(true);
    u->Append(QStringLiteral("Zablokowana"))->SetValueBool(false);
    TvxXMLNode *panel = u->Append(QStringLiteral("PanelMain"));
    panel->Append(QStringLiteral("Width"))->SetValueInt(180 + i);
    panel->Append(QStringLiteral("Height"))->SetValueInt(120 + i);
    u->Append(QStringLiteral("Alarm_Dziala"))->SetValueBool(false);
    // The value grows by 1/1440 a section, one minute if the unit is a day, so the writer meets
    // long fractions as well as round ones.
    u->Append(QStringLiteral("Alarm_DateTime"))->SetValueExt(45000.75 + i / 1440.0);
}

// The bytes come from vxXML's own writer, and both libraries are then fed the same ones.
QByteArray dokument(int sekcji)
{
    TvxXML xml;
    for (int i = 0; i < sekcji; ++i)
        sekcja(xml, i);
    return xml.SaveToBuf();
}

// About 1 MB of UTF-16.
const QByteArray &duzy()
{
    // Built on the first call and kept for the whole run. Callers ask for it before their timed
    // loop, so building it is not measured.
    static const QByteArray bajty = dokument(1100);
    return bajty;
}

// pugixml hands its output over in pieces; appending them gives one block in memory, the
// counterpart of what SaveToBuf returns.
struct DoNapisu final : pugi::xml_writer
{
    std::string dane;
    void write(const void *data, size_t size) override { dane.append(static_cast<const char *>(data), size); }
};

// pugixml would add a declaration by itself and writes a byte order mark only when asked, so both
// are set here.
constexpr unsigned formatPugi = pugi::format_indent | pugi::format_no_declaration | pugi::format_write_bom;

void BM_Parse_vxXML(benchmark::State &state)
{
    const QByteArray &bajty = duzy();
    for (auto _ : state) {
        // The document lives inside the loop, so building and freeing the tree are part of the
        // figure.
        TvxXML xml;
        benchmark::DoNotOptimize(xml.LoadFromBuf(bajty));
    }
    state.SetBytesProcessed(state.iterations() * bajty.size());
}
BENCHMARK(BM_Parse_vxXML)->Unit(benchmark::kMillisecond);

void BM_Parse_pugixml(benchmark::State &state)
{
    const QByteArray &bajty = duzy();
    for (auto _ : state) {
        pugi::xml_document doc;
        // load_buffer works on a copy and leaves the shared bytes as they are. Naming the encoding
        // spares it the detection, but converting from UTF-16 is still timed.
        benchmark::DoNotOptimize(doc.load_buffer(bajty.constData(), size_t(bajty.size()), pugi::parse_default,
                                                 pugi::encoding_utf16_le));
    }
    state.SetBytesProcessed(state.iterations() * bajty.size());
}
BENCHMARK(BM_Parse_pugixml)->Unit(benchmark::kMillisecond);

void BM_Write_vxXML(benchmark::State &state)
{
    TvxXML xml;
    // Parsed once outside the loop, so only the writing is timed.
    xml.LoadFromBuf(duzy());
    qsizetype bajtow = 0;
    for (auto _ : state) {
        const QByteArray wynik = xml.SaveToBuf();
        // The document does not change between passes, so the last size stands for all of them.
        bajtow = wynik.size();
        benchmark::DoNotOptimize(wynik.constData());
    }
    state.SetBytesProcessed(state.iterations() * bajtow);
}
BENCHMARK(BM_Write_vxXML)->Unit(benchmark::kMillisecond);

void BM_Write_pugixml(benchmark::State &state)
{
    pugi::xml_document doc;
    doc.load_buffer(duzy().constData(), size_t(duzy().size()), pugi::parse_default, pugi::encoding_utf16_le);
    size_t bajtow = 0;
    for (auto _ : state) {
        // A new string each pass, so its growth is paid for again, as SaveToBuf has to make its
        // result again.
        DoNapisu cel;
        doc.save(cel, "\t", formatPugi, pugi::encoding_utf16_le);
        bajtow = cel.dane.size();
        benchmark::DoNotOptimize(cel.dane.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bajtow));
}
BENCHMARK(BM_Write_pugixml)->Unit(benchmark::kMillisecond);

// One note file of about 1 KB: load it, change what a save point changes, replace it on
// disk. Both sides write a temporary file, flush it to the disk and rename it.
struct PlikNotatki
{
    QTemporaryDir katalog;
    // Uses katalog, so it must stay declared after it: members are initialised in that order.
    QString nazwa = katalog.filePath(QStringLiteral("0001.wk"));
    PlikNotatki()
    {
        // The file object closes at the end of the constructor, so the contents are written out
        // before a benchmark loads them.
        QFile f(nazwa);
        f.open(QIODevice::WriteOnly);
        f.write(dokument(1));
    }
};

void BM_LoadChangeSave_vxXML(benchmark::State &state)
{
    PlikNotatki plik;
    // Counts across passes, so each save writes other values than the one before: pass 701 stores
    // Top 1 and Left 701.
    int i = 0;
    for (auto _ : state) {
        // Every pass loads what the previous one saved.
        TvxXML xml;
        xml.LoadFromFile(plik.nazwa);
        TvxXMLNode *w = xml.NodeByIndex(0);
        w->NodeByName(QStringLiteral("Comp"), true)->NodeByName(QStringLiteral("lTytul"), true)
            ->NodeByName(QStringLiteral("Caption"), true)->SetValue(QStringLiteral("Tytuł %1").arg(++i));
        TvxXMLNode *poz = w->NodeByName(QStringLiteral("FormPos"), true);
        poz->NodeByName(QStringLiteral("Top"), true)->SetValueInt(i % 700);
        poz->NodeByName(QStringLiteral("Left"), true)->SetValueInt(i % 900);
        w->NodeByName(QStringLiteral("UserData"), true)->NodeByName(QStringLiteral("Zlozona"), true)->SetValueBool(i % 2);
        xml.SaveToFile(plik.nazwa);
    }
}
BENCHMARK(BM_LoadChangeSave_vxXML)->Unit(benchmark::kMicrosecond);

void BM_LoadChangeSave_pugixml(benchmark::State &state)
{
    PlikNotatki plik;
    const std::string nazwa = plik.nazwa.toStdString();
    // Next to the target, since rename works only within one file system.
    const std::string tymczasowa = nazwa + ".tmp";
    int i = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(nazwa.c_str());
        pugi::xml_node w = doc.first_child();
        // Does the job of NodeByName with true: a missing child comes back as an empty handle,
        // which tests false, and is then appended.
        const auto dziecko = [](pugi::xml_node n, const char *nazwa) {
            pugi::xml_node d = n.child(nazwa);
            return d ? d : n.append_child(nazwa);
        };
        dziecko(dziecko(dziecko(w, "Comp"), "lTytul"), "Caption").text().set(("Tytuł " + std::to_string(++i)).c_str());
        pugi::xml_node poz = dziecko(w, "FormPos");
        dziecko(poz, "Top").text().set(i % 700);
        dziecko(poz, "Left").text().set(i % 900);
        // Set as text, because pugixml would write a bool as true or false.
        dziecko(dziecko(w, "UserData"), "Zlozona").text().set(i % 2 ? "T" : "F");
        DoNapisu cel;
        doc.save(cel, "\t", formatPugi, pugi::encoding_utf16_le);
        FILE *f = std::fopen(tymczasowa.c_str(), "wb");
        std::fwrite(cel.dane.data(), 1, cel.dane.size(), f);
        // fflush moves the stdio buffer to the kernel and fdatasync moves it on to the disk, so
        // they must come in this order, and before the rename.
        std::fflush(f);
        fdatasync(fileno(f));
        std::fclose(f);
        std::rename(tymczasowa.c_str(), nazwa.c_str());
    }
}
BENCHMARK(BM_LoadChangeSave_pugixml)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Keep freed memory in the heap, so neither side pays the kernel's page faults again
    // on every iteration depending on what ran before it.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Setting these thresholds also stops glibc from adjusting them while the program runs.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the options it knows; whatever is left ends the run before anything
    // is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
