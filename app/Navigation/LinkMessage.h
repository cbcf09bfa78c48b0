#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// What a second start sends the running instance on its own connection: one link, or nothing
// (the request to come forward), ended by a line break. The instance answers with one byte once
// it has taken the message or refused it; a connection closed without an answer was cut off
// before its message was read, and the start sends it again.
struct LinkMessage {
    // No link is longer; a peer that sends more is cut off.
    static constexpr std::size_t kMaximumLinkBytes = 4096;
    static constexpr char kEnd = '\n';
    static constexpr char kTaken = '+';
    static constexpr char kRefused = '-';

    enum class State { incomplete, whole, refused };
    struct Reading {
        State state = State::incomplete;
        std::string message;  // when whole

        bool operator==(const Reading&) const = default;
    };

    // Why a link cannot be sent (too long, or a line break in it); empty when it can.
    static std::optional<std::string> refusal(std::string_view link);
    // The bytes a peer sent so far: its message once whole, refused once they can no longer
    // make one. Whatever follows the first end mark is not read.
    static Reading read(std::string_view received);
};

}  // namespace quorva
