#pragma once

#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckMaintenanceUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"
#include "app/Feature/SplashScreen/Domain/CleanObsoleteDataUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"
#include "app/Feature/SplashScreen/Domain/GeoRestrictionUseCase.h"
#include "app/Feature/SplashScreen/Domain/RemoteConfigClientProtocol.h"
#include "app/Feature/SplashScreen/Domain/ServerDateUseCase.h"
#include "app/Feature/SplashScreen/Domain/SplashScreenModels.h"
#include "app/Utils/Widget/WidgetReloadUseCaseProtocol.h"
#include "app/Utils/Widget/WidgetTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Utils/Helpers/Cancellable.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

class SplashScreenOrchestrationUseCaseProtocol {
public:
    using StateHandler = std::function<void(const SplashScreenState::State&)>;

    virtual ~SplashScreenOrchestrationUseCaseProtocol() = default;
    // Runs the whole start-up chain; the handler gets each state once, on the main queue, in
    // order, and nothing after blocked, failed or completed.
    virtual void start(StateHandler completion) = 0;
    // The splash screen's version line.
    virtual std::string appVersionText() const = 0;
    virtual void startObservingWidgetChanges() = 0;
};

// The start-up chain behind the splash screen: consent, remote configuration, maintenance,
// version and geo-restriction checks, then the server time, the adverts and the offer database
// in parallel, with the results database and the promotion pages started beside them. The
// clean-up of obsolete data is asked for after the checks and runs once the tab bar is drawn.
// Every completion of a collaborator is brought back to the main queue before the chain goes
// on, so the progress sum and the states never race and the screen is never called from a
// worker thread. Create it with make_shared.
class SplashScreenOrchestrationUseCase final : public SplashScreenOrchestrationUseCaseProtocol,
                                               public std::enable_shared_from_this<SplashScreenOrchestrationUseCase> {
public:
    struct Dependencies {
        std::shared_ptr<CheckVersionUseCaseProtocol> checkVersionUseCase;
        std::shared_ptr<FetchOfferUseCaseProtocol> fetchOfferUseCase;
        std::shared_ptr<FetchResultUseCaseProtocol> fetchResultUseCase;
        std::shared_ptr<FetchPromoPageUseCaseProtocol> fetchPromoPageUseCase;
        std::shared_ptr<ServerDateUseCaseProtocol> serverDateUseCase;
        // The adverts use case's download (the home feature's, reached without including it):
        // takes a completion run exactly once, also after a cancel.
        std::function<std::shared_ptr<Cancellable>(std::function<void()> completion)> fetchAdverts;
        std::shared_ptr<GeoRestrictionUseCaseProtocol> geoRestrictionUseCase;
        std::shared_ptr<CleanObsoleteDataUseCaseProtocol> cleanObsoleteDataUseCase;
        // Hold back work that opens the object store, whose opening no frame need wait for: the
        // widget observation until the splash has been drawn, the clean-up until the screen
        // after it has; in line when empty.
        std::function<void(std::function<void()>)> afterNextFrame;
        std::function<void(std::function<void()>)> afterNextTabFrame;
        // Re-applies the stored consent to the tracking vendors and the live-score set-up: the
        // privacy use case's updateTracking.
        std::function<void()> updateTracking;
        std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<RemoteConfigClientProtocol> remoteConfigClient;
        std::shared_ptr<AppUpdateUseCaseProtocol> appUpdateUseCase;
        std::shared_ptr<const VersionRepositoryProtocol> versionRepository;
        // The current environment name of the project configuration ("PROD"...).
        std::function<std::string()> environmentName;
        std::shared_ptr<CheckMaintenanceUseCaseProtocol> checkMaintenanceUseCase;
        std::shared_ptr<WidgetReloadUseCaseProtocol> widgetReloadUseCase;
        std::shared_ptr<WidgetTrackingUseCaseProtocol> widgetTrackingUseCase;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<const platform::ClockProtocol> clock;
    };

    // Increments of the progress, 100 in all for a run that succeeds.
    static constexpr float kStartIncrement = 10;
    static constexpr float kCheckIncrement = 15;
    static constexpr float kFetchIncrement = 10;

    explicit SplashScreenOrchestrationUseCase(Dependencies dependencies);

    void start(StateHandler completion) override;
    std::string appVersionText() const override;
    void startObservingWidgetChanges() override;

    float currentProgress() const { return m_currentProgress; }

private:
    using Handler = std::shared_ptr<const StateHandler>;
    struct FetchContext;

    void fetchFirebaseRemoteConfig(Handler completion);
    void handleRemoteConfigResult(const ConfigurationUseCaseProtocol::FetchResult& result, Handler completion);
    bool toleratesFailedFetch() const;
    void checkMaintenance(Handler completion);
    void checkVersion(Handler completion);
    void checkGeoRestriction(Handler completion);
    void cleanObsoleteData();
    void fetchData(Handler completion);
    void fetchServerTime(const Handler& completion, const std::shared_ptr<FetchContext>& context);
    void fetchAdverts(const Handler& completion, const std::shared_ptr<FetchContext>& context);
    void fetchOffer(const Handler& completion, const std::shared_ptr<FetchContext>& context);
    void didFailToFetchOffer(FetchDBDataError error, const FetchContext& context);
    void report(float increment, std::optional<SplashScreenStep> step, const Handler& completion);
    using Self = std::shared_ptr<SplashScreenOrchestrationUseCase>;
    // A completion for a collaborator: it brings its arguments back to the main queue and
    // runs `work` there with the use case, or with nothing when the use case is gone.
    template <class Work>
    auto onMain(Work work);

    Dependencies m_deps;
    float m_currentProgress = 0;
};

}  // namespace quorva
