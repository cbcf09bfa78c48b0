/*
 * Fake that plays both the match tracking use case and the repository behind it. Since
 * trackingRepository() returns the object itself, hits sent either way end in the same two lists.
 * The order between a match page and a forum page is not kept.
 */
#pragma once

#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCaseProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva::test {

// The match tracking as its callers use it: keeps the forum views and the match pages it is
// asked to send, ignores the rest.
class RecordingMatchTracking final : public MatchTrackingUseCaseProtocol, public MatchTrackingRepositoryProtocol {
public:
    // A reference to this object, so it is valid only as long as the fake lives.
    MatchTrackingRepositoryProtocol& trackingRepository() override { return *this; }
    // Gives a null pointer: code under test that dereferences it without a check cannot run with
    // this fake.
    std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository() override { return nullptr; }
    // Keeps the event's id only. The overload that takes strings is ignored, so a page sent that
    // way does not appear in matchPages.
    void trackMatchPage(const EventDomainModel& event, std::int64_t) override { matchPages.push_back(event.eventId); }
    void trackOutcomeSelection(std::int64_t, std::int64_t, std::int64_t, bool) override {}
    void trackMatchPage(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void trackFavoriteMarket(bool, const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void trackMarketGroupFilter(const std::string&) override {}
    void trackTooltipPage() override {}
    void trackTooltipClick(const std::string&) override {}
    void trackTooltipClose() override {}
    void trackSectionToggle(bool) override {}
    void trackForumPage(const WidgetTrackingInfo& trackingInfo) override { forumPages.push_back(trackingInfo); }

    std::vector<std::int64_t> matchPages;
    std::vector<WidgetTrackingInfo> forumPages;
};

}  // namespace quorva::test
