#pragma once
// What the process writes to its standard error meanwhile, line by line.

#include <cstdio>
#include <string>
#include <vector>

namespace tumbrix::testkit {

class TerminalLines {
public:
    TerminalLines();
    ~TerminalLines();
    TerminalLines(const TerminalLines&) = delete;
    TerminalLines& operator=(const TerminalLines&) = delete;

    // Gives the standard error back, and what was written to it.
    std::vector<std::string> take();

private:
    std::FILE* file_;
    int saved_ = -1;
};

}  // namespace tumbrix::testkit
