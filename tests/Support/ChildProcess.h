#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// A program run by a test, its standard output (and on request its error output) read through
// pipes. Every wait is bounded by a deadline; nothing sleeps. Destruction stops a program that
// still runs (SIGTERM) and reaps it; the program is also ended if the test's thread dies.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Set (or with an empty optional, removed) on top of the test's own environment.
        std::map<std::string, std::optional<std::string>> environment;
        bool captureErrors = false;  // otherwise the error output is the test's own
    };
    struct Exit {
        int status = -1;  // the exit code, or -1 when a signal ended it
        std::string output;
        std::string errors;
    };

    ChildProcess(const std::string& program, const Options& options);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output; throws when the program ends or is silent until the deadline.
    std::string readLine(std::chrono::steady_clock::time_point deadline);
    // Reads standard output, line by line, until a line that starts with `prefix`; throws like readLine.
    std::string readLineStartingWith(const std::string& prefix, std::chrono::steady_clock::time_point deadline);
    // Waits for the end of both outputs and of the program; throws when it outlives the deadline.
    Exit waitForExit(std::chrono::steady_clock::time_point deadline);

    // Holds the program still (SIGSTOP) and returns once it is stopped: whatever is sent to it
    // meanwhile waits for it. Throws when it ended instead.
    void stop();
    // Lets a stopped program go on.
    void resume();

    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    int m_errors = -1;
    std::string m_pendingOutput;
};

}  // namespace testsupport
