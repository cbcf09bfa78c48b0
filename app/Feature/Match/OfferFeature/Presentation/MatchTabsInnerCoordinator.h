#pragma once

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsInnerCoordinatorProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/TabsInnerCoordinator.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"

#include "platform/notifications/NotificationBroadcaster.h"

#include <memory>

namespace quorva {

class MatchPresenter;
class MatchTabsViewController;

// The match screen's tab builder: its markets tab, then the forum and statistics tabs.
class MatchTabsInnerCoordinator : public TabsInnerCoordinator, public MatchTabsInnerCoordinatorProtocol {
public:
    // `broadcaster`: where the markets tab hears the bet-slip area close.
    MatchTabsInnerCoordinator(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                              std::weak_ptr<platform::ui::ViewController> screen,
                              std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                              std::shared_ptr<platform::NotificationBroadcaster> broadcaster);

    void setMatchTabsViewController(std::weak_ptr<MatchTabsViewController> screen) {
        m_matchTabsViewController = std::move(screen);
    }
    // Opens a promotion banner's link; none leaves the banner inert.
    void setPromosCoordinator(std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator) {
        m_promosCoordinator = std::move(promosCoordinator);
    }

    void setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                   const std::vector<WidgetParams>& widgets, std::optional<std::int64_t> selectedTabIndex) override;

protected:
    // A new markets presenter from the locator, with this coordinator's promotions coordinator.
    virtual std::shared_ptr<MatchPresenter> makeMarketsPresenter();

private:
    std::weak_ptr<MatchTabsViewController> m_matchTabsViewController;
    std::shared_ptr<PromosCoordinatorProtocol> m_promosCoordinator;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
};

}  // namespace quorva
