#include "tests/Support/BackendProcess.h"

#include "tests/Support/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

namespace {

// The backend makes its databases before it prints its address, which takes a while for the
// large ones on a busy machine: the bound only guards a backend that never starts.
constexpr auto kStartTimeout = std::chrono::seconds(240);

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
    ChildProcess::Options options;
    options.arguments = {"--port", "0"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    // The small databases unless asked otherwise: they are made in a moment, before the address
    // is printed, where the large ones take most of a minute on a busy machine.
    if (std::find(arguments.begin(), arguments.end(), "--db-profile") == arguments.end()) {
        options.arguments.insert(options.arguments.end(), {"--db-profile", "small"});
    }
    m_process = std::make_unique<ChildProcess>(executable(), options);
    const bool withTls = std::find(arguments.begin(), arguments.end(), "--tls-port") != arguments.end();
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    m_url = urlAfter(m_process->readLine(deadline), "quorva-backend listening on ");
    if (withTls) m_tlsUrl = urlAfter(m_process->readLine(deadline), "quorva-backend tls listening on ");
}

BackendProcess::~BackendProcess() = default;

}  // namespace testsupport
