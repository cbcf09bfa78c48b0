/*
 * Turns the states of the start-up chain into calls on the attached view and, at the end, into a
 * route. start() subscribes handle(), which passes states on to the ring, the partner logos, an
 * alert, the error view or routeAfterSplash(). The view pointer is null while no screen is
 * attached, so view calls are guarded, but routing goes ahead without one. A retry calls start()
 * again on the same chain object, so a second sequence of states can follow a failed one.
 */
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

SplashScreenPresenter::SplashScreenPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

void SplashScreenPresenter::start() {
    // The weak capture keeps a running chain from holding the presenter alive; states arriving
    // after it is gone are dropped. weak_from_this() is empty unless a shared_ptr owns the
    // presenter, as makeSplashScreen arranges.
    m_deps.splashScreenUseCase->start([weakSelf = weak_from_this()](const SplashScreenState::State& state) {
        if (auto self = weakSelf.lock()) self->handle(state);
    });
}

void SplashScreenPresenter::viewWillAppear() {
    if (m_view) m_view->setAppVersionText(m_deps.splashScreenUseCase->appVersionText());
    if (const auto batch = m_deps.trackingService ? m_deps.trackingService->batch() : nullptr) {
        batch->setDoNotDisturbEnabled(true);
    }
}

void SplashScreenPresenter::viewDidAppear() { m_deps.splashScreenUseCase->startObservingWidgetChanges(); }

void SplashScreenPresenter::viewDidDisappear() {
    if (const auto batch = m_deps.trackingService ? m_deps.trackingService->batch() : nullptr) {
        // Do-not-disturb, on since viewWillAppear(), has to end before the pending message is
        // asked for.
        batch->setDoNotDisturbEnabled(false);
        batch->showPendingMessage();
    }
}

void SplashScreenPresenter::handle(const SplashScreenState::State& state) {
    using namespace SplashScreenState;
    std::visit(Overloaded{
                   [&](const Progressing& progressing) {
                       if (m_view) m_view->setProgress(progressing.percent);
                       if (progressing.stepDone == SplashScreenStep::fetchConfig) displayPartners();
                   },
                   [&](const Blocked& blocked) { showBlockedAlert(blocked.status); },
                   [](const Initial&) {},
                   [&](const Failed&) {
                       // Swaps the ring for the error view and, through the view's loading flag,
                       // lets a regained network start a new run.
                       if (m_view) m_view->setLoading(false);
                   },
                   [&](const Completed&) { routeAfterSplash(); },
               },
               state);
}

void SplashScreenPresenter::displayPartners() {
    const auto logos = m_deps.configurationUseCase->splashPartnerLogos();
    std::vector<SplashScreenPartnerUIModel> partners;
    for (const auto& url : logos) {
        // Of seven configured logos the first five are kept, in order. An empty list is still
        // passed on, so the view clears logos left from an earlier run.
        if (partners.size() == kMaxPartnerLogos) break;
        partners.push_back({url});
    }
    if (m_view) m_view->showPartners(partners);
}

void SplashScreenPresenter::showBlockedAlert(const SplashScreenBlockedStatus::Status& status) {
    namespace Status = SplashScreenBlockedStatus;
    if (!m_view) return;
    const auto quit = [weakSelf = weak_from_this()] {
        if (auto self = weakSelf.lock()) self->exitProcess();
    };
    std::visit(Overloaded{
                   [&](const Status::CheckVersionMaintenance& maintenance) {
                       m_view->showErrorAlert(R::string::splashScreen::alertTitleMaintenance(), maintenance.message,
                                              R::string::common::done(), quit);
                   },
                   [&](const Status::CheckVersionApp& version) {
                       const auto& model = version.model;
                       // The callback owns a copy of the url, as the status is only borrowed for
                       // this call.
                       m_view->showErrorAlert(model.title, model.message, model.buttonLabel,
                                              [weakSelf = weak_from_this(), url = model.url] {
                                                  const auto storeUrl = platform::Url::fromString(url);
                                                  auto self = weakSelf.lock();
                                                  if (!storeUrl || !self || !self->m_view) return;
                                                  self->m_view->openURL(*storeUrl);
                                              });
                   },
                   [&](const Status::GeoRestriction& geoRestriction) {
                       m_view->showErrorAlert(R::string::splashScreen::alertTitleGeoRestriction(),
                                              geoRestriction.message, R::string::common::done(), quit);
                   },
               },
               status);
}

void SplashScreenPresenter::routeAfterSplash() {
    // False is handled as a first launch, true as an update, and no value leads straight home. The
    // answer is kept because it also decides, after the version is saved, when the session is
    // counted.
    const auto update = m_deps.appUpdateUseCase->checkAppUpdate();
    std::optional<AppCoordinatorDestination> destination;
    const auto rating = m_deps.appRatingUseCase->repository();
    if (update == false) {
        rating->setFirstLaunchApplicationDate(m_deps.clock->date());
        m_deps.appUpdateUseCase->saveCurrentVersion();
        destination = AppDestination::Onboarding{false};
    } else if (update == true) {
        rating->setAppHasCrashed(false);
        // With the count at 0 here, countSession below makes the first session after an update
        // number 1.
        rating->setSessionNumber(0);
        m_deps.appUpdateUseCase->saveCurrentVersion();
        destination = AppDestination::Onboarding{true};
    } else {
        destination = AppDestination::Home{};
    }
    if (m_deps.navigate) m_deps.navigate(*destination);
    // Captures the repository and not the presenter, so a deferred run does not need the presenter
    // to be alive still.
    auto countSession = [repository = rating] {
        repository->setSessionNumber(repository->sessionNumber() + 1);
    };
    // A synced file write: on the way home it waits until the tab bar the player waits for is
    // drawn (the tab bar's rating check, as it appears, reads the count before it either way).
    if (update == std::nullopt && m_deps.afterNextTabFrame) {
        m_deps.afterNextTabFrame(std::move(countSession));
    } else {
        countSession();
    }
}

void SplashScreenPresenter::exitProcess() {
    if (m_deps.exitProcess) m_deps.exitProcess(0);
}

}  // namespace quorva
