#pragma once

#include <string_view>

namespace quorva {

// Dotted version texts compared part by part as integers; a missing, empty or non-numeric
// part counts as 0 (2 equals 2.0.0, 1.10 is above 1.9, 13.a equals 13).
struct IOSVersion {
    // 1 when `a` is greater, -1 when smaller, 0 when equal.
    static int compare(std::string_view a, std::string_view b);
};

}  // namespace quorva
