#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class CurlLibrary;

struct CurlHttpTransportConfiguration {
    // Certificate authorities trusted for servers, as a PEM file or PEM text; the system's
    // trust store when both are empty. The text wins when both are given.
    std::optional<std::string> caBundlePath;
    std::optional<std::string> caCertificatesPem;
    // Sent unless a request carries its own "User-Agent".
    std::optional<std::string> userAgent;
    // Hops followed before the exchange fails with too many redirects.
    long maxRedirects = 5;
    // The libcurl the exchanges run on; the process's own when empty.
    std::shared_ptr<const CurlLibrary> library;
};

}  // namespace platform
