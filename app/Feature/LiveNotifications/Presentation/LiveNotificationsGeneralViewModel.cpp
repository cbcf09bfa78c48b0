/*
 * Drives the general settings from one state struct, changed in place and then handed to observers
 * by publish. Loads and switch commits follow the same path: the use case is called, its answer
 * hops to the main queue, and a weak pointer drops it if the view model is gone by then. A load
 * replaces the switch, the rows and the stored domain settings together, while a commit leaves the
 * rows and the stored settings alone. Row taps and the requested sport are looked up in those
 * stored settings, so they need a finished load.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralViewModel.h"

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsPresentationMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

// Only stores its dependencies; nothing is read before loadSettings runs. A sportId is a one-time
// request to open that sport once a load has brought it.
LiveNotificationsGeneralViewModel::LiveNotificationsGeneralViewModel(
    std::optional<std::int64_t> sportId, std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> liveNotificationsSettingsUseCase,
    std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> trackingUseCase,
    std::weak_ptr<LiveNotificationsSettingsCoordinatorProtocol> coordinator, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_sportId(sportId),
      m_liveNotificationsSettingsUseCase(std::move(liveNotificationsSettingsUseCase)),
      m_trackingUseCase(std::move(trackingUseCase)),
      m_coordinator(std::move(coordinator)),
      m_mainQueue(std::move(mainQueue)) {}

void LiveNotificationsGeneralViewModel::publish() {
    // The comparison covers every field, rows included, so a reload that brings the same settings
    // does not wake the observers.
    if (m_subject.value() != m_state) m_subject.send(m_state);
}

void LiveNotificationsGeneralViewModel::viewWillAppear() {
    loadSettings();
    // Counted here and not in loadSettings, which also runs when the app becomes active again;
    // such a reload adds no page view.
    m_trackingUseCase->trackScreen();
}

void LiveNotificationsGeneralViewModel::loadSettings() {
    // weak_from_this needs the object to be owned by a shared_ptr; without one the weak pointer is
    // empty and every answer is dropped.
    m_liveNotificationsSettingsUseCase->getSettings(
        [weak = weak_from_this(), queue = m_mainQueue](LiveNotificationsSettingsDomainModel settings) {
            queue->async([weak, settings = std::move(settings)] {
                // The strong reference is taken only on the main queue, so an answer that arrives
                // late does not extend the view model's life while it waits.
                if (const auto self = weak.lock()) self->apply(settings);
            });
        });
}

void LiveNotificationsGeneralViewModel::apply(const LiveNotificationsSettingsDomainModel& settings) {
    const bool isOn = settings.isLiveNotificationsOptIn;
    // Seen at a reload: the choice changed outside the screen (the phone's settings, the consent).
    if (m_switchRule.applyRead(isOn)) m_trackingUseCase->trackToggle(isOn);
    // Stored together with the rows mapped from it, so a row number stays a valid index into these
    // sports.
    m_liveNotificationsSettingsDomainModel = settings;
    m_state.isGeneralToggleOn = isOn;
    m_state.sportsModels = LiveNotificationsPresentationMapping::mapSportRows(settings.sportsConfigurations);
    m_state.shouldShowSportsList = isOn;
    publish();
    // Comes last because it reads the settings stored above, and after publish so that the list is
    // already out when the sport opens over it.
    openRequestedSport();
}

void LiveNotificationsGeneralViewModel::setIsGeneralToggleOn(bool isOn) {
    // Published before the use case answers, so the switch follows the finger. The sports list
    // waits for the answer in applyCommit.
    m_state.isGeneralToggleOn = isOn;
    publish();
    // With nothing to commit, the flip ends here: no call to the use case and no tracking.
    if (!m_switchRule.needsCommit(isOn)) return;
    // The answer carries the value it was asked for, since m_state may already hold a later one
    // when it is applied.
    m_liveNotificationsSettingsUseCase->setIsOptinLivescore(
        isOn, [weak = weak_from_this(), queue = m_mainQueue, isOn](std::optional<SetLiveNotificationOptinError> error) {
            queue->async([weak, isOn, error] {
                if (const auto self = weak.lock()) self->applyCommit(isOn, error);
            });
        });
}

void LiveNotificationsGeneralViewModel::applyCommit(bool isOn, std::optional<SetLiveNotificationOptinError> error) {
    // Accepted: the switch position went out at the flip, so only the list's visibility is left to
    // change.
    if (!error) {
        m_trackingUseCase->trackToggle(isOn);
        m_switchRule.committed(isOn);
        // The rows of the last load stay as they were.
        m_state.shouldShowSportsList = isOn;
        return publish();
    }
    // A refusal turns the switch off and hides the list. Both changes go out with the pop-in flag
    // in a single publish, so observers do not see a half-updated state.
    m_switchRule.refused();
    m_state.isGeneralToggleOn = false;
    m_state.shouldShowSportsList = false;
    // The consent is checked first: with both obstacles, the cookies pop-in shows.
    if (*error == SetLiveNotificationOptinError::optOutFromCookies) {
        m_state.shouldShowDisabledCookiesNotificationAlert = true;
    } else {
        // Every error other than the cookies one takes this pop-in.
        m_state.shouldShowDisabledSystemNotificationAlert = true;
    }
    publish();
}

// Called after each load but opens a sport at most once. With 600 requested and sports 100, 600
// and 1100 loaded, the second one opens. If the sport is not in the list, the request stays and
// the next load tries again.
void LiveNotificationsGeneralViewModel::openRequestedSport() {
    if (!m_sportId || !m_liveNotificationsSettingsDomainModel) return;
    const auto& sports = m_liveNotificationsSettingsDomainModel->sportsConfigurations;
    const auto found = std::find_if(sports.begin(), sports.end(),
                                    [this](const LiveNotificationsSportDomainModel& sport) { return sport.sportId == *m_sportId; });
    if (found == sports.end()) return;
    // Cleared before the coordinator is called, so later reloads do not open the sport again, even
    // if the coordinator was already gone.
    m_sportId.reset();
    if (const auto coordinator = m_coordinator.lock()) {
        coordinator->showSportDetail(found->sportId, found->sportName, found->notificationTypes);
    }
}

std::optional<LiveNotificationsSportDomainModel> LiveNotificationsGeneralViewModel::getSportConfigurationAtRow(std::int64_t row) const {
    const auto* sports = m_liveNotificationsSettingsDomainModel ? &m_liveNotificationsSettingsDomainModel->sportsConfigurations : nullptr;
    // The sign is tested before the cast, because -1 as a size_t would become a huge index. With
    // three sports, rows 0 to 2 return a copy; row 3 is logged and gives nullopt.
    if (sports && row >= 0 && row < static_cast<std::int64_t>(sports->size())) return (*sports)[static_cast<std::size_t>(row)];
    // The log tells the two failures apart: nil means no settings were loaded yet, Optional(3)
    // means the row lies outside three sports.
    const std::string count = sports ? "Optional(" + std::to_string(sports->size()) + ")" : "nil";
    DLOG_ERROR_MESSAGE(LogErrorDomain::liveNotificationsSettings,
                       "    Out of range row for getSportConfigurationAtRow.\n    got row: " + std::to_string(row) +
                           "\n    and sportsConfigurations.count: " + count);
    return std::nullopt;
}

void LiveNotificationsGeneralViewModel::didTapSportRow(std::int64_t row) {
    // A copy, so it stays whole even if a reload replaces the stored settings. A bad row has
    // already been logged by the lookup.
    const auto sport = getSportConfigurationAtRow(row);
    if (!sport) return;
    if (const auto coordinator = m_coordinator.lock()) {
        coordinator->showSportDetail(sport->sportId, sport->sportName, sport->notificationTypes);
    }
}

void LiveNotificationsGeneralViewModel::didTouchSystemAlertPrimary() {
    didTouchAlertSecondary();
    if (const auto coordinator = m_coordinator.lock()) coordinator->openSystemNotificationSettings();
}

void LiveNotificationsGeneralViewModel::didTouchCookiesAlertPrimary() {
    didTouchAlertSecondary();
    if (const auto coordinator = m_coordinator.lock()) coordinator->openManageCookies();
}

// Clears both flags whichever pop-in was up, which lets the two primary buttons share it. A flag
// left set would go out again with every later state.
void LiveNotificationsGeneralViewModel::didTouchAlertSecondary() {
    m_state.shouldShowDisabledSystemNotificationAlert = false;
    m_state.shouldShowDisabledCookiesNotificationAlert = false;
    publish();
}

}  // namespace quorva
