/*
 * Reports a programming error on standard error under the game's name, then aborts the process.
 */
#include "platform/program_error.h"

#include <cstdio>
#include <cstdlib>

namespace tumbrix::platform {

void programError(const std::string& what) {
    std::fprintf(stderr, "Tumbrix II: %s\n", what.c_str());
    std::abort();
}

}  // namespace tumbrix::platform
