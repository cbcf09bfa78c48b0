#pragma once

#include "platform/core/Url.h"

#include <string_view>

namespace platform {

// The URLs the app may talk to: https to any host, or plain http to this machine only.
struct TrustedUrlRule {
    static bool admits(const Url& url);
    // "localhost", an IPv4 address in 127.0.0.0/8 or "::1"; the host is parsed, so a name that
    // merely starts with "127." is no loopback host.
    static bool isLoopbackHost(std::string_view host);
    // Letters, digits, '-', '.' and '_', or an IPv6 address (bracketed or not): nothing else, no NUL.
    static bool isHostName(std::string_view host);
};

}  // namespace platform
