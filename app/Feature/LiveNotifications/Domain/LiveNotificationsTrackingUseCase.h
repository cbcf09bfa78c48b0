/*
 * Stands between the live-score screens and web analytics, passing page views and switch clicks
 * straight on to a shared repository. It keeps no state of its own, so the reports may come in any
 * order. The repository is used without a check and must not be null.
 */
#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each report to its repository unchanged.
class LiveNotificationsTrackingUseCase final : public LiveNotificationsTrackingUseCaseProtocol {
public:
    explicit LiveNotificationsTrackingUseCase(std::shared_ptr<LiveNotificationsTrackingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void trackScreen() override { m_repository->trackScreen(); }
    void trackSportScreen(const std::string& sportName) override { m_repository->trackSportScreen(sportName); }
    void trackToggle(bool isOn) override { m_repository->trackToggle(isOn); }
    void trackOptinToggle(bool isOn, const std::vector<std::string>& chapters) override {
        m_repository->trackOptinToggle(isOn, chapters);
    }

private:
    std::shared_ptr<LiveNotificationsTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
