/*
 * Stands between the view model and the tracking repository. The view model can be given another
 * ForumNotificationsTrackingUseCaseProtocol instead, as the gallery does with one that sends
 * nothing. Calls run straight through on the caller's thread.
 */
#pragma once

#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingRepositoryProtocol.h"
#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each report to its repository unchanged.
class ForumNotificationsTrackingUseCase final : public ForumNotificationsTrackingUseCaseProtocol {
public:
    // Must not be null: both reports call it unchecked.
    explicit ForumNotificationsTrackingUseCase(std::shared_ptr<ForumNotificationsTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackScreen() override { m_trackingRepository->trackScreen(); }
    void trackToggle(bool isOn) override { m_trackingRepository->trackToggle(isOn); }

private:
    std::shared_ptr<ForumNotificationsTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
