#include "support/in_a_child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

namespace tumbrix::testkit {

namespace {

// The exit status of a child whose act threw.
constexpr int kThrew = 70;

// Whether this process is a child started here. The first child leads a
// process group of its own, which the children it starts stay in, so that
// killing that group ends them all.
bool inAChildOfOurs = false;

std::string signalInWords(int signal) {
    return "signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
}

std::string endedInWords(int status) {
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        return "exited with status " + std::to_string(code) +
               (code == kSkipped ? " (it could not do what it needed here)" : "");
    }
    if (WIFSIGNALED(status)) return "was killed by " + signalInWords(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

std::string meantInWords(Ending meant) {
    if (meant.signal != 0) return "to be killed by " + signalInWords(meant.signal);
    if (meant.status != 0) return "to exit with status " + std::to_string(meant.status);
    return "to return what it says";
}

bool endedAsMeant(int status, Ending meant) {
    if (meant.signal != 0) return WIFSIGNALED(status) && WTERMSIG(status) == meant.signal;
    return WIFEXITED(status) && WEXITSTATUS(status) == meant.status;
}

void writeAll(int fd, const std::string& words) {
    for (std::size_t done = 0; done < words.size();) {
        const ssize_t n = ::write(fd, words.data() + done, words.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void runAsTheChild(const std::function<std::string()>& act, int told) {
    if (!inAChildOfOurs) ::setpgid(0, 0);
    inAChildOfOurs = true;
    std::string said;
    int status = 0;
    try {
        said = act();
    } catch (const std::exception& e) {
        said = std::string("threw: ") + e.what();
        status = kThrew;
    } catch (...) {
        said = "threw";
        status = kThrew;
    }
    writeAll(told, said);
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace

std::string ChildEnd::wrongEnd() const {
    if (how_.empty()) return "";
    return "the child " + how_ + ", where it was meant " + meant_ + "; it said " +
           (said_.empty() ? "nothing" : "\"" + said_ + "\"");
}

::testing::AssertionResult ChildEnd::asMeant() const {
    if (how_.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrongEnd();
}

Child::Child(const std::function<std::string()>& act, Ending meant, std::chrono::seconds deadline)
    : meant_(meant), deadline_(deadline) {
    end_.meant_ = meantInWords(meant);
    int told[2];
    if (::pipe2(told, O_CLOEXEC) != 0) {
        end_.how_ = std::string("could not be started: ") + std::strerror(errno);
        return;
    }
    std::fflush(nullptr);  // so that the child does not print again what the test had printed
    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(told[0]);
        runAsTheChild(act, told[1]);
    }
    const int forkError = errno;
    ::close(told[1]);
    if (pid_ < 0) {
        ::close(told[0]);
        end_.how_ = std::string("could not be started: ") + std::strerror(forkError);
        return;
    }
    if (!inAChildOfOurs) ::setpgid(pid_, pid_);  // as the child does, whichever comes first
    said_ = told[0];
}

Child::~Child() {
    if (pid_ <= 0) return;
    kill();
    ::waitpid(pid_, nullptr, 0);
    ::close(said_);
}

bool Child::stop() {
    if (pid_ <= 0 || ::kill(pid_, SIGSTOP) != 0) return false;
    // Looked at without being taken, so that end() still finds how it ends.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WSTOPPED | WEXITED | WNOWAIT) != 0)
        if (errno != EINTR) return false;
    return info.si_code == CLD_STOPPED;
}

void Child::kill() {
    if (!inAChildOfOurs) ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
}

ChildEnd Child::end() {
    if (pid_ <= 0) return end_;
    bool open = true;
    bool hung = false;
    int status = 0;
    for (;;) {
        // Read what the child says as it comes, so that it never waits on a
        // full pipe; once the pipe is closed, only look now and then whether
        // it has ended.
        pollfd told{open ? said_ : -1, POLLIN, 0};
        if (::poll(&told, 1, open ? 100 : 2) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(said_, buffer, sizeof buffer);
            if (n > 0)
                end_.said_.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                open = false;
        }
        const pid_t waited = ::waitpid(pid_, &status, WNOHANG);
        if (waited == pid_) break;
        if (waited < 0 && errno != EINTR) {
            end_.how_ = std::string("could not be waited for: ") + std::strerror(errno);
            kill();
            break;
        }
        if (std::chrono::steady_clock::now() - started_ >= deadline_) {
            kill();
            ::waitpid(pid_, &status, 0);
            hung = true;
            break;
        }
    }
    // What it said last; what it started in turn may still hold the pipe.
    if (open) {
        ::fcntl(said_, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(said_, buffer, sizeof buffer)) > 0;)
            end_.said_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(said_);
    pid_ = -1;
    if (!end_.how_.empty()) return end_;
    if (hung)
        end_.how_ = "was killed as it still ran " + std::to_string(deadline_.count()) + " s after it started";
    else if (!endedAsMeant(status, meant_))
        end_.how_ = endedInWords(status);
    end_.skipped_ = !hung && WIFEXITED(status) && WEXITSTATUS(status) == kSkipped && meant_.status != kSkipped;
    return end_;
}

ChildEnd inAChild(const std::function<std::string()>& act, Ending meant) { return Child(act, meant).end(); }

}  // namespace tumbrix::testkit
