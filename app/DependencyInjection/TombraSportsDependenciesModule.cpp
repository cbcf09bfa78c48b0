/*
 * Registers the services of the pool game in five groups: the open grids with the common
 * repository, the player's own grids, playing a grid, the report estimator and the results. The
 * groups meet in TombraSportsRepositoryProtocol, which the first one registers over the offer and
 * results databases and the other four resolve. Factories run at resolution, so a group may rely
 * on types registered after it, provided nothing is resolved before all are in place. Most
 * services are built anew per resolution; the two draft repositories are singletons, because what
 * they hold is shared between screens.
 */
#include "app/DependencyInjection/TombraSportsDependenciesModule.h"

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsMyGridsUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresenter.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsQuickPickRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsReportEstimGridDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsReportEstimGridRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsTrackingRepository.h"
#include "app/Feature/TombraSports/Domain/TombraSportsOpenGridsUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCase.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsPresenter.h"
#include "app/Feature/TombraSportsMyBets/Domain/TombraSportsMyBetsUseCase.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresenter.h"
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"
#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "designsystem/core/DateFormatter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimatorUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsResultedGridUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCase.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsPresenter.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCase.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorPresenter.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

// The open grids, the pool game's repository over the offer and results databases, and its
// tracking.
void registerOffer(const AppEnvironment& env) {
    // The presenter gets no queue from here, unlike those of the player's grids and of the play
    // page.
    ServiceLocator::registerTransient<TombraSportsOpenGridsPresenter>([] {
        return std::make_shared<TombraSportsOpenGridsPresenter>(require<TombraSportsOpenGridsUseCaseProtocol>(),
                                                                require<TombraSportsTrackingUseCaseProtocol>());
    });
    // Brings together the pool game's repository and the odds betting offer, the latter registered
    // by another module.
    ServiceLocator::registerTransient<TombraSportsOpenGridsUseCaseProtocol>([] {
        return std::make_shared<TombraSportsOpenGridsUseCase>(require<TombraSportsRepositoryProtocol>(),
                                                              require<OddsBettingOfferRepositoryProtocol>(),
                                                              [slips = require<ValidatedBetSlipRepositoryProtocol>()] {
                                                                  // The use case learns only whether validated slips
                                                                  // exist: an empty list gives false, one slip or more
                                                                  // gives true. The list is read at each call, so a
                                                                  // slip validated after the use case was built can
                                                                  // count.
                                                                  return !slips->getTombraSportsValidatedBetSlips().empty();
                                                              });
    });
    // The repository receives both the server-corrected time and the device clock. It is
    // transient, so two use cases never share an instance and nothing cached in it would reach the
    // other.
    ServiceLocator::registerTransient<TombraSportsRepositoryProtocol>([&env] {
        return std::make_shared<TombraSportsRepository>(require<TombraSportsOfferDataSourceProtocol>(),
                                                        require<TombraSportsResultDataSourceProtocol>(),
                                                        require<ServerCorrectedTimeProtocol>(), env.clock);
    });
    // Both read the app's one pair of databases.
    ServiceLocator::registerTransient<TombraSportsOfferDataSourceProtocol>(
        [&env] { return std::make_shared<TombraSportsOfferDataSource>(*env.databases); });
    // Takes the same databases object as the offer source above; the pointer is followed at
    // resolution and must be set by then.
    ServiceLocator::registerTransient<TombraSportsResultDataSourceProtocol>(
        [&env] { return std::make_shared<TombraSportsResultDataSource>(*env.databases); });
    // Besides the tracking use case below, TombraSportsPlayGridUseCase takes this repository
    // directly.
    ServiceLocator::registerTransient<TombraSportsTrackingRepositoryProtocol>([] {
        return std::make_shared<TombraSportsTrackingRepository>(require<AnalyticsDataSourceProtocol>(),
                                                                require<BatchTrackingDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<TombraSportsTrackingUseCaseProtocol>(
        [] { return std::make_shared<TombraSportsTrackingUseCase>(require<TombraSportsTrackingRepositoryProtocol>()); });
}

// The player's grids: the slips kept at the point of sale and the validated ones.
void registerMyGrids(const AppEnvironment& env) {
    // The environment is captured for its main queue, so it has to outlive this factory.
    ServiceLocator::registerTransient<TombraSportsMyGridsPresenter>([&env] {
        return std::make_shared<TombraSportsMyGridsPresenter>(require<TombraSportsMyGridsUseCaseProtocol>(),
                                                              require<TombraSportsTrackingUseCaseProtocol>(), env.mainQueue);
    });
    // The slip is read and mapped on the main queue, whatever thread installs the offer.
    ServiceLocator::registerTransient<TombraSportsMyGridsUseCaseProtocol>([&env] {
        // The use case gets a publisher of successful offer downloads, not the fetch use case
        // itself: it can react to a new offer but has no means here of starting a download.
        return std::make_shared<TombraSportsMyGridsUseCase>(
            require<MyQRCodesRepositoryProtocol>(), require<TombraSportsRepositoryProtocol>(),
            require<FetchOfferUseCaseProtocol>()->fetchSuccessPublisher().receiveOn(env.mainQueue));
    });
    ServiceLocator::registerTransient<TombraSportsMyBetsPresenter>([&env] {
        // A clock corrected by the server's time. It holds its own copies of the two sources, so
        // it does not depend on the environment reference once it is built.
        auto clock = [time = require<ServerCorrectedTimeProtocol>(), deviceClock = env.clock] {
            // While no delta is known the correction is zero and the device's time is used as it
            // stands.
            const auto delta = time->knownTimeDelta().value_or(platform::Duration::zero());
            // The delta is added to the device's date: with the device at 12:00:00 and a delta of
            // 90 seconds the result is 12:01:30. The cast brings the delta to the tick of Date, so
            // that the sum keeps the type of Date. The time zone is asked for at each call as
            // well, next to the date it goes with.
            return TombraSportsMyBetsPresenter::Clock{
                deviceClock->date() + std::chrono::duration_cast<platform::Date::duration>(delta),
                ZNTDesignSystem::DateFormatter::systemTimeZoneId()};
        };
        // The clock is moved in, as this factory has no further use for it; each presenter
        // receives its own.
        return std::make_shared<TombraSportsMyBetsPresenter>(require<TombraSportsMyBetsUseCaseProtocol>(),
                                                             require<TombraSportsTrackingUseCaseProtocol>(), env.mainQueue,
                                                             std::move(clock));
    });
    // Downloads are followed on the main queue: the slip is read and mapped there.
    ServiceLocator::registerTransient<TombraSportsMyBetsUseCaseProtocol>([&env] {
        // Matched by position, with the offer's publisher before the results' one: keep the order
        // of TombraSportsMyBetsUseCase::Dependencies. The livescore setting is a function, so it
        // is read when needed and not frozen when the use case is built.
        return std::make_shared<TombraSportsMyBetsUseCase>(TombraSportsMyBetsUseCase::Dependencies{
            require<ValidatedBetSlipRepositoryProtocol>(), require<TombraSportsRepositoryProtocol>(),
            require<FetchOfferUseCaseProtocol>()->fetchSuccessPublisher().receiveOn(env.mainQueue),
            require<FetchResultUseCaseProtocol>()->fetchSuccessPublisher().receiveOn(env.mainQueue),
            require<LivescoreRepositoryProtocol>(),
            [configuration = require<ConfigurationUseCaseProtocol>()] { return configuration->isLivescoreTombraEnabled(); }});
    });
}

// Playing a grid: its draft, the quick pick and the slip it becomes.
void registerPlayGrid(const AppEnvironment& env) {
    // Playing touches the most services of the module: the grids come from the repository, the
    // entries in progress from the draft, and the finished grid goes out through the bet slip
    // repository.
    ServiceLocator::registerTransient<TombraSportsPlayGridUseCaseProtocol>([&env] {
        auto repository = require<TombraSportsRepositoryProtocol>();
        auto draftRepository = require<TombraSportsDraftRepositoryProtocol>();
        // Made here and not registered, so it belongs to this use case alone. It joins the
        // repository of the kept slips with the slip notifications.
        auto betSlips = std::make_shared<TombraSportsBetSlipRepository>(require<MyQRCodesRepositoryProtocol>(),
                                                                        require<BetSlipNotificationUseCaseProtocol>());
        // The three locals are moved from and must not be used after this call. The tracking comes
        // from the repository, without the tracking use case that the presenters share.
        return std::make_shared<TombraSportsPlayGridUseCase>(std::move(repository), std::move(draftRepository),
                                                             std::move(betSlips),
                                                             require<TombraSportsQuickPickRepositoryProtocol>(),
                                                             require<TombraSportsTrackingRepositoryProtocol>(), env.clock);
    });
    // One instance for the run: the play page and the report estimator's grid both resolve it, so
    // a draft written through one is seen by the other. Registered as transient, each would have a
    // repository of its own. The source it is built with stays with it, even though that source is
    // transient.
    ServiceLocator::registerSingleton<TombraSportsDraftRepositoryProtocol>([] {
        return std::make_shared<TombraSportsDraftRepository>(require<TombraSportsDraftSourceProtocol>(),
                                                             require<ServerCorrectedTimeProtocol>());
    });
    // Gets a deletion helper of its own, plus the corrected time and the device clock.
    ServiceLocator::registerTransient<TombraSportsDraftSourceProtocol>([&env] {
        return std::make_shared<TombraSportsDraftDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>(),
                                                             require<ServerCorrectedTimeProtocol>(), env.clock);
    });
    // A thin layer over the remote source below; the transport details stay in that source's
    // factory.
    ServiceLocator::registerTransient<TombraSportsQuickPickRepositoryProtocol>([] {
        return std::make_shared<TombraSportsQuickPickRepository>(require<TombraSportsQuickPickRemoteDataSourceProtocol>());
    });
    // The quick pick never uses the client certificate: a plain provider of its own, made here
    // rather than by the provider factory.
    ServiceLocator::registerTransient<TombraSportsQuickPickRemoteDataSourceProtocol>([&env] {
        // Each resolution makes another provider, but the transport, the queue and the clock are
        // the environment's own. The report estimator's source further down does take the factory,
        // so a change made there does not reach the quick pick.
        auto provider =
            std::make_shared<MoyaProvider>(env.transport, env.mainQueue, env.clock, MoyaPluginUtility::defaultPlugins());
        // The configuration is passed as a service, so the source can consult it after it has been
        // built.
        return std::make_shared<TombraSportsQuickPickRemoteDataSource>(std::move(provider),
                                                                       require<ConfigurationUseCaseProtocol>());
    });
    // The presenter and its use case are new for each resolution; what has to survive between two
    // openings of the page lives in the draft singleton.
    ServiceLocator::registerTransient<TombraSportsPlayGridPresenter>([&env] {
        return std::make_shared<TombraSportsPlayGridPresenter>(require<TombraSportsPlayGridUseCaseProtocol>(),
                                                               require<TombraSportsTrackingUseCaseProtocol>(), env.mainQueue);
    });
}

// The report estimator: its list, one grid and the estimation drafts.
void registerReportEstimator(const AppEnvironment& env) {
    // The list page: like the open grids, it works without a queue from the environment.
    ServiceLocator::registerTransient<TombraSportsReportEstimatorPresenter>([] {
        return std::make_shared<TombraSportsReportEstimatorPresenter>(require<TombraSportsReportEstimatorUseCaseProtocol>(),
                                                                      require<TombraSportsTrackingUseCaseProtocol>());
    });
    // Needs only the pool game's repository; the drafts matter to the single grid, not to the
    // list.
    ServiceLocator::registerTransient<TombraSportsReportEstimatorUseCaseProtocol>(
        [] { return std::make_shared<TombraSportsReportEstimatorUseCase>(require<TombraSportsRepositoryProtocol>()); });
    // The presenter of one grid. Its use case below reaches the drafts and the remote estimation,
    // which the list's use case does not.
    ServiceLocator::registerTransient<TombraSportsReportEstimGridPresenter>([] {
        return std::make_shared<TombraSportsReportEstimGridPresenter>(require<TombraSportsReportEstimGridUseCaseProtocol>(),
                                                                      require<TombraSportsTrackingUseCaseProtocol>());
    });
    // Takes two draft repositories that are easy to confuse: the estimation drafts registered
    // below, and the play page's drafts from registerPlayGrid. Both are singletons, so this use
    // case works on the same instances as the other screens.
    ServiceLocator::registerTransient<TombraSportsReportEstimGridUseCaseProtocol>([&env] {
        return std::make_shared<TombraSportsReportEstimGridUseCase>(
            require<TombraSportsRepositoryProtocol>(), require<TombraSportsReportEstimGridDraftRepositoryProtocol>(),
            require<TombraSportsReportEstimGridRepositoryProtocol>(), require<TombraSportsDraftRepositoryProtocol>(),
            env.clock);
    });
    // Every estimator screen of the run shares the estimation drafts.
    ServiceLocator::registerSingleton<TombraSportsReportEstimGridDraftRepositoryProtocol>(
        [] { return std::make_shared<TombraSportsReportEstimGridDraftRepository>(); });
    // Wraps the remote source, and is separate from the draft repository above, which is built
    // without any source.
    ServiceLocator::registerTransient<TombraSportsReportEstimGridRepositoryProtocol>([] {
        return std::make_shared<TombraSportsReportEstimGridRepository>(
            require<TombraSportsReportEstimGridDataSourceProtocol>());
    });
    // Depends on the provider factory rather than on a ready provider, and gets the main queue
    // from the environment.
    ServiceLocator::registerTransient<TombraSportsReportEstimGridDataSourceProtocol>([&env] {
        return std::make_shared<TombraSportsReportEstimGridDataSource>(require<ConfigurationUseCaseProtocol>(),
                                                                       require<MoyaProviderFactory>(), env.mainQueue);
    });
}

// The results page and the resulted grid: a new instance per resolution.
void registerResults() {
    // This group takes no environment: its types need no clock, queue or database of their own,
    // and the repository brings the results along.
    ServiceLocator::registerTransient<TombraSportsResultsPresenter>([] {
        return std::make_shared<TombraSportsResultsPresenter>(require<TombraSportsResultsUseCaseProtocol>(),
                                                              require<TombraSportsTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<TombraSportsResultsUseCaseProtocol>(
        [] { return std::make_shared<TombraSportsResultsUseCase>(require<TombraSportsRepositoryProtocol>()); });
    // The resulted grid has its own use case, separate from that of the results list, though both
    // read the same kind of repository.
    ServiceLocator::registerTransient<TombraSportsResultedGridPresenter>([] {
        return std::make_shared<TombraSportsResultedGridPresenter>(require<TombraSportsResultedGridUseCaseProtocol>(),
                                                                   require<TombraSportsTrackingUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<TombraSportsResultedGridUseCaseProtocol>(
        [] { return std::make_shared<TombraSportsResultedGridUseCase>(require<TombraSportsRepositoryProtocol>()); });
}

}  // namespace

void TombraSportsDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    // The order of these five calls is free as long as nothing is resolved in between, since they
    // only store factories.
    registerOffer(env);
    registerMyGrids(env);
    registerPlayGrid(env);
    registerReportEstimator(env);
    registerResults();
}

}  // namespace quorva
