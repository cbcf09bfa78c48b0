#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva::test {

// The ids of the slips whose reminders were asked for, and the switch's calls: the state and the
// enabling's answer are the test's; answers wait in `pending` until the test runs them, as the
// system's settings answer on another thread.
class RecordingBetSlipNotificationUseCase final : public BetSlipNotificationUseCaseProtocol {
public:
    void scheduleNotification(const BaseBetSlipDomainModel& betSlip) override { scheduled.push_back(betSlip.id()); }
    void getNotificationState(std::function<void(BetSlipNotificationState)> completion) override {
        pending.push_back([this, completion] { completion(state); });
    }
    void enableNotifications(std::function<void(bool)> completion) override {
        calls.push_back("enable");
        pending.push_back([this, completion] { completion(isAuthorized); });
    }
    void disableNotifications() override { calls.push_back("disable"); }

    void answer() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& answer : answers) answer();
    }

    std::vector<std::string> scheduled;
    std::vector<std::string> calls;
    BetSlipNotificationState state = BetSlipNotificationState::enabled;
    bool isAuthorized = true;
    std::vector<std::function<void()>> pending;
};

}  // namespace quorva::test
