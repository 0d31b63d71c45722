// Times one command given to a running program: runs the trigger (an xdotool click on the
// tray icon, a line to the raw-xcb floor), then waits until the program, the X server and
// the window manager have been quiet for QUIET_MS, and prints "<milliseconds> <program CPU
// ms>": the time from the trigger until the last of them stopped working, and the program's
// own CPU time over it.
//   polecenie QUIET_MS PROGRAM_PID XSERVER_PID WM_PID -- trigger [args...]
#include "cisza.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 7 || std::strcmp(argv[5], "--") != 0) {
        std::fprintf(stderr, "usage: polecenie QUIET_MS PROGRAM_PID XSERVER_PID WM_PID -- trigger [args...]\n");
        return 2;
    }
    const auto spokoj = std::chrono::milliseconds(std::atoi(argv[1]));
    const std::vector<pid_t> pids{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    const long cpu0 = cisza::CzasCpu(pids[0]);
    const auto start = cisza::Zegar::now();
    const pid_t p = fork();
    if (p == 0) {
        execvp(argv[6], argv + 6);
        std::perror("polecenie: exec");
        _exit(127);
    }
    int stan = 0;
    waitpid(p, &stan, 0);
    const cisza::TCisza c = cisza::CzekajNaCisze(pids, spokoj, std::chrono::seconds(1200));
    const double ms = std::chrono::duration<double, std::milli>(c.Ostatnia - start).count();
    std::printf("%.0f %.0f\n", ms, double(c.Cpu[0] - cpu0) * 1000.0 / double(sysconf(_SC_CLK_TCK)));
    return WIFEXITED(stan) && WEXITSTATUS(stan) == 0 ? 0 : 1;
}
