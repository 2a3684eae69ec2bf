#include "support/in_a_child.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tumbrix::testkit {

std::optional<std::string> inAChild(const std::function<std::string()>& act) {
    int told[2];
    if (::pipe(told) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        const std::string said = act();
        (void)::write(told[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(told[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    ::close(told[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kSkipped)
        return std::nullopt;
    return said;
}

}  // namespace tumbrix::testkit
