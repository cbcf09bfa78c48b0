/*
 * Holds what the screen of one sport works on: its name, its id and a row model for each
 * notification type. The types come in through the constructor and are not reloaded, so each row
 * is then the keeper of its own switch value. A flip travels from the view to the row, which
 * stores it and passes it to its use case without waiting for an answer.
 */
#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// One notification type of the sport screen; each flip adds or removes its tag at once.
class LiveNotificationsEventTypeRowViewModel {
public:
    // The parameters share the members' names; inside the parentheses the parameter is meant, so
    // each one is moved into its member.
    LiveNotificationsEventTypeRowViewModel(std::string id, std::string label, std::string iconName, bool isToggleOn,
                                           std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> liveNotificationsSettingsUseCase)
        : id(std::move(id)), label(std::move(label)), iconName(std::move(iconName)), m_isToggleOn(isToggleOn),
          m_liveNotificationsSettingsUseCase(std::move(liveNotificationsSettingsUseCase)) {}

    bool isToggleOn() const { return m_isToggleOn; }
    void setIsToggleOn(bool isOn) {
        m_isToggleOn = isOn;
        // The call has no completion, so isToggleOn gives the last value set, whatever becomes of
        // the write.
        m_liveNotificationsSettingsUseCase->setNotificationType(id, m_isToggleOn);
    }

    // The key sent with each flip, fixed for the row's life. The const members rule out
    // assignment, so rows are passed around by shared_ptr.
    const std::string id;
    const std::string label;
    const std::string iconName;

private:
    bool m_isToggleOn;
    std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> m_liveNotificationsSettingsUseCase;
};

// The notification types of one sport, one switch each; no save step.
class LiveNotificationsSportDetailViewModel {
public:
    using SettingsUseCaseFactory = std::function<std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol>()>;

    // The factory is used only during construction and is not stored; the tracking use case is
    // kept for each appearance of the screen.
    LiveNotificationsSportDetailViewModel(std::int64_t sportId, const std::string& sportName,
                                          const std::vector<LiveNotificationTypeDomainModel>& notificationTypes,
                                          std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> trackingUseCase,
                                          const SettingsUseCaseFactory& makeSettingsUseCase);

    const std::string& sportName() const { return m_sportName; }
    std::int64_t sportId() const { return m_sportId; }
    const std::vector<std::shared_ptr<LiveNotificationsEventTypeRowViewModel>>& eventTypesRowViewModels() const { return m_rows; }

    // The screen came on: its page, named after the sport.
    void viewWillAppear() { m_trackingUseCase->trackSportScreen(m_sportName); }

private:
    std::string m_sportName;
    std::int64_t m_sportId;
    // Filled by the constructor and unchanged after it, which lets the view build its widgets just
    // once. Shared pointers let the click handlers hold on to their row.
    std::vector<std::shared_ptr<LiveNotificationsEventTypeRowViewModel>> m_rows;
    std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> m_trackingUseCase;
};

}  // namespace quorva
