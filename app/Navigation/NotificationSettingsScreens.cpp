/*
 * Registers builders for the two notification settings screens and gives both the same two ways
 * out, made by navigating(). Services are looked up when a screen is built or later, never at
 * registration. The live settings also read a sport id from the screen's detail, while the forum
 * settings ignore the screen they are given.
 */
#include "app/Navigation/NotificationSettingsScreens.h"

#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsView.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSettingsCoordinator.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <charconv>

namespace quorva {

namespace {

// The coordinator is held weakly: a screen that outlives it can still call this, and nothing
// happens.
std::function<void()> navigating(std::weak_ptr<AppCoordinator> coordinator, AppCoordinatorDestination destination) {
    return [coordinator = std::move(coordinator), destination = std::move(destination)] {
        if (const auto app = coordinator.lock()) app->navigate(destination);
    };
}

std::optional<std::int64_t> sportIdOf(const AppScreen& screen) {
    std::int64_t sportId = 0;
    const auto* end = screen.detail.data() + screen.detail.size();
    const auto [at, error] = std::from_chars(screen.detail.data(), end, sportId);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12"
    // gives 12, while "12a", an empty detail and a number beyond 64 bits give none.
    if (screen.detail.empty() || error != std::errc() || at != end) return std::nullopt;
    return sportId;
}

}  // namespace

void registerNotificationSettingsScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                                         std::weak_ptr<AppCoordinator> coordinator) {
    using Made = std::shared_ptr<platform::ui::ViewController>;
    // `environment` is captured by reference, so it must live as long as the factory can still
    // call these builders.
    screens.registerBuilder(AppScreen::Kind::liveNotificationsSettings, [&environment, coordinator](const AppScreen& screen) -> Made {
        // The use cases go in as functions, so each is resolved when the settings ask for it.
        auto settings = std::make_shared<LiveNotificationsSettingsCoordinator>(LiveNotificationsSettingsCoordinator::Services{
            [] { return ServiceLocator::require<LiveNotificationsSettingsUseCaseProtocol>(); },
            [] { return ServiceLocator::require<LiveNotificationsTrackingUseCaseProtocol>(); }, environment.mainQueue,
            environment.broadcaster, navigating(coordinator, AppDestination::SystemNotificationSettings{}),
            navigating(coordinator, AppDestination::ManageCookies{})});
        return settings->start(sportIdOf(screen));
    });
    screens.registerBuilder(AppScreen::Kind::forumNotificationsSettings, [&environment, coordinator](const AppScreen&) -> Made {
        auto model = ServiceLocator::require<ForumNotificationsViewModel>();
        model->setRoutes({navigating(coordinator, AppDestination::SystemNotificationSettings{}),
                          navigating(coordinator, AppDestination::ManageCookies{})});
        return std::make_shared<ForumNotificationsView>(std::move(model), environment.broadcaster);
    });
}

}  // namespace quorva
