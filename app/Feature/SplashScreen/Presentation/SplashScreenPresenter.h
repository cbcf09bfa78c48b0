#pragma once

#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/AppUpdateUseCase.h"
#include "app/Feature/SplashScreen/Domain/SplashScreenOrchestrationUseCase.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Clock.h"

#include <functional>
#include <memory>

namespace quorva {

class SplashScreenPresenterProtocol {
public:
    virtual ~SplashScreenPresenterProtocol() = default;
    // The view is held without being owned, between its will-appear and will-disappear.
    virtual void attachView(SplashScreenViewProtocol* view) = 0;
    virtual void detachView() = 0;
    virtual void start() = 0;
    virtual void viewWillAppear() = 0;
    virtual void viewDidAppear() = 0;
    virtual void viewDidDisappear() = 0;
};

// Runs the start-up chain and turns its states into the ring, the error view, the blocking
// alerts and the route out of the splash.
class SplashScreenPresenter final : public SplashScreenPresenterProtocol,
                                    public std::enable_shared_from_this<SplashScreenPresenter> {
public:
    static constexpr std::size_t kMaxPartnerLogos = 5;

    struct Dependencies {
        std::shared_ptr<SplashScreenOrchestrationUseCaseProtocol> splashScreenUseCase;
        std::shared_ptr<AppRatingUseCaseProtocol> appRatingUseCase;
        std::shared_ptr<AppUpdateUseCaseProtocol> appUpdateUseCase;
        // May be null: the in-app messages are then not held back.
        std::shared_ptr<TrackingServiceProtocol> trackingService;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        // The coordinator's navigate, holding it weakly; empty when there is none.
        std::function<void(const AppCoordinatorDestination&)> navigate;
        // Ends the process with the status.
        std::function<void(int)> exitProcess;
        std::shared_ptr<const platform::ClockProtocol> clock;
        // Runs work once the tab bar has been drawn; empty: at once.
        std::function<void(std::function<void()>)> afterNextTabFrame;
    };

    explicit SplashScreenPresenter(Dependencies dependencies);

    // The coordinator's navigate, set by the screen's builder.
    void setNavigate(std::function<void(const AppCoordinatorDestination&)> navigate) { m_deps.navigate = std::move(navigate); }

    void attachView(SplashScreenViewProtocol* view) override { m_view = view; }
    void detachView() override { m_view = nullptr; }
    void start() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

    void handle(const SplashScreenState::State& state);

private:
    void displayPartners();
    void showBlockedAlert(const SplashScreenBlockedStatus::Status& status);
    void routeAfterSplash();
    void exitProcess();

    Dependencies m_deps;
    SplashScreenViewProtocol* m_view = nullptr;
};

}  // namespace quorva
