#pragma once

#include "app/Feature/Live/Details/Domain/DetailsLiveTabsUseCase.h"
#include "app/Feature/Live/Details/Domain/DetailsLiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveWidgetUseCase.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

// The live-details screen of a stored bet: its tabs, and the bell that puts the event in (or
// takes it out of) the push tag collection "optin_events".
class DetailsLiveTabsPresenter {
public:
    struct Dependencies {
        std::shared_ptr<DetailsLiveTabsUseCaseProtocol> detailsLiveUseCase;
        std::shared_ptr<LiveWidgetUseCaseProtocol> liveWidgetUseCase;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<LiveNotificationsEventsUseCaseProtocol> liveNotificationsEventsUseCase;
        std::shared_ptr<DetailsLiveTrackingUseCaseProtocol> detailsLiveTrackingUseCase;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    explicit DetailsLiveTabsPresenter(Dependencies dependencies);
    ~DetailsLiveTabsPresenter();

    void setView(DetailsLiveTabsViewProtocol* view) { m_state->view = view; }
    DetailsLiveTabsViewProtocol* view() const { return m_state->view; }

    void viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> selectedTabIndex);
    void refreshBell(std::int64_t eventId);
    void didTapBell(std::int64_t eventId);

private:
    // What a completion on another queue may still reach: nothing once the presenter is gone.
    struct State {
        DetailsLiveTabsViewProtocol* view = nullptr;
    };

    void computeState(const OddsBettingValidatedBetDomainModel& bet, bool isUserAction);
    static void updateScreen(State& state, const OddsBettingValidatedBetDomainModel& bet,
                             DetailsLiveNotificationsOptinState optin, bool isUserAction);

    Dependencies m_deps;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace quorva
