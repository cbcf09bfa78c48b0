#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// Which codes get an expiry reminder and when: 60 minutes before the code's validity ends,
// by the server's clock, while the player and the system let reminders through.
class BetSlipNotificationUseCase final : public BetSlipNotificationUseCaseProtocol,
                                         public std::enable_shared_from_this<BetSlipNotificationUseCase> {
public:
    static constexpr auto kReminderLead = std::chrono::minutes(60);

    BetSlipNotificationUseCase(std::shared_ptr<BetSlipNotificationRepositoryProtocol> notificationRepository,
                               std::shared_ptr<MyQRCodesRepositoryProtocol> myQrCodesRepository,
                               std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository);

    void getNotificationState(std::function<void(BetSlipNotificationState)> completion) override;
    void scheduleNotification(const BaseBetSlipDomainModel& betSlip) override;
    void scheduleExpiryNotifications(std::vector<std::shared_ptr<BaseBetSlipDataModel>> betSlips, std::size_t from);
    void removeExpiryNotification(const BaseBetSlipDataModel& betSlip) override;
    void enableNotifications(std::function<void(bool)> completion) override;
    void disableNotifications() override;
    // None when that moment is not after the server's now.
    std::optional<platform::Date> notificationDate(platform::Date validityDate) const;

private:
    std::shared_ptr<BetSlipNotificationRepositoryProtocol> m_notificationRepository;
    std::shared_ptr<MyQRCodesRepositoryProtocol> m_myQrCodesRepository;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
};

}  // namespace quorva
