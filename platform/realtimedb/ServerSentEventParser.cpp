/*
 * Splits an event stream into events one byte at a time, so it does not matter where chunks are
 * cut. feed() strips a leading byte-order mark and hands the other bytes to take(), which gathers
 * a line; takeLine() then adds a field to the pending event or, on a blank line, dispatches it.
 * Progress is kept in members between calls, and once m_refusal is set no further bytes are read.
 */
#include "platform/realtimedb/ServerSentEventParser.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Result<std::vector<ServerSentEvent>, std::string> ServerSentEventParser::feed(std::string_view bytes) {
    std::vector<ServerSentEvent> events;
    for (char c : bytes) {
        if (!m_refusal.empty()) break;
        if (m_bomMatched < kByteOrderMark.size()) {
            // A byte-order mark may open the stream; it is no part of the first line.
            if (c == kByteOrderMark[m_bomMatched]) {
                ++m_bomMatched;
                continue;
            }
            // Bytes held back as a possible mark turn out to be text: EF BB followed by 'a'
            // replays EF and BB into the first line. Setting m_bomMatched to the full size ends
            // the check for the rest of the stream.
            const auto partial = kByteOrderMark.substr(0, m_bomMatched);
            m_bomMatched = kByteOrderMark.size();
            for (char p : partial) take(p, events);
        }
        take(c, events);
    }
    if (!m_refusal.empty()) return err(m_refusal);
    return ok(std::move(events));
}

void ServerSentEventParser::take(char c, std::vector<ServerSentEvent>& events) {
    // CRLF is one line end: the '\r' already closed the line, so this '\n' is swallowed, even when
    // it opens the next chunk. Otherwise it would read as a blank line and dispatch the event
    // early.
    if (c == '\n' && m_afterCarriageReturn) {
        m_afterCarriageReturn = false;
        return;
    }
    m_afterCarriageReturn = c == '\r';
    if (c == '\r' || c == '\n') {
        takeLine(events);
        return;
    }
    if (m_line.size() >= m_limits.maxLineLength) {
        m_refusal = "event stream line longer than " + std::to_string(m_limits.maxLineLength) + " bytes";
        return;
    }
    m_line += c;
}

void ServerSentEventParser::takeLine(std::vector<ServerSentEvent>& events) {
    const std::string line = std::move(m_line);
    m_line.clear();
    if (line.empty()) {
        // A blank line dispatches the event gathered so far; one without data is dropped.
        if (m_hasData) {
            if (!m_data.empty() && m_data.back() == '\n') m_data.pop_back();
            // The id is copied, not moved, because later events without an "id" field carry it
            // too.
            events.push_back({m_eventType.empty() ? "message" : m_eventType, std::move(m_data), m_lastEventId});
        }
        m_data.clear();
        m_eventType.clear();
        m_hasData = false;
        return;
    }
    if (line.front() == ':') return;  // comment, such as a keep-alive
    const auto colon = line.find(':');
    const std::string field = line.substr(0, colon);
    std::string value;
    if (colon != std::string::npos) {
        value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    }
    if (field == "event") {
        m_eventType = value;
    } else if (field == "data") {
        // The 1 counts the newline added after each data line: "data: a" and "data: b" build
        // "a\nb\n", dispatched as "a\nb".
        if (m_data.size() + value.size() + 1 > m_limits.maxEventSize) {
            m_refusal = "event stream event larger than " + std::to_string(m_limits.maxEventSize) + " bytes";
            return;
        }
        m_data += value;
        m_data += '\n';
        m_hasData = true;
    } else if (field == "id") {
        if (value.find('\0') == std::string::npos) m_lastEventId = value;
    }
    // "retry" and unknown fields are ignored.
}

}  // namespace platform
