/*
 * Feeds both live-score streams from one subject, so a map the test sends through `scores` goes to
 * the subscribers of either getter.
 */
#pragma once

#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "platform/reactive/PassthroughSubject.h"

#include <vector>

namespace quorva::test {

// Live scores the test sends; counts the subscriptions made.
class FakeLivescoreRepository final : public LivescoreRepositoryProtocol {
public:
    platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() override {
        ++subscriptions;
        return scores.publisher();
    }

    // Logs the number asked for instead of raising `subscriptions`; the number does not filter
    // what is sent.
    platform::Publisher<LivescoreEventMap> getTombraSportsLivescores(std::int64_t numtirInterne) override {
        draws.push_back(numtirInterne);
        return scores.publisher();
    }

    platform::PassthroughSubject<LivescoreEventMap> scores;
    std::vector<std::int64_t> draws;
    // Goes up when the odds-betting publisher is requested, not when someone subscribes to it.
    int subscriptions = 0;
};

}  // namespace quorva::test
