#pragma once

#include <optional>
#include <string>

namespace platform {

struct CurlHttpTransportConfiguration {
    // Certificate authorities trusted for servers, as a PEM file or PEM text; the system's
    // trust store when both are empty. The text wins when both are given.
    std::optional<std::string> caBundlePath;
    std::optional<std::string> caCertificatesPem;
    // Sent unless a request carries its own "User-Agent".
    std::optional<std::string> userAgent;
    // Hops followed before the exchange fails with too many redirects.
    long maxRedirects = 5;
};

}  // namespace platform
