#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The status of a whole slip as the lists show it.
enum class MyBetsUIResultStatus {
    ongoing,
    canceled,
    lost,
    won,
};

// "ongoing", "canceled", "lost", "won".
std::string_view rawValue(MyBetsUIResultStatus status);
// Exactly one of the raw values, nothing for any other text.
std::optional<MyBetsUIResultStatus> myBetsUIResultStatus(std::string_view rawValue);
// The status's text in the bundle (the accessibility label of a slip's result picture).
std::string localizedText(MyBetsUIResultStatus status);

}  // namespace quorva
