#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorva {

// Identifiers that come from outside the app (links, remote configuration): a whole decimal
// integer in 64 bits, one optional sign then ASCII digits and nothing else, no blank. Any other
// text is ignored, with a warning naming where it came from.
class IdentifierReading {
public:
    static std::optional<std::int64_t> read(std::string_view text, std::string_view source);
};

}  // namespace quorva
