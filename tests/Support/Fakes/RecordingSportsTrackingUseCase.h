/*
 * Writes the sports screens' tracking reports as lines of space-separated text in one vector, with
 * enum values, flags and optional values turned into fixed words. Outcome reports can take a
 * second path into an offer tracking use case, so a test can follow one tap through both. Names
 * are inserted as they come, spaces included, so lines are better compared whole than split.
 */
#pragma once

#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

#include <string>
#include <vector>

namespace quorva::test {

// Keeps each sports report as one line of text: "sportPage Football 100",
// "sportFilter 1N2 Football acces_rapide", "outcome 7 70 1 added"... An outcome also goes on
// to `offerTracking` when given, as the sport page's cart hits.
class RecordingSportsTrackingUseCase final : public SportsTrackingUseCaseProtocol {
public:
    void trackSportsPage(std::int64_t count) override { hits.push_back("sportsPage " + std::to_string(count)); }
    void trackSportPage(const std::string& sport, std::int64_t sportId) override {
        hits.push_back("sportPage " + sport + " " + std::to_string(sportId));
    }
    void trackCompetitionPage(const std::string& sport, const std::string& competition, const CompetitionId& compIds) override {
        // get_if gives null when the variant holds another alternative, and the line then ends in
        // "topFoot"; an actual competition with id 12 ends it in "12".
        const auto* actual = std::get_if<ActualCompetitionId>(&compIds);
        hits.push_back("competitionPage " + sport + " " + competition + " " +
                       (actual ? std::to_string(actual->id) : std::string("topFoot")));
    }
    void trackSportMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                    bool isPopIn) override {
        // A filter without a market type is written as "-", which keeps the field count steady:
        // "sportFilter - Football pop_in".
        hits.push_back("sportFilter " + marketType.value_or("-") + " " + sport + " " + mode(isPopIn));
    }
    void trackCompetitionMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                          const std::string& competition, bool isPopIn) override {
        hits.push_back("competitionFilter " + marketType.value_or("-") + " " + sport + " " + competition + " " +
                       mode(isPopIn));
    }
    void trackMarketTypeFilterOpening(FilterPage page) override {
        // Pages other than sport and competition fall through to "favorites", a value added to the
        // enum later included.
        hits.push_back(std::string("filterOpening ") + (page == FilterPage::sport         ? "sport"
                                                        : page == FilterPage::competition ? "competition"
                                                                                          : "favorites"));
    }
    void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) override {
        hits.push_back("outcome " + std::to_string(eventId) + " " + std::to_string(marketId) + " " + std::to_string(pos) +
                       (isAdded ? " added" : " removed"));
        // Runs after the line is recorded, so the hit is in the list before the other use case
        // sees it. The page is fixed to pageSport, whichever screen the outcome came from.
        if (offerTracking) offerTracking->trackOutcomeTap(eventId, marketId, pos, isAdded, OddsBettingTrackingPage::pageSport);
    }

    // Null unless the test sets it, and outcomes are then recorded here and go no further.
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> offerTracking;

    std::vector<std::string> hits;

private:
    // Shared by the sport and competition filter lines so that both use the same two words.
    static std::string mode(bool isPopIn) { return isPopIn ? "pop_in" : "acces_rapide"; }
};

}  // namespace quorva::test
