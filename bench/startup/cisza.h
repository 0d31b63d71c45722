#pragma once

// CPU time of processes from /proc, and waiting until a set of them is quiet: shared by the
// start-up watcher and the command timer.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace cisza {

using Zegar = std::chrono::steady_clock;

// Clock ticks of user and system time; -1 once the process is gone (a zombie still counts).
inline long CzasCpu(pid_t pid)
{
    std::ifstream plik("/proc/" + std::to_string(pid) + "/stat");
    std::string linia;
    if (!std::getline(plik, linia))
        return -1;
    // Fields after the command name, which may hold spaces, start past the last ')'.
    std::istringstream reszta(linia.substr(linia.rfind(')') + 2));
    std::string pole;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && reszta >> pole; ++i) {
        if (i == 14)
            utime = std::atol(pole.c_str());
        if (i == 15)
            stime = std::atol(pole.c_str());
    }
    return utime + stime;
}

struct TCisza {
    // When the last of them was seen working (the start if none was).
    Zegar::time_point Ostatnia;
    // Each one's CPU ticks when last read (a process gone keeps its last reading).
    std::vector<long> Cpu;
};

// Waits until none of pids has used CPU time for `spokoj`, checking every `krok`, at most
// `limit`. A process that has gone is quiet.
inline TCisza CzekajNaCisze(const std::vector<pid_t> &pids, std::chrono::milliseconds spokoj,
                                       std::chrono::seconds limit,
                                       std::chrono::milliseconds krok = std::chrono::milliseconds(20))
{
    const auto start = Zegar::now();
    TCisza c{start, {}};
    for (pid_t p : pids)
        c.Cpu.push_back(CzasCpu(p));
    while (Zegar::now() - c.Ostatnia < spokoj && Zegar::now() - start < limit) {
        std::this_thread::sleep_for(krok);
        for (size_t i = 0; i < pids.size(); ++i) {
            const long teraz = CzasCpu(pids[i]);
            if (teraz >= 0 && teraz != c.Cpu[i]) {
                c.Cpu[i] = teraz;
                c.Ostatnia = Zegar::now();
            }
        }
    }
    return c;
}

} // namespace cisza
