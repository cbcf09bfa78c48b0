#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// Opens the statistics tabs of an event over a coordinator's screen, or the alert saying that the
// event has none. The pool-game and bet-slip coordinators behave alike through it.
struct StatsWidgetTabsOpener {
    static void showStatsWidgets(platform::ui::ViewController* host, std::int64_t eventId,
                                 const std::optional<std::string>& tombraSportType);
    static void showNoWidgetAlert(platform::ui::ViewController* host);
};

}  // namespace quorva
