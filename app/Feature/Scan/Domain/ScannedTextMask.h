#pragma once

#include <string>
#include <string_view>

namespace quorva {

// A scanned text as logs may show it: its first and last characters and its length, never
// the whole ticket.
std::string maskScannedText(std::string_view text);

}  // namespace quorva
