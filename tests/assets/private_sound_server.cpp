#include "assets/private_sound_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tumbrix::testkit {

namespace {

using std::chrono::milliseconds;

void stop(pid_t& pid, int signal) {
    if (pid <= 0) return;
    ::kill(pid, signal);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

bool running(pid_t pid) { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }

}  // namespace

PrivateSoundServer::PrivateSoundServer() {
    char dir[] = "/tmp/tumbrix-pulse-XXXXXX";
    if (!::mkdtemp(dir)) return;
    dir_ = dir;
    std::filesystem::create_directory(dir_ + "/run");
    std::filesystem::permissions(dir_ + "/run", std::filesystem::perms::owner_all);
    server_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--disable-shm=yes", "-L", "module-null-sink sink_name=tumbrix", "-L",
                     "module-native-protocol-unix auth-anonymous=1 socket=" + dir_ + "/native"},
                    dir_ + "/server.log");
    if (server_ <= 0) return;
    for (int i = 0; i < 100 && !std::filesystem::exists(dir_ + "/native"); ++i)
        std::this_thread::sleep_for(milliseconds(50));
    up_ = std::filesystem::exists(dir_ + "/native");
    // With a short latency the sink works in short periods, so what a
    // stream plays reaches the monitor at once, not at the end of a long one.
    if (up_)
        silence_ = spawn({"pacat", "--playback", "--device=tumbrix", "--latency-msec=10"}, dir_ + "/silence.log", true);
}

PrivateSoundServer::~PrivateSoundServer() {
    stop(recorder_, SIGINT);
    stop(silence_, SIGTERM);
    stop(server_, SIGTERM);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

std::string PrivateSoundServer::why() const {
    return "no PulseAudio server can run here: " + text("server.log");
}

bool PrivateSoundServer::rendering() { return running(silence_); }

std::vector<std::string> PrivateSoundServer::environment() const {
    return {"PULSE_SERVER=unix:" + dir_ + "/native", "XDG_RUNTIME_DIR=" + dir_ + "/run"};
}

std::string PrivateSoundServer::record() {
    stop(recorder_, SIGINT);
    const std::string file = dir_ + "/heard.raw";
    std::filesystem::remove(file);
    // A short latency, or the recorder itself loses short sounds.
    recorder_ = spawn({"parec", "--device=tumbrix.monitor", "--latency-msec=10", "--raw", "--format=s16le",
                       "--channels=1", "--rate=44100", file},
                      dir_ + "/recorder.log");
    // The sink hands its monitor nothing for a while after it first starts:
    // the recorder runs once its file grows.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code noFile;
        const std::uintmax_t size = std::filesystem::file_size(file, noFile);
        if (!noFile && size > 0) return "";
        if (!running(recorder_)) {
            recorder_ = -1;
            return "the recorder stopped: " + text("recorder.log");
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    stop(recorder_, SIGINT);
    return "the recorder took in nothing for 10 s: " + text("recorder.log");
}

std::vector<std::int16_t> PrivateSoundServer::heard() {
    stop(recorder_, SIGINT);
    std::ifstream in(dir_ + "/heard.raw", std::ios::binary);
    std::vector<std::int16_t> samples;
    for (unsigned char pair[2]; in.read(reinterpret_cast<char*>(pair), 2);)
        samples.push_back(static_cast<std::int16_t>(pair[0] | pair[1] << 8));
    return samples;
}

pid_t PrivateSoundServer::spawn(std::vector<std::string> args, const std::string& log, bool silentInput) const {
    std::vector<std::string> environment = this->environment();
    environment.insert(environment.end(), {"HOME=" + dir_, "PATH=/usr/bin:/bin"});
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

std::vector<Burst> bursts(const std::vector<std::int16_t>& mono44100) {
    constexpr std::size_t kWindow = 441;
    std::vector<Burst> found;
    long lastLoud = -1;
    for (std::size_t at = 0; at < mono44100.size(); at += kWindow) {
        const auto window = static_cast<long>(at / kWindow);
        bool loud = false;
        for (std::size_t i = at; i < std::min(at + kWindow, mono44100.size()); ++i)
            loud = loud || std::abs(static_cast<int>(mono44100[i])) > 300;
        if (!loud) continue;
        if (found.empty() || window - lastLoud - 1 > 5) found.push_back({static_cast<int>(window * 10), 0});
        lastLoud = window;
        found.back().lengthMs = static_cast<int>((window + 1) * 10) - found.back().startMs;
    }
    return found;
}

}  // namespace tumbrix::testkit
