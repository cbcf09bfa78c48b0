/*
 * Decides whether and when a slip gets its expiry reminder, and leaves the storing of reminders
 * and settings to the notification repository. Scheduling one slip first asks for the reminders'
 * state, then works out the date; switching reminders on walks through the stored slips instead.
 * Answers come through callbacks that hold the use case weakly, so a late one does nothing once it
 * is gone. That relies on the object being owned by a shared_ptr.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCase.h"

namespace quorva {

BetSlipNotificationUseCase::BetSlipNotificationUseCase(
    std::shared_ptr<BetSlipNotificationRepositoryProtocol> notificationRepository,
    std::shared_ptr<MyQRCodesRepositoryProtocol> myQrCodesRepository,
    std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository)
    : m_notificationRepository(std::move(notificationRepository)),
      m_myQrCodesRepository(std::move(myQrCodesRepository)),
      m_serverDateRepository(std::move(serverDateRepository)) {}

void BetSlipNotificationUseCase::getNotificationState(std::function<void(BetSlipNotificationState)> completion) {
    // The player's choice comes first: when reminders are off, the completion runs at once and the
    // system is not asked.
    if (m_notificationRepository->areNotificationsDisabledByUser()) {
        completion(BetSlipNotificationState::userDisabled);
        return;
    }
    m_notificationRepository->areSystemNotificationsAuthorized([completion = std::move(completion)](bool authorized) {
        completion(authorized ? BetSlipNotificationState::enabled : BetSlipNotificationState::systemDisabled);
    });
}

std::optional<platform::Date> BetSlipNotificationUseCase::notificationDate(platform::Date validityDate) const {
    // With a validity ending at 15:00 the candidate is 14:00: at 13:59 server time it is returned,
    // at 14:00 exactly there is none.
    const platform::Date candidate = validityDate - kReminderLead;
    if (candidate > m_serverDateRepository->serverNow()) return candidate;
    return std::nullopt;
}

void BetSlipNotificationUseCase::scheduleNotification(const BaseBetSlipDomainModel& betSlip) {
    std::weak_ptr<BetSlipNotificationUseCase> weakSelf = weak_from_this();
    // The id and validity are copied because the answer may come after the caller's slip is gone.
    // The date is worked out only on that answer, against the server time of that moment.
    getNotificationState([weakSelf, id = betSlip.id(), validityDate = betSlip.validityDate()](BetSlipNotificationState state) {
        auto self = weakSelf.lock();
        if (!self || state != BetSlipNotificationState::enabled) return;
        const auto date = self->notificationDate(validityDate);
        if (!date) return;
        self->m_notificationRepository->addNotification(id, *date, validityDate, nullptr);
    });
}

void BetSlipNotificationUseCase::scheduleExpiryNotifications(std::vector<std::shared_ptr<BaseBetSlipDataModel>> betSlips,
                                                             std::size_t from) {
    // One code after the other, each from the completion of the previous add, so two codes of
    // one minute land in one group.
    for (std::size_t index = from; index < betSlips.size(); ++index) {
        const auto& betSlip = betSlips[index];
        const auto date = betSlip ? notificationDate(betSlip->validityDate()) : std::nullopt;
        if (!date) continue;
        std::weak_ptr<BetSlipNotificationUseCase> weakSelf = weak_from_this();
        const std::string id = betSlip->id();
        const platform::Date validityDate = betSlip->validityDate();
        // The list moves into the callback, which carries it to the next step. The add's result is
        // ignored, so a failed one does not stop the rest.
        m_notificationRepository->addNotification(
            id, *date, validityDate, [weakSelf, betSlips = std::move(betSlips), index](auto) mutable {
                if (auto self = weakSelf.lock()) self->scheduleExpiryNotifications(std::move(betSlips), index + 1);
            });
        return;
    }
}

void BetSlipNotificationUseCase::removeExpiryNotification(const BaseBetSlipDataModel& betSlip) {
    // Gives the same date as scheduling did, as it depends only on the validity. Once that time
    // has passed there is nothing pending to withdraw.
    const auto date = notificationDate(betSlip.validityDate());
    if (!date) return;
    m_notificationRepository->removeNotification(betSlip.id(), *date, betSlip.validityDate());
}

void BetSlipNotificationUseCase::enableNotifications(std::function<void(bool)> completion) {
    // Stored before the system is asked, so the player's choice stays on even when the system
    // refuses.
    m_notificationRepository->setAreNotificationsDisabledByUser(false);
    std::weak_ptr<BetSlipNotificationUseCase> weakSelf = weak_from_this();
    m_notificationRepository->areSystemNotificationsAuthorized(
        [weakSelf, completion = std::move(completion)](bool authorized) {
            auto self = weakSelf.lock();
            if (!self) return;
            // The completion below does not wait for the whole chain of adds, and it is told the
            // system's answer even when there is no codes repository.
            if (authorized && self->m_myQrCodesRepository)
                self->scheduleExpiryNotifications(self->m_myQrCodesRepository->getBetSlips(), 0);
            if (completion) completion(authorized);
        });
}

void BetSlipNotificationUseCase::disableNotifications() {
    m_notificationRepository->setAreNotificationsDisabledByUser(true);
    m_notificationRepository->removeAllNotifications();
}

}  // namespace quorva
