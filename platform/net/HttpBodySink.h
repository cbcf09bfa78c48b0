#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Takes the body of a successful (2xx) answer as it arrives, in place of the response's body,
// so that a large download is consumed without ever being held whole. Called on the
// transport's thread.
class HttpBodySink {
public:
    virtual ~HttpBodySink() = default;

    // Takes the next bytes; a refusal (its reason) stops the exchange, which then fails.
    virtual std::optional<std::string> write(std::string_view bytes) = 0;
};

}  // namespace platform
