/*
 * Fake tracking use case that turns each call into one short string at the end of a public list,
 * so a test can check the calls and their order in one comparison. The add and remove hits keep
 * only the page; the tracking data passed with them is dropped.
 */
#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingUseCase.h"

#include <string>
#include <vector>

namespace quorva::test {

// The boosted-odds hits asked for: "add homepage", "remove homepage".
class RecordingBoostedOddsTracking final : public BoostedOddsTrackingUseCaseProtocol {
public:
    void trackPage() override { hits.emplace_back("page"); }
    void trackSportsFilter(const std::vector<std::string>& sports) override {
        // Sports are joined in the order given, each after a space: {"a", "b"} gives "filter a b",
        // an empty list gives plain "filter".
        std::string hit = "filter";
        for (const auto& sport : sports) hit += " " + sport;
        hits.push_back(hit);
    }
    void trackAddToCart(const BoostedOddsTrackingData&, BoostedOddsTrackingPage page) override {
        hits.push_back("add " + std::string(trackingText(page)));
    }
    void trackRemoveFromCart(const BoostedOddsTrackingData&, BoostedOddsTrackingPage page) override {
        hits.push_back("remove " + std::string(trackingText(page)));
    }

    void trackGoToHome() override { hits.emplace_back("goToHome"); }
    void trackArjelTap() override { hits.emplace_back("arjel"); }

    std::vector<std::string> hits;
};

}  // namespace quorva::test
