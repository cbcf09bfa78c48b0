#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The stored text of a quick-pick mode: the weight's name, "gambling", "secured", or the
// empty text for no mode. Reading is exact and case-sensitive; any other text is no mode.
class TombraSportsQuickPickModeDataMapping {
public:
    static std::optional<TombraSportsQuickPickMode> mode(std::string_view text);
    static std::string text(const std::optional<TombraSportsQuickPickMode>& mode);
};

}  // namespace quorva
