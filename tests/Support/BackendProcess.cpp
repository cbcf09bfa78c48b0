#include "tests/Support/BackendProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(20);

// Reads one line from the pipe, waiting at most until the deadline.
std::string readLine(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string line;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("quorva-backend did not print its URL in time");
        pollfd descriptor{fd, POLLIN, 0};
        const int ready = poll(&descriptor, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("quorva-backend ended before printing its URL: " + line);
        if (c == '\n') return line;
        line.push_back(c);
    }
}

std::string urlAfter(const std::string& line, const std::string& prefix) {
    if (line.rfind(prefix, 0) != 0) throw std::runtime_error("unexpected quorva-backend output: " + line);
    return line.substr(prefix.size());
}

}  // namespace

std::string BackendProcess::executable() {
    if (const char* path = std::getenv("QUORVA_BACKEND_EXECUTABLE")) return path;
#ifdef QUORVA_BACKEND_EXECUTABLE
    return QUORVA_BACKEND_EXECUTABLE;
#else
    throw std::runtime_error("QUORVA_BACKEND_EXECUTABLE is not set");
#endif
}

BackendProcess::BackendProcess(const std::vector<std::string>& arguments) {
    const std::string program = executable();
    std::vector<std::string> words{program, "--port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const bool withTls = std::find(arguments.begin(), arguments.end(), "--tls-port") != arguments.end();

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error("fork failed");
    }
    if (m_pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(126);
        dup2(pipeEnds[1], STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);

    try {
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        m_url = urlAfter(readLine(pipeEnds[0], deadline), "quorva-backend listening on ");
        if (withTls) m_tlsUrl = urlAfter(readLine(pipeEnds[0], deadline), "quorva-backend tls listening on ");
    } catch (...) {
        close(pipeEnds[0]);
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        throw;
    }
    close(pipeEnds[0]);
}

BackendProcess::~BackendProcess() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace testsupport
