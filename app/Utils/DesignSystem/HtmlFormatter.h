#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"

#include <optional>
#include <string>

namespace quorva {

// Editorial HTML fragments from the backend as styled text in the app's body face.
class HtmlFormatter {
public:
    static constexpr const char* kStyleSheet = "<style>body{font-family: 'Montserrat'; font-size:12px;}</style>";

    // Appends the style sheet, adds a line break after each "</ul>", reads the bytes as UTF-8,
    // paints everything in `textColor` when given and trims blanks at both ends.
    static std::optional<AttributedString> attributedString(const std::optional<std::string>& html,
                                                            std::optional<QColor> textColor = std::nullopt);
};

}  // namespace quorva
