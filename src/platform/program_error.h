#pragma once
// A programming error (a control, level or cell that does not exist): says
// what went wrong and stops the program, as a run-time error would.

#include <string>

namespace tumbrix::platform {

[[noreturn]] void programError(const std::string& what);

}  // namespace tumbrix::platform
