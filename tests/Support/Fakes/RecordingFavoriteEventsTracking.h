#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva::test {

// The favourite switches written out into a list the test shares with its other recorders:
// "favourite on 3", "favourite off 3"; the page of each switch is kept apart. Other hits are dropped.
class RecordingFavoriteEventsTracking final : public FavoriteEventsTrackingUseCaseProtocol,
                                              private FavoriteEventsTrackingRepositoryProtocol {
public:
    explicit RecordingFavoriteEventsTracking(std::vector<std::string>& hits) : m_hits(hits) {}

    FavoriteEventsTrackingRepositoryProtocol& trackingRepository() override { return *this; }
    void trackDeleteAllFavorites() override {}
    void trackOutcomeTap(std::int64_t, std::int64_t, std::int64_t, bool) override {}

    std::vector<FavoriteEventsTrackingPage> pages;

private:
    void trackFavoriteEvent(const EventInformationsModel& event, FavoriteEventsTrackingPage page, bool isAdded) override {
        pages.push_back(page);
        m_hits.push_back((isAdded ? "favourite on " : "favourite off ") + std::to_string(event.eventId));
    }
    void trackFavoriteEventsPage(std::int64_t) override {}
    void trackRemoveFromFavoritesPage(const EventInformationsModel&, bool) override {}
    void trackDeleteAllClick() override {}
    void trackDeleteAllConfirmationPage() override {}
    void trackDeleteAllConfirmationClick(const std::string&) override {}
    void trackMarketTypeFilterOpening(MarketTypeFilterTrackingPage) override {}
    void trackMarketFilter(const std::optional<std::string>&, bool) override {}

    std::vector<std::string>& m_hits;
};

}  // namespace quorva::test
