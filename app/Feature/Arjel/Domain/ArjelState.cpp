/*
 * Maps the raw integer shared by the notice's screens to a state, and a state to its texts. The
 * strict mapping rejects unknown values, while the display mapping always yields a state.
 */
#include "app/Feature/Arjel/Domain/ArjelState.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::optional<ArjelState> arjelState(int rawValue) {
    if (rawValue == 0) return ArjelState::first;
    if (rawValue == 1) return ArjelState::second;
    return std::nullopt;
}

// A raw 2 or -1 therefore shows the first text.
ArjelState displayedArjelState(int rawValue) { return rawValue == 1 ? ArjelState::second : ArjelState::first; }

std::string describe(ArjelState state) { return state == ArjelState::second ? "second" : "first"; }

std::string message(ArjelState state) {
    return state == ArjelState::second ? R::string::arjel::message2() : R::string::arjel::message1();
}

}  // namespace quorva
