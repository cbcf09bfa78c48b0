#pragma once

#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupDomainModel.h"

#include <cstdint>
#include <vector>

namespace quorva {

class MarketGroupingUseCaseProtocol {
public:
    virtual ~MarketGroupingUseCaseProtocol() = default;
    // The event's groups in the sport's order; empty when there are none or they cannot be read.
    virtual std::vector<MarketGroupDomainModel> getMarketGroups(std::int64_t eventId) = 0;
};

}  // namespace quorva
