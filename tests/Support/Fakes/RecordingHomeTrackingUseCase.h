/*
 * Fake home tracking that writes each call as a line of text into one public list, so a test
 * compares plain strings and sees the order across all kinds of hits.
 */
#pragma once

#include "app/Feature/Home/Domain/HomeTrackingUseCaseProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Every home hit asked for, written out: "screen dark", "outcome 11/2 on advert", "touch 3".
class RecordingHomeTrackingUseCase final : public HomeTrackingUseCaseProtocol {
public:
    void trackScreen(bool isDarkMode) override { hits.push_back(std::string("screen ") + (isDarkMode ? "dark" : "light")); }
    void trackOutcome(std::int64_t, std::int64_t marketId, std::int64_t pos, bool isSelected, bool isFromAdvert,
                      const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) override {
        // Built from left to right, with the last two parts present only when they apply: market
        // 11, position 2, selected, from an advert with self-promotion 3 gives "outcome 11/2 on
        // from advert touch 3"; the same deselected outside an advert gives "outcome 11/2 off".
        // The first id is dropped.
        hits.push_back("outcome " + std::to_string(marketId) + "/" + std::to_string(pos) + (isSelected ? " on" : " off") +
                       (isFromAdvert ? " from advert" : "") +
                       (selfPromotion ? " touch " + std::to_string(selfPromotion->id) : ""));
    }
    void trackSelfPromotion(const AdvertTrackingSelfPromotionModel& selfPromotion) override {
        hits.push_back("touch " + std::to_string(selfPromotion.id));
    }
    void trackFavoriteEventsClick() override { hits.emplace_back("favourites click"); }
    void trackArjelTap() override { hits.emplace_back("notice click"); }

    std::vector<std::string> hits;
};

}  // namespace quorva::test
