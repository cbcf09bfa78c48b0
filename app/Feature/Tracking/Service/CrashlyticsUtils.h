#pragma once

#include "platform/core/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The two crash-report keys that tell which screen and which tap came last.
class CrashlyticsUtils {
public:
    static constexpr const char* kLastScreenKey = "ui.lastscreen";
    static constexpr const char* kLastClickKey = "ui.lastclick";

    CrashlyticsUtils() = delete;

    // "<date> <file name>[<line>] - <chapters joined by :>::<name>".
    static std::string lastScreenDescription(const std::vector<std::string>& chapters, const std::string& name,
                                             const std::string& file, int line, platform::Date now);
    // The description followed by "[s=…]", "[c=…]", "[e=…]" for what is given; stored as "ui.lastscreen".
    static void setLastScreen(const std::vector<std::string>& chapters, const std::string& name,
                              const std::optional<std::string>& sport, const std::optional<std::string>& competition,
                              const std::optional<std::string>& event, const std::string& file, int line,
                              platform::Date now);
    static void setLastClick(const std::vector<std::string>& chapters, const std::string& name, const std::string& file,
                             int line, platform::Date now);
    // A point in time as the platform describes it: "2024-03-05 09:30:00 +0000".
    static std::string dateDescription(platform::Date date);
};

}  // namespace quorva
