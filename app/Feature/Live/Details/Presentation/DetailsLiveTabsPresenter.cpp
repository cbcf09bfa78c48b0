/*
 * Turns a stored bet and its notification opt-in state into calls on the view. Loading reads the
 * bell and chooses the tabs; a bell tap reads the opt-in state, switches it where it can, and then
 * shows the outcome. Opt-in answers arrive through a callback and hop to the main queue before
 * they touch the view. The view is a raw pointer kept in a shared State, so whoever sets it must
 * clear it before it dies.
 */
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"

#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

DetailsLiveTabsPresenter::DetailsLiveTabsPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

// A queued block may have State locked at this moment and keep it alive past the presenter, so the
// view pointer is cleared as well as the reference dropped.
DetailsLiveTabsPresenter::~DetailsLiveTabsPresenter() { m_state->view = nullptr; }

void DetailsLiveTabsPresenter::viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> selectedTabIndex) {
    const auto bet = m_deps.detailsLiveUseCase->getValidatedBet(eventId);
    if (!bet) return;
    // The answer comes later through the main queue, apart from the tab choice below. False means
    // it updates the header and bell but raises no alert.
    computeState(*bet, false);
    auto widgets = m_deps.liveWidgetUseCase->availableWidgets(*bet);
    const bool hasLiveTracking = m_deps.detailsLiveUseCase->isLiveTrackingAvailable(eventId);
    const bool hasForumTab = m_deps.configurationUseCase->isForumMatchTabEnabled();
    if (!m_state->view) return;
    if (widgets.empty() && !hasLiveTracking && !hasForumTab) {
        m_state->view->hideTabRow();
        return;
    }
    // The head-to-head pages belong to the match screen, before the match.
    std::erase_if(widgets, [](const WidgetParams& widget) {
        return widget.type == WidgetType::headToHeadOld || widget.type == WidgetType::headToHeadNew;
    });
    m_state->view->setupTabs(eventId, hasLiveTracking, hasForumTab, widgets, selectedTabIndex);
}

void DetailsLiveTabsPresenter::refreshBell(std::int64_t eventId) {
    // A bet that is no longer stored leaves the header and bell as they were.
    if (const auto bet = m_deps.detailsLiveUseCase->getValidatedBet(eventId)) computeState(*bet, false);
}

void DetailsLiveTabsPresenter::didTapBell(std::int64_t eventId) {
    const auto bet = m_deps.detailsLiveUseCase->getValidatedBet(eventId);
    if (!bet) return;
    // The services are copied while State is held weakly: if the screen closes before the answer,
    // the opt-in change and its tracking still go through and only the screen update is dropped.
    auto deps = m_deps;
    std::weak_ptr<State> state = m_state;
    m_deps.detailsLiveUseCase->getNotificationsOptinState(*bet, [deps, state, bet = *bet](
                                                                    DetailsLiveNotificationsOptinState found) {
        // With optOut found, the event is added and next becomes optIn, so the bell turns on. The
        // two states blocked by settings or sport pass through unchanged, and updateScreen answers
        // them with an alert.
        auto next = found;
        if (found == DetailsLiveNotificationsOptinState::optOut) {
            deps.liveNotificationsEventsUseCase->addOptinEvent(bet.eventId);
            next = DetailsLiveNotificationsOptinState::optIn;
        } else if (found == DetailsLiveNotificationsOptinState::optIn) {
            deps.liveNotificationsEventsUseCase->removeOptinEvent(bet.eventId);
            next = DetailsLiveNotificationsOptinState::optOut;
        }
        if (found == DetailsLiveNotificationsOptinState::optIn) {
            deps.detailsLiveTrackingUseCase->trackNotificationOff();
        } else {
            deps.detailsLiveTrackingUseCase->trackNotificationOn();
        }
        deps.mainQueue->async([state, bet, next] {
            if (const auto alive = state.lock()) updateScreen(*alive, bet, next, true);
        });
    });
}

void DetailsLiveTabsPresenter::computeState(const OddsBettingValidatedBetDomainModel& bet, bool isUserAction) {
    std::weak_ptr<State> state = m_state;
    auto mainQueue = m_deps.mainQueue;
    m_deps.detailsLiveUseCase->getNotificationsOptinState(
        bet, [state, mainQueue, bet, isUserAction](DetailsLiveNotificationsOptinState found) {
            // State is locked inside the main-queue block, not in the completion, so the check
            // that the presenter still exists is made right where the view is used.
            mainQueue->async([state, bet, found, isUserAction] {
                if (const auto alive = state.lock()) updateScreen(*alive, bet, found, isUserAction);
            });
        });
}

// Shared by readings and taps; static, so callbacks need only State and never the presenter
// itself.
void DetailsLiveTabsPresenter::updateScreen(State& state, const OddsBettingValidatedBetDomainModel& bet,
                                            DetailsLiveNotificationsOptinState optin, bool isUserAction) {
    auto* view = state.view;
    if (!view) return;
    view->setNavigationHeader(bet.eventName, bet.compName.value_or(""), bet.compFlag.value_or(""));
    // Just optIn lights the bell; a refusal by settings, by sport or by event looks the same here.
    view->setBellState(optin == DetailsLiveNotificationsOptinState::optIn);
    view->setEventInformationsModel({bet.eventId, bet.eventName, bet.finTs, bet.sportId.value_or(0),
                                     bet.sportName.value_or(""), bet.compName.value_or("")});
    if (!isUserAction) return;
    switch (optin) {
        case DetailsLiveNotificationsOptinState::optOutFromSettings:
            view->showAlert(DetailsLiveTabsViewProtocol::Alert::settings, std::nullopt);
            break;
        case DetailsLiveNotificationsOptinState::optOutFromSport:
            // The sport id stays optional here, unlike the 0 put in the model above, so a bet
            // without a sport is not taken for sport 0.
            view->showAlert(DetailsLiveTabsViewProtocol::Alert::sports, bet.sportId);
            break;
        case DetailsLiveNotificationsOptinState::optIn:
        case DetailsLiveNotificationsOptinState::optOut:
            DLOG_WARNING("[DetailsLiveTabsPresenter] onUserAction(state:validatedBet:) - User action not implemented");
            break;
    }
}

}  // namespace quorva
