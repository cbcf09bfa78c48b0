/*
 * Fills the match screen's tabs: it adds the markets page, lets the base class add the forum and
 * widget pages, then asks for the result to be shown. The promotions coordinator and the screen
 * are set from outside and are read during setupTabs, so both must be set before it runs.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsInnerCoordinator.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

MatchTabsInnerCoordinator::MatchTabsInnerCoordinator(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                                     std::weak_ptr<platform::ui::ViewController> screen,
                                                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                     std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : TabsInnerCoordinator(std::move(configurationUseCase), std::move(screen), std::move(mainQueue)),
      m_broadcaster(std::move(broadcaster)) {}

// The promotions coordinator is copied into the presenter now; setting another one later does not
// reach a presenter already made.
std::shared_ptr<MatchPresenter> MatchTabsInnerCoordinator::makeMarketsPresenter() {
    auto presenter = ServiceLocator::require<MatchPresenter>();
    presenter->setPromosCoordinator(m_promosCoordinator);
    return presenter;
}

void MatchTabsInnerCoordinator::setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                          const std::vector<WidgetParams>& widgets,
                                          std::optional<std::int64_t> selectedTabIndex) {
    // Added before the others so that the markets page takes index 0: with a forum and two
    // widgets, the forum is at 1 and the widgets at 2 and 3.
    appendTab(std::make_shared<MatchViewController>(eventId, selectedMarketId, makeMarketsPresenter(), m_broadcaster,
                                                    mainQueue()),
              {R::string::match::tabOffer(), ResourceLookup::image(R::image::matchParis(), QSize(20, 20)),
               "vod.evidavozide.match.tab.offer"});
    addForumAndWidgetTabs(eventId, widgets, ForumSourcePageType::match);
    // The tab row shows only when there is a choice to make.
    if (const auto screen = m_matchTabsViewController.lock()) showTabs(*screen, selectedTabIndex, false);
}

}  // namespace quorva
