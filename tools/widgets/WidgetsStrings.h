#pragma once

#include <string>
#include <string_view>

namespace quorva::widgets {

// The widgets' own texts: the table "Widgets" of their bundle (fr.lproj/Widgets.strings beside
// this process's sources, or under QUORVA_WIDGETS_BUNDLE_DIR), read once. A missing key reads
// as itself, so a gap shows rather than an empty button.
class WidgetsStrings {
public:
    static constexpr std::size_t kMaxTableBytes = 64 * 1024;

    static std::string text(std::string_view key);
};

}  // namespace quorva::widgets
