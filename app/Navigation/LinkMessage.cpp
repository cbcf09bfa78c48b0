/*
 * Holds one rule for what a link may be: read() puts whatever comes before the first end mark
 * through refusal(), so a received message meets the same test as one to be sent.
 */
#include "app/Navigation/LinkMessage.h"

namespace quorva {

std::optional<std::string> LinkMessage::refusal(std::string_view link) {
    if (link.size() > kMaximumLinkBytes) {
        return "the link is " + std::to_string(link.size()) + " bytes long, more than " + std::to_string(kMaximumLinkBytes);
    }
    // One link a line: a link with a line break would arrive as two.
    if (link.find_first_of("\r\n") != std::string_view::npos) return std::string("the link holds a line break");
    return std::nullopt;
}

LinkMessage::Reading LinkMessage::read(std::string_view received) {
    const auto end = received.find(kEnd);
    if (end == std::string_view::npos) {
        // 4096 bytes without an end mark may still become a link; 4097 cannot.
        return {received.size() > kMaximumLinkBytes ? State::refused : State::incomplete, {}};
    }
    const auto message = received.substr(0, end);
    if (refusal(message)) return {State::refused, {}};
    return {State::whole, std::string(message)};
}

}  // namespace quorva
