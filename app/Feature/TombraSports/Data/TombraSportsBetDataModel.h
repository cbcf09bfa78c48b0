#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorva {

// One line of a pool-game grid: the picks keyed by the match's event id. The same record is
// the line of a draft, of a pool-game slip with a code and of a validated pool-game slip.
struct TombraSportsBetDataModel {
    std::string id;
    platform::Date creationDate{};
    std::optional<TombraSportsQuickPickMode> quickPickMode;
    std::map<std::int64_t, TombraSportsEventBet> events;

    bool operator==(const TombraSportsBetDataModel&) const = default;
};

}  // namespace quorva
