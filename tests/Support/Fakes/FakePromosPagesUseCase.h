/*
 * Covers the promotion banner from both ends: one fake supplies the page to show, the other writes
 * down the impressions and clicks. Pages are found by id in separate maps for matches and
 * competitions, so the same number may exist in both.
 */
#pragma once

#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCaseProtocol.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCaseProtocol.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// The promotion page the test sets for each competition or event.
class FakePromosPagesUseCase final : public PromosPagesUseCaseProtocol {
public:
    // Unlike the competition lookup, this one leaves nothing in `asked`.
    std::optional<PromoDomainModel> getMatchPromoPage(std::int64_t eventId) const override { return find(matchPages, eventId); }
    std::optional<PromoDomainModel> getCompetitionPromoPage(std::int64_t competitionId) const override {
        asked.push_back(competitionId);
        return find(competitionPages, competitionId);
    }

    std::map<std::int64_t, PromoDomainModel> matchPages;
    std::map<std::int64_t, PromoDomainModel> competitionPages;
    // Mutable because the competition lookup is const yet has to record the id, found or not.
    mutable std::vector<std::int64_t> asked;

private:
    // Returns a copy of the page, or nullopt for an id without one.
    static std::optional<PromoDomainModel> find(const std::map<std::int64_t, PromoDomainModel>& pages, std::int64_t id) {
        const auto found = pages.find(id);
        return found == pages.end() ? std::nullopt : std::optional(found->second);
    }
};

// Keeps the banner hits: "impression" or "click", the label, sport, competition and event.
class RecordingPromosPagesTracking final : public PromosPagesTrackingUseCaseProtocol {
public:
    void trackImpression(const PromoPageTrackingModel& page, const std::optional<std::string>& eventName) override {
        hits.push_back("impression " + describe(page, eventName));
    }
    void trackClick(const PromoPageTrackingModel& page, const std::optional<std::string>& eventName) override {
        hits.push_back("click " + describe(page, eventName));
    }
    std::vector<std::string> hits;

private:
    static std::string describe(const PromoPageTrackingModel& page, const std::optional<std::string>& eventName) {
        // The event part and its slash appear only when a name is given: label L, sport S,
        // competition C and event E make "L/S/C/E", and without an event "L/S/C". A name that is
        // present but empty still adds the slash, giving "L/S/C/".
        return page.label + "/" + page.sport + "/" + page.competition + (eventName ? "/" + *eventName : "");
    }
};

}  // namespace quorva::test
