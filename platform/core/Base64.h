#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 ("+" and "/", "=" padding, no line breaks).
std::string base64Encode(const std::vector<std::uint8_t>& bytes);
// None for text that is not padded Base64 of that alphabet.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace platform
