#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <cstdint>
#include <string>

namespace quorva {

// The web-analytics hits of the match page.
class MatchTrackingRepositoryProtocol {
public:
    virtual ~MatchTrackingRepositoryProtocol() = default;
    // "page_match", with the number of favourite market types as its first value.
    virtual void trackMatchPage(const std::string& sport, const std::string& competition, const std::string& event,
                                std::int64_t favoriteMarketTypeCount) = 0;
    virtual void trackFavoriteMarket(bool isFavorite, const std::string& marketTitle, const std::string& sport,
                                     const std::string& competition, const std::string& event) = 0;
    virtual void trackMarketGroupFilter(const std::string& label) = 0;
    virtual void trackTooltipPage() = 0;
    virtual void trackTooltipClick(const std::string& marketTitle) = 0;
    virtual void trackTooltipClose() = 0;
    // "afficher_plus" when a section opens, "reduire" when it closes.
    virtual void trackSectionToggle(bool isExpanded) = 0;
    // "forum", with the event's names of the record; its tab name is not sent.
    virtual void trackForumPage(const WidgetTrackingInfo& trackingInfo) = 0;
};

}  // namespace quorva
