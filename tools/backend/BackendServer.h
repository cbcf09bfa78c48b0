#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace backend {

// The stand-in's listeners: plain HTTP, and optionally HTTPS that requires a client
// certificate, both on the loopback address and serving one route table.
class BackendServer {
public:
    explicit BackendServer(BackendOptions options);
    ~BackendServer();

    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds every listener; on failure says why in `error`.
    bool bind(std::string& error);
    int port() const { return m_port; }
    std::optional<int> tlsPort() const { return m_tlsPort; }

    // Serves on background threads until stop().
    void start();
    void stop();

private:
    BackendOptions m_options;
    BackendClock m_clock;
    Routes m_routes;
    httplib::Server m_server;
    std::unique_ptr<httplib::SSLServer> m_tlsServer;
    int m_port = 0;
    std::optional<int> m_tlsPort;
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_tlsEnded{false};
    std::thread m_thread;
    std::thread m_tlsThread;
    std::function<void()> m_stopStreams;
};

}  // namespace backend
