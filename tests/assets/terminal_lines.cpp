/*
 * Captures standard error into a temporary file for the object's lifetime. The constructor points
 * descriptor 2 at the file; take restores the saved descriptor once, then reads the whole file
 * back as lines.
 */
#include "assets/terminal_lines.h"

#include <unistd.h>

#include <sstream>

namespace tumbrix::testkit {

TerminalLines::TerminalLines() : file_(std::tmpfile()) {
    // Flushes first so that output already buffered goes to the real stderr, not into the capture.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(fileno(file_), STDERR_FILENO);
}

TerminalLines::~TerminalLines() {
    take();
    std::fclose(file_);
}

std::vector<std::string> TerminalLines::take() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace tumbrix::testkit
