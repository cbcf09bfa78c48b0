/*
 * Plays the my-bets list for a screen: the test pushes lists through `slips` and reads back what
 * the screen asked for.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "platform/reactive/PassthroughSubject.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// The my-bets list as a subject the test sends to; deletions and flag clears recorded.
class FakeMyBetsUseCase final : public MyBetsUseCaseProtocol {
public:
    platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>> getValidatedBetSlips() override {
        // Counts the publishers handed out, one for each call.
        ++subscriptions;
        return slips.publisher();
    }
    // Only records the request and sends no new list; a test that expects the slip to vanish has
    // to send the shorter list through `slips` itself.
    void deleteBetSlip(const BetSlipType& type, const std::string& id) override { deleted.emplace_back(type, id); }
    // False for an event id the test has not put in `availableMatches`.
    bool isMatchInformationAvailable(std::int64_t eventId) const override { return availableMatches.contains(eventId); }
    void disableNewBetIndicator() override { ++indicatorClears; }

    platform::PassthroughSubject<std::vector<BaseValidatedBetSlipDomainModel>> slips;
    std::vector<std::pair<BetSlipType, std::string>> deleted;
    std::set<std::int64_t> availableMatches;
    int indicatorClears = 0;
    int subscriptions = 0;
};

}  // namespace quorva::test
