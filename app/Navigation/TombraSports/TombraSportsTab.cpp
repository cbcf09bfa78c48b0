/*
 * Wires the tab into the app's navigation by installing two builders: one makes a coordinator for
 * a tab bar, the other makes the tab's root screen with its three pages. They share one weak slot:
 * the coordinator builder fills it, and the pages' forwarding coordinator reads it at each
 * navigation, so pages reach the latest coordinator whichever was built first. Services come from
 * the locator when a builder or closure runs; registration itself resolves none.
 */
#include "app/Navigation/TombraSports/TombraSportsTab.h"

#include "app/Feature/TombraSports/Domain/TombraSportsOpenGridsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Navigation/TombraSports/TombraSportsCoordinator.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QtCore/QDateTime>

namespace quorva {

namespace {

// Zero-based position among the tab bar's stacks; it must match the order in which the bar holds
// them.
constexpr std::size_t kTombraSportsTab = 4;

// The tab's coordinator as its pages see it: whichever one the current tab bar made.
class CurrentTombraSportsCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    explicit CurrentTombraSportsCoordinator(std::shared_ptr<std::weak_ptr<TombraSportsCoordinator>> current)
        : m_current(std::move(current)) {}
    void navigate(const TombraSportsCoordinatorDestination& destination) override {
        // The lock keeps the coordinator alive through the call. With none built yet, or the last
        // one gone, the request is dropped.
        if (const auto coordinator = m_current->lock()) coordinator->navigate(destination);
    }

private:
    // A shared pointer to a weak one: replacing the inner pointer redirects pages already made,
    // and holding it does not prolong a coordinator's life.
    std::shared_ptr<std::weak_ptr<TombraSportsCoordinator>> m_current;
};

using Day = TombraSportsCalendarSelection::Day;

// Turns an instant into the calendar day in this machine's time zone, carried as a sys_days value
// that no longer marks a UTC moment. At UTC+2, 31 May 22:30 UTC is 1 June 00:30 local, so the
// result is 1 June.
Day localDay(platform::Date date) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    const QDate local = QDateTime::fromMSecsSinceEpoch(ms).date();
    return std::chrono::sys_days(std::chrono::year(local.year()) / std::chrono::month(static_cast<unsigned>(local.month())) /
                                 std::chrono::day(static_cast<unsigned>(local.day())));
}

// The presenter may be absent, and the page is then made with a null one. Both closures compute
// their answer at each call, so the page must not expect the range or today's date to stay fixed.
std::shared_ptr<TombraSportsResultsViewController> resultsPage(SqliteDbManager* databases,
                                                               std::shared_ptr<const platform::ClockProtocol> clock,
                                                               const std::shared_ptr<TombraSportsCoordinatorProtocol>& coordinator) {
    auto presenter = ServiceLocator::resolve<TombraSportsResultsPresenter>();
    if (presenter) presenter->setCoordinator(coordinator);
    return std::make_shared<TombraSportsResultsViewController>(
        presenter,
        [databases]() -> std::optional<std::pair<Day, Day>> {
            if (!databases) return std::nullopt;
            // Queried anew each time, so the range follows results stored since the page was made.
            const auto [earliest, latest] = TombraSportsResultDataSource(*databases).getResultedGridsDateRange();
            // Seconds east of UTC at this moment: 7200 at UTC+2, negative west of Greenwich.
            const auto offset = std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc());
            return TombraSportsCalendarSelection::availableRange(earliest, latest, offset);
        },
        [clock] { return localDay(clock ? clock->date() : std::chrono::system_clock::now()); });
}

}  // namespace

void registerTombraSportsTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    auto current = std::make_shared<std::weak_ptr<TombraSportsCoordinator>>();
    const std::weak_ptr<AppCoordinatorProtocol> app = navigation.coordinator();
    navigation.setTombraSportsCoordinatorBuilder(
        [current, app](const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
            // Held weakly so that the coordinator's lookup does not keep the tab bar alive. A tab
            // bar of another type leaves this empty, and the lookup then answers null.
            const std::weak_ptr<PlatformTabBarAdapter> tabs = std::dynamic_pointer_cast<PlatformTabBarAdapter>(tabBar);
            TombraSportsCoordinator::Dependencies dependencies;
            // The tab's stack, looked up at each use.
            dependencies.navigationController = [tabs]() -> platform::ui::NavigationController* {
                const auto adapter = tabs.lock();
                if (!adapter) return nullptr;
                // Null also results from four stacks or fewer, or from a fifth that is not a
                // navigation controller.
                const auto& stacks = adapter->tabBarController()->viewControllers();
                return stacks.size() > kTombraSportsTab
                           ? dynamic_cast<platform::ui::NavigationController*>(stacks[kTombraSportsTab].get())
                           : nullptr;
            };
            dependencies.appCoordinator = app;
            dependencies.tabBar = tabBar;
            dependencies.configurationUseCase = ServiceLocator::require<ConfigurationUseCaseProtocol>();
            // Without a registered use case the answer is an empty optional.
            dependencies.openGrid = [](const std::string& typeDeeplinkId) -> std::optional<std::int64_t> {
                const auto useCase = ServiceLocator::resolve<TombraSportsOpenGridsUseCaseProtocol>();
                return useCase ? useCase->getNumTirInterne(typeDeeplinkId) : std::nullopt;
            };
            // The slot refers to it only weakly, so the returned pointer is what keeps the
            // coordinator alive after the builder ends.
            auto coordinator = std::make_shared<TombraSportsCoordinator>(std::move(dependencies));
            *current = coordinator;
            return std::shared_ptr<TombraSportsCoordinatorProtocol>(coordinator);
        });
    // Copied out because the screen builder outlives this call and must not refer to the
    // environment argument. The database manager stays a raw pointer, so it has to outlive the
    // pages that query it.
    SqliteDbManager* databases = environment.databases;
    const auto clock = environment.clock;
    navigation.screens().registerBuilder(AppScreen::Kind::tombraSportsTab, [current, databases, clock,
                                                                            broadcaster = environment.broadcaster](const AppScreen&) {
        const auto coordinator = std::make_shared<CurrentTombraSportsCoordinator>(current);
        // Required, since it is used unchecked; the other two presenters are optional.
        auto openGridsPresenter = ServiceLocator::require<TombraSportsOpenGridsPresenter>();
        openGridsPresenter->setCoordinator(coordinator);
        auto openGridsPage = std::make_shared<TombraSportsOpenGridsViewController>(openGridsPresenter, broadcaster);
        auto estimatorPresenter = ServiceLocator::resolve<TombraSportsReportEstimatorPresenter>();
        if (estimatorPresenter) estimatorPresenter->setCoordinator(coordinator);
        TombraSportsTabViewController::Pages pages{
            openGridsPage, resultsPage(databases, clock, coordinator),
            std::make_shared<TombraSportsReportEstimatorViewController>(estimatorPresenter)};
        // Resolved once per tab, but its flag is read at each call; no configuration counts as the
        // estimator being off.
        const auto configuration = ServiceLocator::resolve<ConfigurationUseCaseProtocol>();
        const auto batch = ServiceLocator::resolve<BatchTrackingDataSourceProtocol>();
        auto tab = std::make_shared<TombraSportsTabViewController>(
            std::move(pages), [configuration] { return configuration && configuration->isTombraEstimatedSharesEnabled(); },
            // Holds the pages' coordinator, which their presenters only hold weakly.
            [batch, coordinator] {
                if (!batch) return;
                // The inner capture keeps the tracker alive until its queue runs the work.
                batch->queue()->async([batch] { batch->trackEvent("visited_page", std::string("tombra_sports")); });
            });
        return std::shared_ptr<platform::ui::ViewController>(tab);
    });
}

}  // namespace quorva
