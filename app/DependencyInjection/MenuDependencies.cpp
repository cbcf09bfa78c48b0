/*
 * Wires the menu and the pages opened from it: contact, legal and rules, and the cookie settings.
 * Each page has a transient presenter over use cases, and these mostly rest on the configuration.
 * Pages that open links don't get the environment but a small function that forwards to its URL
 * opener. Those functions and the cookie factory refer to the environment without owning it, so it
 * must outlive them.
 */
#include "app/DependencyInjection/MenuDependencies.h"

#include "app/Feature/Menu/Domain/ContactUseCase.h"
#include "app/Feature/Menu/Domain/LegalAndRulesUseCase.h"
#include "app/Feature/Menu/Data/MenuTrackingRepository.h"
#include "app/Feature/Menu/Domain/MenuTrackingUseCase.h"
#include "app/Feature/Menu/Domain/MenuUseCase.h"
#include "app/Feature/Menu/Presentation/ContactPresenter.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenter.h"
#include "app/Feature/Menu/Presentation/MenuPresenter.h"
#include "app/Feature/Privacy/Presentation/ManageCookiesPresenter.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

// The switches show their new position this long before the cookie settings go.
constexpr double kManageCookiesGoBackDelayInSeconds = 0.1;

// The menu's view of the promotions: whether one is new to the player, and marking it seen.
class MenuPromos final : public MenuPromosUseCaseProtocol {
public:
    // Takes shared ownership of the promotions use case, so the forwarding calls below stay valid
    // for as long as the menu holds this object. It has no state of its own, which is why a new
    // one per resolution does no harm.
    explicit MenuPromos(std::shared_ptr<PromosUseCaseProtocol> promos) : m_promos(std::move(promos)) {}
    // The completion is moved on untouched, so when it is called, and on which thread, is decided
    // by the promotions use case.
    void hasNewPromo(std::function<void(bool)> completion) override { m_promos->hasNewPromo(std::move(completion)); }
    void saveLastPromoId() override { m_promos->saveLastPromoId(); }

private:
    std::shared_ptr<PromosUseCaseProtocol> m_promos;
};

}  // namespace

void MenuDependencies::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // The opener is tested on each call, not at registration, so one that is set later is still
    // picked up. Without an opener the request is dropped silently, which also avoids calling an
    // empty function.
    const auto openUrl = [&env](const platform::Url& url) {
        if (env.openUrl) env.openUrl(url, {});
    };
    // Contact dials its number as well as opening its help page.
    const auto openContactUrl = [&env](const platform::Url& url) {
        // The flags go by position, and only the second of the three is true. The general opener
        // above passes empty braces and so leaves the options at their defaults; the two functions
        // are not interchangeable.
        if (env.openUrl) env.openUrl(url, {false, true, false});
    };
    // The opener is captured by value because it is a local of this method and the factory runs
    // after the method has returned. A reference to it would dangle, whereas the environment
    // inside it lives on.
    ServiceLocator::registerTransient<MenuPresenterProtocol>([openUrl] {
        return std::make_shared<MenuPresenter>(MenuPresenter::Dependencies{
            ServiceLocator::require<MenuTrackingUseCaseProtocol>(), ServiceLocator::require<MenuUseCaseProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>(), ServiceLocator::require<KOWUseCaseProtocol>(),
            ServiceLocator::require<MenuPromosUseCaseProtocol>(), openUrl});
    });
    ServiceLocator::registerTransient<MenuUseCaseProtocol>(
        [] { return std::make_shared<MenuUseCase>(ServiceLocator::require<ConfigurationUseCaseProtocol>()); });
    ServiceLocator::registerTransient<MenuTrackingRepositoryProtocol>(
        [] { return std::make_shared<MenuTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<MenuTrackingUseCaseProtocol>(
        [] { return std::make_shared<MenuTrackingUseCase>(ServiceLocator::require<MenuTrackingRepositoryProtocol>()); });
    ServiceLocator::registerTransient<MenuPromosUseCaseProtocol>(
        [] { return std::make_shared<MenuPromos>(ServiceLocator::require<PromosUseCaseProtocol>()); });
    ServiceLocator::registerTransient<ContactUseCaseProtocol>(
        [] { return std::make_shared<ContactUseCase>(ServiceLocator::require<ConfigurationUseCaseProtocol>()); });
    // Uses the contact opener, not the general one the menu and legal pages receive. With the
    // general one the presenter would lose the option that lets it dial.
    ServiceLocator::registerTransient<ContactPresenterProtocol>([openContactUrl] {
        return std::make_shared<ContactPresenter>(ServiceLocator::require<ContactUseCaseProtocol>(),
                                                  ServiceLocator::require<EmailServiceProtocol>(), openContactUrl);
    });
    ServiceLocator::registerTransient<LegalAndRulesUseCaseProtocol>(
        [] { return std::make_shared<LegalAndRulesUseCase>(ServiceLocator::require<ConfigurationUseCaseProtocol>()); });
    // Registered under the interface the page's builder resolves, so the page gets its content.
    ServiceLocator::registerTransient<LegalAndRulesPresenterProtocol>([openUrl] {
        return std::make_shared<LegalAndRulesPresenter>(ServiceLocator::require<LegalAndRulesUseCaseProtocol>(), openUrl);
    });
    ServiceLocator::registerTransient<ManageCookiesPresenterProtocol>([&env] {
        // Filled by field name, unlike the menu's dependencies, so the order of these assignments
        // doesn't matter. A field that is not assigned here keeps its default.
        ManageCookiesPresenter::Dependencies dependencies;
        dependencies.privacyUseCase = ServiceLocator::require<PrivacyUseCaseProtocol>();
        dependencies.tagCommanderService = ServiceLocator::require<TagCommanderServiceProtocol>();
        // The tracking service is resolved once and kept by the function, but its client is
        // fetched on each call. The player can change the consent on this very page, so an
        // identifier read while the presenter was built could be out of date.
        dependencies.batchInstallationId = [tracking = ServiceLocator::require<TrackingServiceProtocol>()]()
            -> std::optional<std::string> {
            const auto batch = tracking->batch();
            // No client and a client without an installation id both end as nullopt, so the
            // presenter has a single case to handle.
            return batch ? batch->installationId() : std::nullopt;
        };
        // Given in seconds: 0.1 is a tenth of a second, or 100 milliseconds.
        dependencies.goBackDelayInSeconds = kManageCookiesGoBackDelayInSeconds;
        dependencies.mainQueue = env.mainQueue;
        return std::make_shared<ManageCookiesPresenter>(std::move(dependencies));
    });
}

}  // namespace quorva
