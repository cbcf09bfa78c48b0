#pragma once

#include <optional>
#include <string>

namespace quorva {

// Which of the regulator notice's two texts is shown.
enum class ArjelState { first = 0, second = 1 };

// first for 0, second for 1, nothing for any other value.
std::optional<ArjelState> arjelState(int rawValue);
// What the hosting screens show for a raw value: second for 1, first for anything else.
ArjelState displayedArjelState(int rawValue);
// "first", "second".
std::string describe(ArjelState state);
// The localized text of the state, table "Arjel".
std::string message(ArjelState state);

}  // namespace quorva
