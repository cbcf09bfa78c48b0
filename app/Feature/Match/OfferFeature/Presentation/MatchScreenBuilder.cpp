#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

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
    screen->setMarketsPageFactory([options = std::move(options)](std::int64_t id, std::optional<std::int64_t> market) {
        auto marketsPresenter = ServiceLocator::require<MatchPresenter>();
        marketsPresenter->setPromosCoordinator(options.promosCoordinator);
        return std::make_shared<MatchViewController>(id, market, std::move(marketsPresenter), options.broadcaster);
    });
    return screen;
}

}  // namespace quorva
