// Runs every seed of a corpus once through a fuzz target, without libFuzzer, so the normal
// build replays the seeds as a test. Arguments are files or folders of files. A fault ends
// the run as it would under the fuzzer, naming the seed that caused it.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Not every target has one.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

namespace {

// The seed running now, for the report of a fault; the handler may only write it out.
std::string Biezacy;

void PrzyBledzie(int sygnal)
{
    static const char naglowek[] = "replay: fault on seed ";
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, naglowek, sizeof naglowek - 1);
    n = ::write(STDERR_FILENO, Biezacy.data(), Biezacy.size());
    n = ::write(STDERR_FILENO, "\n", 1);
    std::signal(sygnal, SIG_DFL);
    std::raise(sygnal);
}

std::vector<std::filesystem::path> Ziarna(int argc, char **argv)
{
    std::vector<std::filesystem::path> pliki;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path sciezka(argv[i]);
        if (std::filesystem::is_directory(sciezka)) {
            for (const auto &wpis : std::filesystem::directory_iterator(sciezka))
                if (wpis.is_regular_file())
                    pliki.push_back(wpis.path());
        } else {
            pliki.push_back(sciezka);
        }
    }
    // The same order on every machine, so a report is repeatable.
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<std::filesystem::path> pliki = Ziarna(argc, argv);
    // No seed at all means a misnamed folder, not a pass.
    if (pliki.empty()) {
        std::fprintf(stderr, "replay: no seeds\n");
        return 1;
    }
    for (const int sygnal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sygnal, PrzyBledzie);
    for (const std::filesystem::path &plik : pliki) {
        Biezacy = plik.string();
        std::ifstream f(plik, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "replay: cannot read %s\n", Biezacy.c_str());
            return 1;
        }
        const std::vector<char> bajty{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bajty.data()), bajty.size());
    }
    std::printf("replay: %zu seeds, no fault\n", pliki.size());
    return 0;
}
