#pragma once

#include "app/Data/Source/Sqlite/BoostedOddsOfferDataModel.h"
#include "app/Data/Source/Sqlite/EventSportDataModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The running boosted odds of the offer and their sports, read once per offer database.
class BoostedOddsRepositoryProtocol {
public:
    virtual ~BoostedOddsRepositoryProtocol() = default;
    // Empty when the offer cannot be read (then read again next time).
    virtual std::vector<BoostedOddsOfferDataModel> getBoostedOdds() = 0;
    // The first combination with that id; none when the offer has none.
    virtual std::optional<BoostedOddsOfferDataModel> getBoostedOdds(std::int64_t marketBonusId) = 0;
    virtual std::vector<EventSportDataModel> getBoostedOddsSports() = 0;
    // Forgets the cached boosted odds and their sports, so the next read loads the new offer.
    virtual void clearCaches() = 0;
};

}  // namespace quorva
