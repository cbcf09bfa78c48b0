#pragma once

#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "platform/reactive/PassthroughSubject.h"

namespace quorva::test {

// Live scores the test sends; counts the subscriptions made.
class FakeLivescoreRepository final : public LivescoreRepositoryProtocol {
public:
    platform::Publisher<LivescoreEventMap> getOddsBettingLivescores() override {
        ++subscriptions;
        return scores.publisher();
    }

    platform::PassthroughSubject<LivescoreEventMap> scores;
    int subscriptions = 0;
};

}  // namespace quorva::test
