/*
 * Registers the chain that reloads the widgets: the use case watches over slips and favorite
 * events through their repositories, and passes through the reload repository to the widget
 * center. All three are singletons, so the app keeps one of each.
 */
#include "app/DependencyInjection/WidgetReloadDependenciesModule.h"

#include "app/Feature/Widget/Domain/WidgetReloadUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "widgetshared/WidgetReloadRepository.h"

namespace quorva {

void WidgetReloadDependenciesModule::registerDependencies() {
    ServiceLocator::registerSingleton<WidgetReloadUseCaseProtocol>([] {
        return std::make_shared<WidgetReloadUseCase>(
            require<ZNTWidgetCommon::WidgetReloadRepositoryProtocol>(), require<MyQRCodesRepositoryProtocol>(),
            require<ValidatedBetSlipRepositoryProtocol>(), require<FavoriteEventsRepositoryProtocol>());
    });
    ServiceLocator::registerSingleton<ZNTWidgetCommon::WidgetReloadRepositoryProtocol>([&env = m_environment] {
        return std::make_shared<ZNTWidgetCommon::WidgetReloadRepository>(require<platform::WidgetCenterProtocol>(),
                                                                         env.mainQueue);
    });
    // The widgets process meets the app in the app-group container, looked up at each access.
    ServiceLocator::registerSingleton<platform::WidgetCenterProtocol>([&env = m_environment] {
        // The path function is copied, so the center does not refer back to the environment.
        return std::make_shared<platform::WidgetCenter>([containerPath = env.containerPath] {
            // An unset function and a missing container both end as nullopt.
            const auto path = containerPath ? containerPath() : std::nullopt;
            return path ? std::optional<std::filesystem::path>(*path) : std::nullopt;
        });
    });
}

}  // namespace quorva
