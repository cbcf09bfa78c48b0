#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorva {

// One line of a draft with its summary; picks are keyed by the match's event id.
struct TombraSportsDraftBetDomainModel {
    std::string id;
    platform::Date creationDate{};
    std::optional<TombraSportsQuickPickMode> quickPickMode;
    std::map<std::int64_t, TombraSportsEventBet> events;
    TombraSportsDraftBetSummaryDomainModel summary;

    bool operator==(const TombraSportsDraftBetDomainModel&) const = default;
};

}  // namespace quorva
