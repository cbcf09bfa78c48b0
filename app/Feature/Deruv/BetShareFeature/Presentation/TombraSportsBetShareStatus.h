#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The look of a shared pool-game slip.
enum class TombraSportsBetShareStatus { win, lost };

std::string_view backgroundImage(TombraSportsBetShareStatus status);
std::string_view titleImage(TombraSportsBetShareStatus status);
// The localized phrase under the title.
std::string catchPhrase(TombraSportsBetShareStatus status);

}  // namespace quorva
