#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabBuilder.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPageBuilder.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/qt/QtMainQueue.h"

namespace quorva {

std::shared_ptr<MatchTabsViewController> MatchScreenBuilder::make(std::int64_t eventId,
                                                                  std::optional<std::int64_t> marketId,
                                                                  std::optional<std::int64_t> tabIndex,
                                                                  Options options) {
    const auto presenter = ServiceLocator::resolve<MatchTabsPresenter>();
    if (!presenter || !presenter->matchUseCase()->getEventWithoutMarket(eventId)) {
        DLOG_WARNING("Unable to find event for id " + std::to_string(eventId) + ", go to home instead");
        return nullptr;
    }
    auto screen = std::make_shared<MatchTabsViewController>(eventId, marketId, tabIndex);
    screen->setPresenter(presenter);
    screen->setMarketsPageFactory([options](std::int64_t id, std::optional<std::int64_t> market) {
        auto marketsPresenter = ServiceLocator::require<MatchPresenter>();
        marketsPresenter->setPromosCoordinator(options.promosCoordinator);
        return std::make_shared<MatchViewController>(id, market, std::move(marketsPresenter), options.broadcaster);
    });
    screen->setStatsPageFactory([](const WidgetParams& widget) { return StatsWidgetPageBuilder::make(widget); });
    std::weak_ptr<platform::ui::ViewController> weakScreen = screen;
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = options.mainQueue;
    if (!mainQueue) mainQueue = std::make_shared<platform::QtMainQueue>();
    screen->setForumPageFactory([weakScreen, mainQueue](std::int64_t id) {
        return ForumTabBuilder::make(id, ForumSourcePageType::match, weakScreen, mainQueue);
    });
    return screen;
}

}  // namespace quorva
