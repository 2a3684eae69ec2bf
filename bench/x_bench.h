#pragma once
// What the benchmark tools share: a clock, failing with a word, and starting
// the program under test as a player would, its output dropped unless asked.

#include <fcntl.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace xbench {

inline double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] inline void fail(const char* tool, const char* what) {
    std::fprintf(stderr, "%s: %s\n", tool, what);
    std::exit(2);
}

// Forks and runs argv[0] with `argv`; the child leaves the X connection
// `xfd` alone. Returns the child's id, or -1. A child that cannot drop its
// output or start the program ends at once (126, 127), which the tools see
// as the program ending.
inline pid_t startProgram(char** argv, int xfd, bool verbose) {
    const pid_t child = fork();
    if (child != 0) return child;
    close(xfd);
    if (!verbose) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) _exit(126);
        // The program gets its output and errors there, and no third copy.
        if (null > STDERR_FILENO) close(null);
    }
    execvp(argv[0], argv);
    _exit(127);
}

}  // namespace xbench
