#include "app/DependencyInjection/LiveDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Live/Details/Data/LiveWidgetDataSource.h"
#include "app/Feature/Live/Details/Data/LiveWidgetRepository.h"
#include "app/Feature/Live/Details/Domain/DetailsLiveTabsUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveWidgetUseCase.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/BatchPushTagCollection.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Resources/R.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// The sports whose default notification types include one that is on.
std::vector<DetailsLiveSportOptin> defaultSportOptins() {
    std::vector<DetailsLiveSportOptin> sports;
    const auto text = R::hostingBundle().stringForResource("notifsBySport", "json");
    if (!text) return sports;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) return sports;
    for (const auto& sport : json) {
        if (!sport.is_object() || !sport.contains("sportId") || !sport["sportId"].is_number_integer()) continue;
        bool on = false;
        if (const auto types = sport.find("notifications"); types != sport.end() && types->is_array()) {
            for (const auto& type : *types) on = on || (type.is_object() && type.value("isEnabledByDefault", false));
        }
        sports.push_back({sport["sportId"].get<std::int64_t>(), on});
    }
    return sports;
}

}  // namespace

void LiveDependenciesModule::registerDependencies() {
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<LiveNotificationsInitializerUseCaseProtocol>([quiet] { return quiet; });

    ServiceLocator::registerTransient<LiveWidgetRepositoryProtocol>([&env = m_environment] {
        return std::make_shared<LiveWidgetRepository>(std::make_shared<LiveWidgetDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<LiveWidgetUseCaseProtocol>([] {
        return std::make_shared<LiveWidgetUseCase>(ServiceLocator::require<LiveWidgetRepositoryProtocol>(),
                                                   ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<LiveTrackingUseCaseProtocol>([] {
        return std::make_shared<LiveTrackingUseCase>(ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>(),
                                                     ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<DetailsLiveTabsUseCaseProtocol>([] {
        const auto settings = ServiceLocator::require<LiveNotificationsSettingsUseCaseProtocol>();
        // The push client exists only with the push consent: without it nothing is opted in.
        const auto batch = [] { return ServiceLocator::require<TrackingServiceProtocol>()->batch(); };
        return std::make_shared<DetailsLiveTabsUseCase>(
            ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>(),
            DetailsLiveTabsUseCase::Sources{
                [settings](auto completion) { settings->getLiveNotificationsOptinState(std::move(completion)); },
                [settings](auto completion) { settings->getLiveNotificationsSettings(std::move(completion)); },
                [](auto completion) { completion(defaultSportOptins()); },
                [batch](std::function<void(std::set<std::string>)> completion) {
                    const auto client = batch();
                    if (!client) return completion({});
                    client->fetchTagCollection(std::string(LiveNotificationsEventsUseCase::optinEventsCollection),
                                               [completion](std::optional<std::set<std::string>> tags) {
                                                   completion(tags.value_or(std::set<std::string>{}));
                                               });
                }});
    });
    ServiceLocator::registerTransient<DetailsLiveTabsPresenter>([&env = m_environment] {
        const auto client = ServiceLocator::require<TrackingServiceProtocol>()->batch();
        std::shared_ptr<PushTagCollectionProtocol> tags;
        if (client) tags = std::make_shared<BatchPushTagCollection>(client);
        return std::make_shared<DetailsLiveTabsPresenter>(DetailsLiveTabsPresenter::Dependencies{
            ServiceLocator::require<DetailsLiveTabsUseCaseProtocol>(), ServiceLocator::require<LiveWidgetUseCaseProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>(), tags,
            ServiceLocator::require<AnalyticsDataSourceProtocol>(), env.mainQueue});
    });
}

}  // namespace quorva
