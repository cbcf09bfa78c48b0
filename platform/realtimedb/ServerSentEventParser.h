#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One event of a server-sent event stream.
struct ServerSentEvent {
    std::string event = "message";
    std::string data;
    std::string id;

    bool operator==(const ServerSentEvent&) const = default;
};

// Reads a text/event-stream body as it arrives, in chunks cut anywhere. A line or an event
// past its limit refuses the stream: the parser answers the reason then and on every later
// call, and never throws.
class ServerSentEventParser {
public:
    struct Limits {
        std::size_t maxLineLength = 64 * 1024;
        std::size_t maxEventSize = 1024 * 1024;
    };

    ServerSentEventParser() = default;
    explicit ServerSentEventParser(Limits limits) : m_limits(limits) {}

    // The events these bytes complete, in stream order.
    Result<std::vector<ServerSentEvent>, std::string> feed(std::string_view bytes);

private:
    void take(char c, std::vector<ServerSentEvent>& events);
    void takeLine(std::vector<ServerSentEvent>& events);

    Limits m_limits;
    std::string m_line;
    std::string m_eventType;
    std::string m_data;
    std::string m_lastEventId;
    bool m_hasData = false;
    bool m_afterCarriageReturn = false;
    std::size_t m_bomMatched = 0;
    std::string m_refusal;
};

}  // namespace platform
