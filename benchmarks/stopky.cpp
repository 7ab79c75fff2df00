// SPDX-License-Identifier: MIT
// Start-up stopwatch for the start benchmark: starts a program on the X
// display given by DISPLAY and prints two numbers on one line: the
// milliseconds from the start to the first top-level window mapped on the
// screen, and the program's resident memory in kB one second after the
// start. The program is then ended.
//
//   stopky <program> [arguments...]

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Hodiny = std::chrono::steady_clock;

// VmRSS from /proc, in kB; -1 when the process is gone.
long rezidentniPamet(pid_t pid)
{
    std::ifstream stav("/proc/" + std::to_string(pid) + "/status");
    std::string radek;
    while (std::getline(stav, radek)) {
        if (radek.rfind("VmRSS:", 0) == 0)
            return std::stol(radek.substr(6));
    }
    return -1;
}

// Waits for the first MapNotify of a window on the root (a top-level, since
// Xvfb runs no window manager); gives the milliseconds since start, or -1
// after the time limit.
double cekejNaOkno(Display* displej, Hodiny::time_point start, std::chrono::milliseconds limit)
{
    const int spojeni = ConnectionNumber(displej);
    for (;;) {
        while (XPending(displej) > 0) {
            XEvent udalost;
            XNextEvent(displej, &udalost);
            if (udalost.type == MapNotify && !udalost.xmap.override_redirect)
                return std::chrono::duration<double, std::milli>(Hodiny::now() - start).count();
        }
        const auto zbyva = limit - (Hodiny::now() - start);
        if (zbyva <= Hodiny::duration::zero())
            return -1;
        fd_set cteni;
        FD_ZERO(&cteni);
        FD_SET(spojeni, &cteni);
        timeval cekani { 0, 10000 };
        select(spojeni + 1, &cteni, nullptr, nullptr, &cekani);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display* displej = XOpenDisplay(nullptr);
    if (!displej) {
        std::fprintf(stderr, "stopky: no X display\n");
        return 2;
    }
    XSelectInput(displej, DefaultRootWindow(displej), SubstructureNotifyMask);
    XSync(displej, False);

    const Hodiny::time_point start = Hodiny::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(displej));
        execvp(argv[1], argv + 1);
        std::perror("stopky: exec");
        _exit(127);
    }
    const double okno = cekejNaOkno(displej, start, std::chrono::seconds(10));
    std::this_thread::sleep_until(start + std::chrono::seconds(1));
    const long pamet = rezidentniPamet(pid);
    kill(pid, SIGTERM);
    int stav = 0;
    waitpid(pid, &stav, 0);
    XCloseDisplay(displej);
    if (okno < 0 || pamet < 0) {
        std::fprintf(stderr, "stopky: %s showed no window or ended early\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %ld\n", okno, pamet);
    return 0;
}
