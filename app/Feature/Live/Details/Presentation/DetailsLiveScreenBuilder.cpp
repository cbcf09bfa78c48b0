#include "app/Feature/Live/Details/Presentation/DetailsLiveScreenBuilder.h"

#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabBuilder.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPageBuilder.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/qt/QtMainQueue.h"

namespace quorva {

namespace {

std::shared_ptr<platform::ui::ViewController> liveTrackingPage(
    std::int64_t eventId, const std::shared_ptr<platform::DispatchQueueProtocol>& mainQueue) {
    auto presenter = std::make_shared<LiveTrackingPresenter>(eventId, ServiceLocator::require<LiveTrackingUseCaseProtocol>(),
                                                             ServiceLocator::require<DetailsLiveTrackingUseCaseProtocol>(),
                                                             mainQueue);
    // The live tracker is a statistics page of its own template and values.
    WidgetParams page{WidgetType::headToHeadOld, {}, "live-tracking", {}, {"suivi_live", {}, {}, {}, std::nullopt}};
    return std::make_shared<StatsWidgetViewController>(page, presenter);
}

}  // namespace

std::shared_ptr<DetailsLiveTabsViewController> DetailsLiveScreenBuilder::make(std::int64_t eventId,
                                                                              std::optional<std::int64_t> selectedTabIndex,
                                                                              Options options) {
    const auto useCase = ServiceLocator::resolve<DetailsLiveTabsUseCaseProtocol>();
    if (!useCase || !useCase->getValidatedBet(eventId)) {
        DLOG_WARNING("No stored bet for event " + std::to_string(eventId) + ": no live details");
        return nullptr;
    }
    auto mainQueue = options.mainQueue ? options.mainQueue : std::make_shared<platform::QtMainQueue>();
    auto holder = std::make_shared<std::weak_ptr<platform::ui::ViewController>>();
    DetailsLiveTabsViewController::PageFactories factories{
        [mainQueue](std::int64_t id) { return liveTrackingPage(id, mainQueue); },
        [holder, mainQueue](std::int64_t id) {
            return ForumTabBuilder::make(id, ForumSourcePageType::detailsLive, *holder, mainQueue);
        },
        [](const WidgetParams& widget) { return StatsWidgetPageBuilder::make(widget); },
        std::move(options.openNotificationSettings)};
    auto screen = std::make_shared<DetailsLiveTabsViewController>(
        eventId, selectedTabIndex, ServiceLocator::require<DetailsLiveTabsPresenter>(), std::move(factories),
        std::move(options.broadcaster));
    *holder = screen;
    return screen;
}

}  // namespace quorva
