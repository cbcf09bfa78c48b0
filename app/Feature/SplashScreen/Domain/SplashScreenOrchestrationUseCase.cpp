/*
 * Runs the start-up chain on the main queue and reports its states to one handler. The remote
 * configuration and the maintenance, version and geo restriction checks come one after another,
 * and each can end the chain; then the server time, the adverts and the offer are fetched side by
 * side. A dispatch group gathers these three, and its notification ends the run with Completed or
 * Failed, depending on the offer alone. The running progress lives in the object, while the group,
 * the offer flag and the requests of one round sit in a FetchContext shared by its callbacks.
 */
#include "app/Feature/SplashScreen/Domain/SplashScreenOrchestrationUseCase.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/concurrency/DispatchGroup.h"
#include "widgetshared/AppConstants.h"

#include <chrono>

namespace quorva {

namespace {
constexpr const char* kProductionEnvironment = "PROD";

// Runs `work` once `holdBack` lets it, or at once without one.
void heldBackBy(const std::function<void(std::function<void()>)>& holdBack, std::function<void()> work) {
    if (holdBack) {
        holdBack(std::move(work));
    } else {
        work();
    }
}
}  // namespace

// State of one round of fetches. Each call of fetchData makes its own, so callbacks of an earlier
// round cannot touch the group of a later one.
struct SplashScreenOrchestrationUseCase::FetchContext {
    platform::DispatchGroup dispatchGroup;
    // A separate shared flag, so the group's notification can capture it without holding the
    // context that owns the group.
    std::shared_ptr<bool> isOfferFetched = std::make_shared<bool>(false);
    // Both requests are kept so that a failed offer can cancel them; the adverts one stays null
    // when adverts are switched off.
    std::shared_ptr<platform::HttpTask> serverTimeRequest;
    std::shared_ptr<Cancellable> advertsRequest;
};

SplashScreenOrchestrationUseCase::SplashScreenOrchestrationUseCase(Dependencies dependencies)
    : m_deps(std::move(dependencies)) {}

// Wraps `work` in a callback that may be called from another queue and moves the call to the main
// queue. The object is locked only when the work runs there, so `work` receives a null self if the
// chain has gone meanwhile and must check for it.
template <class Work>
auto SplashScreenOrchestrationUseCase::onMain(Work work) {
    return [queue = m_deps.mainQueue, weakSelf = weak_from_this(), work = std::move(work)](auto&&... arguments) mutable {
        // The arguments are captured by copy, because references given to the callback may no
        // longer be valid when the queued block runs.
        queue->async([weakSelf, work, arguments...]() mutable {
            work(weakSelf.lock(), arguments...);
        });
    };
}

void SplashScreenOrchestrationUseCase::start(StateHandler completion) {
    // Shared, so that all the callbacks of the run use one handler instead of copying it.
    const auto handler = std::make_shared<const StateHandler>(std::move(completion));
    // Progress adds up over a run, so a second start has to begin from zero again.
    m_currentProgress = 0;
    m_deps.updateTracking();
    // Nothing waits for the widget tracking.
    m_deps.mainQueue->async([widgetTracking = m_deps.widgetTrackingUseCase] { widgetTracking->trackWidgetUnInstallations(); });
    const auto timeout = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(ZNTWidgetCommon::AppConstants::requestTimeout));
    // The timeout and interval must be set before fetchFirebaseRemoteConfig, which is queued
    // further down, starts its fetch.
    m_deps.remoteConfigClient->configure(
        timeout, std::chrono::seconds(m_deps.configurationUseCase->configMinFetchInterval()));
    // Even the first state goes through the main queue: a screen that starts the chain while
    // it loads is attached by the time it arrives.
    m_deps.mainQueue->async([weakSelf = weak_from_this(), handler] {
        auto self = weakSelf.lock();
        // If the chain is dropped before this block runs, the handler is never called.
        if (!self) return;
        self->report(kStartIncrement, std::nullopt, handler);
        self->fetchFirebaseRemoteConfig(handler);
    });
}

// Gives the version alone in production or when no environment callback is set; otherwise the
// environment name follows after an empty line.
std::string SplashScreenOrchestrationUseCase::appVersionText() const {
    std::string text = m_deps.versionRepository->fullVersion();
    const std::string environment = m_deps.environmentName ? m_deps.environmentName() : kProductionEnvironment;
    if (environment != kProductionEnvironment) text += "\n\n" + environment;
    return text;
}

void SplashScreenOrchestrationUseCase::startObservingWidgetChanges() {
    // Captures the widget use case rather than the chain, so a held-back call still works after
    // the chain has gone.
    heldBackBy(m_deps.afterNextFrame,
               [widgetReload = m_deps.widgetReloadUseCase] { widgetReload->startObservingChanges(); });
}

void SplashScreenOrchestrationUseCase::fetchFirebaseRemoteConfig(Handler completion) {
    m_deps.configurationUseCase->fetchAndActivate(
        onMain([completion](const Self& self, const ConfigurationUseCaseProtocol::FetchResult& result) {
            if (!self) return;
            if (result.isFailure()) {
                const auto& inner = result.error().innerError;
                DLog::warning("Remote configuration fetch failed: " + (inner ? inner->localizedDescription : "unknown"),
                              {__FILE__, "fetchFirebaseRemoteConfig(completion:)", __LINE__});
            }
            // A failure is only logged above; handleRemoteConfigResult decides whether it ends the
            // chain.
            self->handleRemoteConfigResult(result, completion);
        }));
}

// Lets the chain go on with the configuration fetched earlier. That takes three things: no result
// from checkAppUpdate, a known last fetch, and an age below the expiration in seconds. With an
// expiration of 3600, a fetch 600 seconds old is accepted and one exactly 3600 seconds old is not.
bool SplashScreenOrchestrationUseCase::toleratesFailedFetch() const {
    if (m_deps.appUpdateUseCase->checkAppUpdate().has_value()) return false;
    const auto lastFetch = m_deps.remoteConfigClient->lastFetchTime();
    if (!lastFetch) return false;
    const auto elapsed = std::chrono::duration<double>(m_deps.clock->date() - *lastFetch).count();
    return elapsed < static_cast<double>(m_deps.configurationUseCase->configExpiration());
}

void SplashScreenOrchestrationUseCase::handleRemoteConfigResult(const ConfigurationUseCaseProtocol::FetchResult& result,
                                                                Handler completion) {
    // Failed is sent without a progress report, so fetchConfig is reported as done only when the
    // chain really goes on.
    if (result.isFailure() && !toleratesFailedFetch()) {
        (*completion)(SplashScreenState::Failed{});
        return;
    }
    report(kCheckIncrement, SplashScreenStep::fetchConfig, completion);
    checkMaintenance(std::move(completion));
}

void SplashScreenOrchestrationUseCase::checkMaintenance(Handler completion) {
    m_deps.checkMaintenanceUseCase->checkMaintenance(
        onMain([completion](const Self& self, const std::optional<CheckMaintenanceDataModel>& model) {
            // Reported before the outcome is looked at, so a Blocked state comes after the
            // progress of the check that caused it.
            if (self) self->report(kCheckIncrement, SplashScreenStep::checkMaintenance, completion);
            if (model) {
                // Decided already: reported even when the chain itself is gone.
                (*completion)(SplashScreenState::Blocked{
                    SplashScreenBlockedStatus::CheckVersionMaintenance{model->message.value_or("")}});
                return;
            }
            if (self) self->checkVersion(completion);
        }));
}

void SplashScreenOrchestrationUseCase::checkVersion(Handler completion) {
    // Answers at once, so this step runs in the same main queue turn as the maintenance answer.
    const auto model = m_deps.checkVersionUseCase->checkVersion();
    report(kCheckIncrement, SplashScreenStep::checkVersion, completion);
    if (model) {
        (*completion)(SplashScreenState::Blocked{SplashScreenBlockedStatus::CheckVersionApp{*model}});
        return;
    }
    checkGeoRestriction(std::move(completion));
}

void SplashScreenOrchestrationUseCase::checkGeoRestriction(Handler completion) {
    m_deps.geoRestrictionUseCase->checkGeoRestriction(
        onMain([completion](const Self& self, const GeoRestrictionDomainModel& answer) {
            // A refusal is reported without progress for this step, and before self is checked, so
            // it arrives even when the chain has gone.
            if (!answer.isAllowed) {
                (*completion)(SplashScreenState::Blocked{
                    SplashScreenBlockedStatus::GeoRestriction{answer.message.value_or("")}});
                return;
            }
            if (!self) return;
            self->report(kCheckIncrement, SplashScreenStep::checkGeoRestriction, completion);
            // Reached only once no check has blocked the start-up; the fetches do not wait for the
            // clean-up.
            self->cleanObsoleteData();
            self->fetchData(completion);
        }));
}

void SplashScreenOrchestrationUseCase::cleanObsoleteData() {
    heldBackBy(m_deps.afterNextTabFrame, [cleanUp = m_deps.cleanObsoleteDataUseCase] { cleanUp->cleanObsoleteData(); });
}

// Starts the three grouped fetches, then the independent schedules, then registers the
// notification. The notification must come last: each fetch enters the group before returning, and
// a group found empty too early would end the run at once.
void SplashScreenOrchestrationUseCase::fetchData(Handler completion) {
    const auto context = std::make_shared<FetchContext>();
    fetchServerTime(completion, context);
    fetchAdverts(completion, context);
    fetchOffer(completion, context);

    // The results and the promotion pages follow their own schedules; nothing waits for them.
    m_deps.fetchResultUseCase->cancelPendingFetch();
    // Launch context with a count of 0 makes nextFetchDelay return 0, so the first results
    // download is queued without a wait, even if an earlier run had already moved on to the
    // periodic rule.
    m_deps.fetchResultUseCase->setCurrentContext(FetchResultContext::launch);
    m_deps.fetchResultUseCase->setFetchAttemptsCount(0);
    m_deps.fetchResultUseCase->scheduleNextFetch();
    m_deps.fetchPromoPageUseCase->scheduleFetch();

    // The notification keeps the chain alive until it has run.
    context->dispatchGroup.notify(*m_deps.mainQueue, [self = shared_from_this(), isOfferFetched = context->isOfferFetched,
                                                      completion] {
        // The offer alone decides: the server time and adverts may fail and the run still
        // completes.
        if (!*isOfferFetched) {
            (*completion)(SplashScreenState::Failed{});
            return;
        }
        // The offer's own schedule starts only after a successful first fetch, and anything still
        // pending is cancelled first so that it isn't armed twice.
        self->m_deps.fetchOfferUseCase->cancelPendingFetch();
        self->m_deps.fetchOfferUseCase->scheduleNextFetch();
        (*completion)(SplashScreenState::Completed{});
    });
}

// Each member of the group reports before it leaves, so every progress state of a run comes
// before its completed or failed.
void SplashScreenOrchestrationUseCase::fetchServerTime(const Handler& completion, const std::shared_ptr<FetchContext>& context) {
    context->dispatchGroup.enter();
    context->serverTimeRequest = m_deps.serverDateUseCase->retrieveServerTime(
        onMain([completion, context](const Self& self, const ServerDateResult&) {
            if (self) self->report(kFetchIncrement, SplashScreenStep::retrieveServerTime, completion);
            // Outside the self check on purpose: every enter needs its leave, or the notification
            // would not run.
            context->dispatchGroup.leave();
        }));
}

void SplashScreenOrchestrationUseCase::fetchAdverts(const Handler& completion, const std::shared_ptr<FetchContext>& context) {
    context->dispatchGroup.enter();
    // Switched-off adverts still report their step, so the progress of a completed run adds up to
    // the same total either way.
    if (!m_deps.configurationUseCase->isAdvertsEnabled()) {
        report(kFetchIncrement, SplashScreenStep::fetchAdverts, completion);
        context->dispatchGroup.leave();
        return;
    }
    context->advertsRequest = m_deps.fetchAdverts(onMain([completion, context](const Self& self) {
        if (self) self->report(kFetchIncrement, SplashScreenStep::fetchAdverts, completion);
        context->dispatchGroup.leave();
    }));
}

void SplashScreenOrchestrationUseCase::fetchOffer(const Handler& completion, const std::shared_ptr<FetchContext>& context) {
    context->dispatchGroup.enter();
    m_deps.fetchOfferUseCase->fetchOffer(onMain([completion, context](const Self& self, const FetchOfferResult& result) {
        if (self && result.isFailure()) {
            self->didFailToFetchOffer(result.error(), *context);
        } else if (self) {
            *context->isOfferFetched = true;
            self->report(kFetchIncrement, SplashScreenStep::fetchOffer, completion);
        }
        context->dispatchGroup.leave();
    }));
}

void SplashScreenOrchestrationUseCase::didFailToFetchOffer(FetchDBDataError error, const FetchContext& context) {
    const std::string message = "Unable to load offer database, error: " + std::string(description(error));
    // Being in the background or without a network is logged as a warning; the other errors are
    // logged under the technicalSqliteOpening domain.
    if (error == FetchDBDataError::background || error == FetchDBDataError::network) {
        DLOG_WARNING(message);
    } else {
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalSqliteOpening, message);
    }
    m_deps.analyticsDataSource->sendScreen(AnalyticsScreenDataModel(4, {"information"}, "alerte_reseau"));
    m_deps.fetchResultUseCase->cancelPendingFetch();
    // Cancelling does not leave the group by itself. Failed is reported only after the callbacks
    // of both requests have left it.
    if (context.advertsRequest) context.advertsRequest->cancel();
    if (context.serverTimeRequest) context.serverTimeRequest->cancel();
}

// Adds to the shared progress, so each step must report exactly once. A completed run adds one
// start increment, four check increments and three fetch increments.
void SplashScreenOrchestrationUseCase::report(float increment, std::optional<SplashScreenStep> step, const Handler& completion) {
    m_currentProgress += increment;
    (*completion)(SplashScreenState::Progressing{m_currentProgress, step});
}

}  // namespace quorva
