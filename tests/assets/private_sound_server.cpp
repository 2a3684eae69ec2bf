#include "assets/private_sound_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>

namespace tumbrix::testkit {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// However slow the machine, a server or recorder that works starts by then.
constexpr auto kStartsWithin = std::chrono::seconds(60);

void end(pid_t& pid, int signal) {
    if (pid <= 0) return;
    ::kill(pid, signal);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Whether `pid` runs; one that has ended is reaped and forgotten.
bool running(pid_t& pid) {
    if (pid <= 0) return false;
    if (::waitpid(pid, nullptr, WNOHANG) == 0) return true;
    pid = -1;
    return false;
}

bool takesConnections(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool taken = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return taken;
}

}  // namespace

PrivateSoundServer::PrivateSoundServer() {
    char dir[] = "/tmp/tumbrix-pulse-XXXXXX";
    if (!::mkdtemp(dir)) {
        cannotRun_ = true;
        return;
    }
    dir_ = dir;
    std::filesystem::create_directory(dir_ + "/run");
    std::filesystem::permissions(dir_ + "/run", std::filesystem::perms::owner_all);
    start();
}

PrivateSoundServer::~PrivateSoundServer() {
    stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void PrivateSoundServer::start() {
    stop();
    cannotRun_ = false;
    // The clips reach the server through shared memory, as on a desktop: a
    // whole clip sent through the socket instead takes a starved player's
    // thread many turns, and a recorder's falls behind.
    server_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--disable-shm=no", "-L", "module-null-sink sink_name=tumbrix", "-L",
                     "module-native-protocol-unix auth-anonymous=1 socket=" + socket()},
                    dir_ + "/server.log");
    // The socket comes once the sink is there; a server that ends first
    // cannot run here.
    for (const auto deadline = steady_clock::now() + kStartsWithin; !up_ && steady_clock::now() < deadline;) {
        up_ = takesConnections(socket());
        if (!up_ && !running(server_)) {
            cannotRun_ = true;
            return;
        }
        if (!up_) std::this_thread::sleep_for(milliseconds(20));
    }
    // With a short latency the sink works in short periods, so what a
    // stream plays reaches the monitor at once, not at the end of a long one.
    if (up_)
        silence_ = spawn({"pacat", "--playback", "--device=tumbrix", "--latency-msec=10"}, dir_ + "/silence.log", true);
}

void PrivateSoundServer::stop() {
    end(recorder_, SIGINT);
    end(silence_, SIGTERM);
    end(server_, SIGKILL);
    up_ = false;
    if (!dir_.empty()) std::filesystem::remove(socket());
}

std::string PrivateSoundServer::why() const {
    if (cannotRun_) return "no PulseAudio server can run here: " + text("server.log");
    return "the server took no connection within " + std::to_string(kStartsWithin.count()) +
           " s: " + text("server.log");
}

bool PrivateSoundServer::rendering() { return running(silence_); }

std::string PrivateSoundServer::record() {
    end(recorder_, SIGINT);
    const std::string file = dir_ + "/heard.raw";
    std::filesystem::remove(file);
    recording_ = {};
    samples_.clear();
    // A short latency, or the recorder itself loses short sounds.
    recordedFrom_ = steady_clock::now();
    recorder_ = spawn({"parec", "--device=tumbrix.monitor", "--latency-msec=10", "--raw", "--format=s16le",
                       "--channels=1", "--rate=44100", file},
                      dir_ + "/recorder.log");
    // The sink hands its monitor nothing for a while after it first starts:
    // the recorder runs once its file grows.
    for (const auto deadline = steady_clock::now() + kStartsWithin; steady_clock::now() < deadline;) {
        std::error_code noFile;
        const std::uintmax_t size = std::filesystem::file_size(file, noFile);
        if (!noFile && size > 0) {
            recording_.open(file, std::ios::binary);
            return "";
        }
        if (!running(recorder_)) return "the recorder stopped: " + text("recorder.log");
        std::this_thread::sleep_for(milliseconds(10));
    }
    end(recorder_, SIGINT);
    return "the recorder took in nothing for " + std::to_string(kStartsWithin.count()) +
           " s: " + text("recorder.log");
}

const std::vector<std::int16_t>& PrivateSoundServer::heardSoFar() {
    if (!recording_.is_open()) return samples_;
    // The file grows as the recorder writes: read on from where the last
    // whole sample ended.
    recording_.clear();
    char chunk[8192];
    while (recording_.read(chunk, sizeof chunk) || recording_.gcount() > 0) {
        const std::streamsize got = recording_.gcount() - recording_.gcount() % 2;
        for (std::streamsize i = 0; i < got; i += 2)
            samples_.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(chunk[i]) |
                                                         static_cast<unsigned char>(chunk[i + 1]) << 8));
        if (got < recording_.gcount()) {
            recording_.clear();
            recording_.seekg(-1, std::ios::cur);
            break;
        }
    }
    recording_.clear();
    return samples_;
}

std::size_t PrivateSoundServer::samplesUntil(steady_clock::time_point moment) const {
    const auto ms = std::chrono::duration_cast<milliseconds>(moment - recordedFrom_).count();
    return static_cast<std::size_t>(std::max<long long>(0, ms)) * 441 / 10;
}

const std::vector<std::int16_t>& PrivateSoundServer::heard() {
    end(recorder_, SIGINT);
    heardSoFar();
    recording_.close();
    return samples_;
}

pid_t PrivateSoundServer::spawn(std::vector<std::string> args, const std::string& log, bool silentInput) const {
    // The server's address and a runtime folder of the player's, as a
    // desktop gives them to the programs it starts.
    std::vector<std::string> environment{"PULSE_SERVER=" + address(), "XDG_RUNTIME_DIR=" + dir_ + "/run",
                                         "HOME=" + dir_, "PATH=/usr/bin:/bin"};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (silentInput) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/zero", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string PrivateSoundServer::text(const std::string& file) const {
    std::ifstream in(dir_ + "/" + file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Burst> bursts(const std::vector<std::int16_t>& mono44100, int quietMs) {
    constexpr std::size_t kWindow = 441;
    std::vector<Burst> found;
    long lastLoud = -1;
    for (std::size_t at = 0; at < mono44100.size(); at += kWindow) {
        const auto window = static_cast<long>(at / kWindow);
        bool loud = false;
        for (std::size_t i = at; i < std::min(at + kWindow, mono44100.size()); ++i)
            loud = loud || std::abs(static_cast<int>(mono44100[i])) > 300;
        if (!loud) continue;
        const bool apart = found.empty() || (window - lastLoud - 1) * 10 > quietMs;
        if (apart) found.push_back({static_cast<int>(window * 10), 0});
        lastLoud = window;
        found.back().lengthMs = static_cast<int>((window + 1) * 10) - found.back().startMs;
    }
    return found;
}

}  // namespace tumbrix::testkit
