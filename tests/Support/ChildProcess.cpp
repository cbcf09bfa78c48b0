/*
 * Runs a program through fork and execve and reads its output over pipes. The constructor lays out
 * arguments and environment, forks, and keeps the read ends. readLine polls against a deadline and
 * leaves what follows the returned line in m_pendingOutput, which waitForExit takes as the start
 * of its output. Once stop or waitForExit has reaped the program, m_pid is -1, and the destructor
 * then sends no signal.
 */
#include "tests/Support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <utility>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

// Never negative, because poll takes a negative timeout as no limit: a deadline 5 ms in the past
// gives 0, a check that returns at once.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::vector<std::string> environmentWith(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Changed names are left out here and added below only if they have a value: with A set to
        // 1 and B empty, an inherited A=0 becomes A=1 and B is gone.
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The pointers lead into `words`, which must stay alive and unchanged until execve has read them;
// the null at the end closes the list.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Appends what the descriptor has; false once it reached its end.
bool drain(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < sizeof buffer) return true;
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const Options& options) {
    std::vector<std::string> words{program};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> environment = environmentWith(options.environment);
    // Built before the fork, since allocating memory is not async-signal-safe.
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(environment);

    int output[2];
    int errors[2] = {-1, -1};
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (options.captureErrors && pipe2(errors, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        throw std::runtime_error("pipe failed");
    }
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, its death signal would never come; the
        // changed parent pid shows that.
        if (getppid() != parent) _exit(126);
        // The copies made by dup2 lack the close-on-exec flag, so they survive execve while the
        // pipe's own descriptors close.
        dup2(output[1], STDOUT_FILENO);
        if (errors[1] >= 0) dup2(errors[1], STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, the pipe would never report its end.
    close(output[1]);
    m_output = output[0];
    if (errors[1] >= 0) {
        close(errors[1]);
        m_errors = errors[0];
    }
}

ChildProcess::~ChildProcess() {
    if (m_output >= 0) close(m_output);
    if (m_errors >= 0) close(m_errors);
    // With -1, kill would signal every process the user may signal.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    // A stopped program takes its signal once it goes on.
    kill(m_pid, SIGCONT);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void ChildProcess::stop() {
    if (kill(m_pid, SIGSTOP) != 0) throw std::runtime_error("the program cannot be stopped");
    int status = 0;
    // WUNTRACED makes waitpid return for a stop too, not just for an end.
    while (waitpid(m_pid, &status, WUNTRACED) < 0) {
        if (errno != EINTR) throw std::runtime_error("the program cannot be waited for");
    }
    if (!WIFSTOPPED(status)) {
        m_pid = -1;
        throw std::runtime_error("the program ended instead of stopping");
    }
}

void ChildProcess::resume() { kill(m_pid, SIGCONT); }

std::string ChildProcess::readLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Buffered lines go first, without a poll: "a\nb\n" gives "a" now and "b" on the next
        // call, even if the pipe has closed since.
        if (const auto end = m_pendingOutput.find('\n'); end != std::string::npos) {
            std::string line = m_pendingOutput.substr(0, end);
            m_pendingOutput.erase(0, end + 1);
            return line;
        }
        if (m_output < 0) throw std::runtime_error("the program's output ended: " + m_pendingOutput);
        pollfd descriptor{m_output, POLLIN, 0};
        const int ready = poll(&descriptor, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) throw std::runtime_error("the program printed no whole line in time: " + m_pendingOutput);
        if (!drain(m_output, m_pendingOutput)) {
            close(m_output);
            m_output = -1;
        }
    }
}

std::string ChildProcess::readLineStartingWith(const std::string& prefix, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Lines passed over are gone, and do not show up in waitForExit either.
        std::string line = readLine(deadline);
        if (line.rfind(prefix, 0) == 0) return line;
    }
}

ChildProcess::Exit ChildProcess::waitForExit(std::chrono::steady_clock::time_point deadline) {
    Exit exit;
    exit.output = std::exchange(m_pendingOutput, {});
    while (m_output >= 0 || m_errors >= 0) {
        // poll skips a negative descriptor, so a closed or uncaptured stream can keep its place.
        pollfd descriptors[2] = {{m_output, POLLIN, 0}, {m_errors, POLLIN, 0}};
        const int ready = poll(descriptors, 2, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) throw std::runtime_error("the program did not end in time: " + exit.output + exit.errors);
        const std::pair<int*, std::string*> streams[2] = {{&m_output, &exit.output}, {&m_errors, &exit.errors}};
        for (int i = 0; i < 2; ++i) {
            auto [fd, text] = streams[i];
            // Any event counts, as a closed pipe may report POLLHUP without POLLIN.
            if (*fd >= 0 && descriptors[i].revents != 0 && !drain(*fd, *text)) {
                close(*fd);
                *fd = -1;
            }
        }
    }
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit;
}

}  // namespace testsupport
