#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct TlsListenerOptions {
    int port = 0;
    std::string certificateFile;
    std::string privateKeyFile;
    // Clients must present a certificate signed by one of these authorities.
    std::string clientCaFile;
};

struct BackendOptions {
    int port = 0;  // 0 picks a free port
    std::optional<TlsListenerOptions> tls;
    std::optional<std::int64_t> fixedEpochSeconds;

    // Reads the command line (without the program name); on failure fills `error`.
    static std::optional<BackendOptions> parse(const std::vector<std::string>& arguments, std::string& error);
};

// Every listener binds here: the stand-in is never reachable from outside the machine.
inline constexpr const char* kLoopbackHost = "127.0.0.1";

}  // namespace backend
