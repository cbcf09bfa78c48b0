#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess;

// A running quorva-backend on a free loopback port, for end-to-end tests. Starting waits
// for the URL line(s) the backend prints, which come once its databases are made, so the app
// never waits on their making; destruction stops it (SIGTERM) and reaps it.
// Create it on the test's main thread: the backend is also ended if that thread dies.
class BackendProcess {
public:
    // `arguments` come after "--port 0"; with "--tls-port", the TLS URL is read as well. Without
    // "--db-profile", the small databases.
    explicit BackendProcess(const std::vector<std::string>& arguments = {});
    ~BackendProcess();

    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // "http://127.0.0.1:<port>"
    const std::string& url() const { return m_url; }
    // "https://127.0.0.1:<port>" when started with a TLS listener.
    const std::optional<std::string>& tlsUrl() const { return m_tlsUrl; }

    // The executable under test: QUORVA_BACKEND_EXECUTABLE (build define or environment).
    static std::string executable();

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_url;
    std::optional<std::string> m_tlsUrl;
};

}  // namespace testsupport
