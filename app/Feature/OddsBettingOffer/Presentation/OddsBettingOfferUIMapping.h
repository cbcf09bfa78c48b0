#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// From domain events to the rows of the offer lists. Stateless.
class OddsBettingOfferUIMapping {
public:
    // How many outcome rows an event shows before the player expands it.
    static constexpr int visibleOutcomeRowCount = 3;

    struct MarketRows {
        std::vector<OfferListRow> visible;
        std::vector<OfferListRow> hidden;
        std::vector<OfferListRow> footer;
    };

    // One section per calendar day, earliest first; the promotion goes to the second event that
    // has markets (the first when there is one event).
    static std::vector<EventsSectionUIModel> eventsSections(const std::vector<EventDomainModel>& events,
                                                            const std::optional<PromoPageUIModel>& promotion,
                                                            bool isMarketLabelSeparated, const OfferListDays& days);
    // None for an event without markets.
    static std::optional<OfferEventSection> eventSection(const EventDomainModel& event,
                                                         const std::optional<PromoPageUIModel>& promotion,
                                                         bool isMarketLabelSeparated);
    static std::optional<EventDetailsUIModel> eventDetails(const EventDomainModel& event, bool isMarketLabelSeparated);
    // Title and outcome rows of each market; everything after the third outcome row is hidden.
    // The match screen's groups (`isMarketTypeGroup`) get no separator and are expanded by type.
    static MarketRows mapMarkets(const std::vector<MarketEventDomainModel>& markets, bool isMarketTypeGroup,
                                 const std::optional<PromoPageUIModel>& promotion, std::int64_t eventId);
    static std::vector<OfferListRow> outcomeRows(const MarketEventDomainModel& market, std::int64_t eventId);
};

}  // namespace quorva
