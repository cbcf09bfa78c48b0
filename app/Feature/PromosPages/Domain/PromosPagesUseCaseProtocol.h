#pragma once

#include "app/Feature/Promos/Domain/PromoDomainModel.h"

#include <cstdint>
#include <optional>

namespace quorva {

// The promotion page a match or competition screen shows, from the pages downloaded at start-up.
class PromosPagesUseCaseProtocol {
public:
    virtual ~PromosPagesUseCaseProtocol() = default;
    virtual std::optional<PromoDomainModel> getMatchPromoPage(std::int64_t eventId) const = 0;
    virtual std::optional<PromoDomainModel> getCompetitionPromoPage(std::int64_t competitionId) const = 0;
};

}  // namespace quorva
