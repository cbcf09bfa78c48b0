#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepositoryProtocol.h"

#include <cstdint>
#include <optional>

namespace quorva {

// What every offer screen's tracking reads before it reports an outcome tap.
class OddsBettingOfferTrackingUseCaseProtocol {
public:
    virtual ~OddsBettingOfferTrackingUseCaseProtocol() = default;
    // The event with all its markets; none when the offer no longer has it or cannot be read.
    virtual std::optional<EventDataModel> getInfosForEvent(std::int64_t eventId) = 0;
    // Whether the selection counts towards a boost: boosts on, the market boostable and the
    // odds at least the minimum global price.
    virtual bool isBoostEnabled(const EventDataModel& event, std::int64_t marketId, std::int64_t outcomePos) = 0;
    // The sequence every offer screen runs for an outcome tap: nothing when the event left the
    // offer; an addition with its boost and favourite flags, or a removal.
    virtual void trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded,
                                 OddsBettingTrackingPage page,
                                 const std::optional<OddsBettingTrackingChapter>& chapter = std::nullopt) = 0;
    // The removal hit of an event already read from the offer.
    virtual void trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                                     const std::optional<OddsBettingTrackingChapter>& chapter) = 0;
};

}  // namespace quorva
