#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorva {

// A row model's diffing identity, "<type>_<id>" or "<type>_<id>_<index>", built in one
// allocation: a table asks for every row's at each reload of a large list.
inline std::string modelIdentity(std::string_view type, std::initializer_list<std::int64_t> ids) {
    // A separator and up to 20 characters per number; three numbers at most.
    char digits[3 * 21];
    char* end = digits;
    for (const auto id : ids) {
        if (end + 21 > digits + sizeof digits) break;
        *end++ = '_';
        end = std::to_chars(end, end + 20, id).ptr;
    }
    std::string identity;
    identity.reserve(type.size() + static_cast<std::size_t>(end - digits));
    identity.append(type).append(digits, end);
    return identity;
}

}  // namespace quorva
