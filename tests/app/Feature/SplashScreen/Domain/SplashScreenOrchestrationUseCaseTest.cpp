// The start-up chain on fakes: the order of its calls and states, its progress, the tolerance
// of a failed remote-configuration fetch, each blocking answer, the failures and the retry.
#include "app/Feature/SplashScreen/Domain/SplashScreenOrchestrationUseCase.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace quorva::SplashScreenState {
// GoogleTest finds PrintTo through the argument's own namespace, so these overloads have to live
// beside the state types and not in the tests' anonymous namespace. They let a failed comparison
// name the states.
inline void PrintTo(const Progressing& state, std::ostream* out) { *out << describe(State{state}); }
inline void PrintTo(const Blocked& state, std::ostream* out) { *out << describe(State{state}); }
inline void PrintTo(const Failed&, std::ostream* out) { *out << "failed"; }
inline void PrintTo(const Completed&, std::ostream* out) { *out << "completed"; }
}  // namespace quorva::SplashScreenState

namespace quorva {
namespace {

using namespace std::chrono_literals;
using State = SplashScreenState::State;
using SplashScreenState::Blocked;
using SplashScreenState::Completed;
using SplashScreenState::Failed;
using SplashScreenState::Progressing;
using Step = SplashScreenStep;
namespace Status = SplashScreenBlockedStatus;

// Every call the chain makes, in one list, so a test sees the order across collaborators.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// A request that, like the real ones, answers its completion once, also when cancelled.
template <class Answer>
class HeldRequest {
public:
    using Completion = std::function<void(Answer)>;
    // Keeps one completion at a time; holding another replaces the first without calling it.
    void hold(Completion completion) { m_completion = std::move(completion); }
    bool isPending() const { return static_cast<bool>(m_completion); }
    // The member is emptied before the completion is called. A second answer, such as a cancel
    // after a reply, therefore does nothing, and the completion may itself cancel or hold a new
    // request without being called twice.
    void answer(Answer answer) {
        if (auto completion = std::exchange(m_completion, nullptr)) completion(std::move(answer));
    }

private:
    Completion m_completion;
};

// Serves as the handle for both kinds of request, the server time's HttpTask and the adverts'
// Cancellable; the single cancel() overrides both bases.
class CancelHandle final : public platform::HttpTask, public Cancellable {
public:
    CancelHandle(CallLog log, std::string name, std::function<void()> onCancel)
        : m_log(std::move(log)), m_name(std::move(name)), m_onCancel(std::move(onCancel)) {}
    // The cancel is logged before the held request is answered, so "adverts.cancel" precedes
    // anything that the answer sets off. A repeated cancel is logged again, but HeldRequest
    // ignores the second answer.
    void cancel() override {
        m_cancelled = true;
        m_log->push_back(m_name + ".cancel");
        m_onCancel();
    }
    bool isCancelled() const override { return m_cancelled; }

private:
    CallLog m_log;
    std::string m_name;
    std::function<void()> m_onCancel;
    bool m_cancelled = false;
};

// Answers synchronously with the rule set by the test; nullopt lets the chain go on.
struct FakeCheckVersion final : CheckVersionUseCaseProtocol {
    CallLog log;
    std::optional<CheckVersionDomainModel> rule;
    std::optional<CheckVersionDomainModel> checkVersion() override {
        log->push_back("checkVersion");
        return rule;
    }
};

// Answers at once by default, nullopt meaning no maintenance, or hands control of the moment to
// the test when `holds` is set.
struct FakeCheckMaintenance final : CheckMaintenanceUseCaseProtocol {
    CallLog log;
    std::optional<CheckMaintenanceDataModel> answer;
    // Keeps the completion for the test to call, instead of answering at once.
    bool holds = false;
    // Filled only when `holds` is true; calling it plays the late reply.
    std::function<void(std::optional<CheckMaintenanceDataModel>)> held;
    void checkMaintenance(std::function<void(std::optional<CheckMaintenanceDataModel>)> completion) override {
        log->push_back("checkMaintenance");
        if (holds) {
            held = std::move(completion);
            return;
        }
        completion(answer);
    }
};

struct FakeGeoRestriction final : GeoRestrictionUseCaseProtocol {
    CallLog log;
    // The default-constructed model lets the chain pass; a test refuses by setting the first field
    // to false.
    GeoRestrictionDomainModel answer;
    void checkGeoRestriction(std::function<void(GeoRestrictionDomainModel)> completion) override {
        log->push_back("checkGeoRestriction");
        completion(answer);
    }
};

// Only fetchOffer, scheduleNextFetch and cancelPendingFetch matter to the chain's order and are
// logged. The download stays open until a test answers `request`, and no cancel handle is given
// for it.
struct FakeFetchOffer final : FetchOfferUseCaseProtocol {
    CallLog log;
    HeldRequest<FetchOfferResult> request;
    void fetchOffer(std::function<void(FetchOfferResult)> completion) override {
        log->push_back("offer.fetchOffer");
        request.hold(std::move(completion));
    }
    void scheduleNextFetch() override { log->push_back("offer.scheduleNextFetch"); }
    void refreshOffer() override {}
    double nextFetchDelay() const override { return 0; }
    void onOfferUpdated() override {}
    platform::Publisher<bool> fetchSuccessPublisher() const override { return m_subject.publisher(); }
    bool hasPendingFetch() const override { return false; }
    void cancelPendingFetch() override { log->push_back("offer.cancelPendingFetch"); }
    std::optional<platform::Date> lastFetchDate() const override { return std::nullopt; }
    void setLastFetchDate(std::optional<platform::Date>) override {}
    platform::CurrentValueSubject<bool> m_subject{false};
};

// Really stores the context and the attempt count, unlike the other stubs, because the chain is
// expected to change them before it schedules.
struct FakeFetchResult final : FetchResultUseCaseProtocol {
    CallLog log;
    // Deliberately not the launch values: periodic and 3 have to be overwritten for the log to
    // read "(launch, 0)".
    FetchResultContext context = FetchResultContext::periodicUpdate;
    int attempts = 3;
    void scheduleNextFetch() override {
        // Records the state at the moment of the call, so a reset made after scheduling would show
        // up as the old values.
        log->push_back("results.scheduleNextFetch(" + std::string(context == FetchResultContext::launch ? "launch" : "periodic") +
                       ", " + std::to_string(attempts) + ")");
    }
    void refreshResults() override {}
    double nextFetchDelay() const override { return 0; }
    platform::Publisher<bool> fetchSuccessPublisher() const override { return m_subject.publisher(); }
    bool hasPendingFetch() const override { return false; }
    void cancelPendingFetch() override { log->push_back("results.cancelPendingFetch"); }
    FetchResultContext currentContext() const override { return context; }
    void setCurrentContext(FetchResultContext value) override { context = value; }
    int fetchAttemptsCount() const override { return attempts; }
    void setFetchAttemptsCount(int count) override { attempts = count; }
    std::optional<platform::Date> lastFetchDate() const override { return std::nullopt; }
    void setLastFetchDate(std::optional<platform::Date>) override {}
    platform::CurrentValueSubject<bool> m_subject{false};
};

struct FakeServerDate final : ServerDateUseCaseProtocol {
    CallLog log;
    HeldRequest<ServerDateResult> request;
    // Holds the completion and returns a handle whose cancel answers it with noInternet, so a
    // cancelled request still completes once.
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) override {
        log->push_back("serverTime.retrieve");
        request.hold(std::move(completion));
        // The handle points back to the fake through a bare `this`. The fixture owns the fake and
        // declares it before the use case, so the fake outlives the use case at tear-down.
        return std::make_shared<CancelHandle>(log, "serverTime", [this] {
            request.answer(platform::err(ServerDateDataError::noInternet));
        });
    }
};

// Implements no protocol, since the chain takes adverts as a plain function; makeUseCase wraps
// fetchAdverts for it.
struct FakeAdverts {
    CallLog log;
    HeldRequest<bool> request;
    std::shared_ptr<Cancellable> fetchAdverts(std::function<void()> completion) {
        log->push_back("adverts.fetch");
        // The completion takes no outcome, so the flag is dropped: an answered request and a
        // cancelled one look alike to the chain.
        request.hold([completion = std::move(completion)](bool) { completion(); });
        return std::make_shared<CancelHandle>(log, "adverts", [this] { request.answer(false); });
    }
};

struct FakeRemoteConfigClient final : RemoteConfigClientProtocol {
    CallLog log;
    // The date that decides whether a failed fetch is tolerated; nullopt means never fetched.
    std::optional<platform::Date> lastFetch;
    // Both durations are logged in whole seconds, so "remoteConfig.configure(10, 1200)" is a
    // timeout of 10 seconds and an interval of 20 minutes.
    void configure(platform::Duration fetchTimeout, platform::Duration minimumFetchInterval) override {
        log->push_back("remoteConfig.configure(" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(fetchTimeout).count()) +
                       ", " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(minimumFetchInterval).count()) + ")");
    }
    std::optional<platform::Date> lastFetchTime() const override { return lastFetch; }
};

struct FakeAppUpdate final : AppUpdateUseCaseProtocol {
    // Three answers in one optional: nullopt for the same version, false for a first launch and
    // true for an update.
    std::optional<bool> answer;
    std::optional<bool> checkAppUpdate() const override { return answer; }
    void saveCurrentVersion() override {}
};

// Joins four small services in one object, so the same pointer fills four dependencies and their
// calls land in the common log.
struct FakeLocalServices final : CleanObsoleteDataUseCaseProtocol,
                                 FetchPromoPageUseCaseProtocol,
                                 WidgetReloadUseCaseProtocol,
                                 WidgetTrackingUseCaseProtocol {
    CallLog log;
    void cleanObsoleteData() override { log->push_back("cleanObsoleteData"); }
    void scheduleFetch() override { log->push_back("promos.scheduleFetch"); }
    void stopObservingChanges() override { log->push_back("widgets.stopObservingChanges"); }
    void startObservingChanges() override { log->push_back("widgets.startObservingChanges"); }
    void trackWidgetUnInstallations() override { log->push_back("widgets.trackUnInstallations"); }
    void handleWidgetUrl(const platform::Url&) override {}
};

// T needs a default constructor and a `log` member. The pointer to the list is shared, so calls
// made on different fakes interleave in one sequence.
template <class T>
std::shared_ptr<T> logging(const CallLog& log) {
    auto fake = std::make_shared<T>();
    fake->log = log;
    return fake;
}

// Holds the fakes apart from the use case, which is built late by start() or makeUseCase(). A test
// can therefore change answers and flags first, or drop the use case and build another on the same
// fakes.
class SplashScreenOrchestrationTest : public ::testing::Test {
protected:
    SplashScreenOrchestrationTest() {
        // The default reply to the configuration request is a success without entries;
        // failNextWith overrides it for one request.
        transport->respond(200, R"({"entries": {}})");
        // The reporter is a process-wide singleton, so errors recorded by an earlier test would
        // otherwise still be there.
        platform::CrashReporter::shared().reset();
    }

    // Reads the two holdsBack flags once, at this point; setting them after the use case is built
    // has no effect on it.
    std::shared_ptr<SplashScreenOrchestrationUseCase> makeUseCase() {
        SplashScreenOrchestrationUseCase::Dependencies deps;
        deps.checkVersionUseCase = version;
        deps.fetchOfferUseCase = offer;
        deps.fetchResultUseCase = results;
        deps.fetchPromoPageUseCase = local;
        deps.serverDateUseCase = serverDate;
        // Copies the shared pointer into the function, so the adverts fake lives as long as the
        // dependency that calls it.
        deps.fetchAdverts = [adverts = adverts](std::function<void()> completion) {
            return adverts->fetchAdverts(std::move(completion));
        };
        deps.geoRestrictionUseCase = geo;
        deps.cleanObsoleteDataUseCase = local;
        // Without the flag the hook is left unset, and the clean-up then runs within the chain, as
        // the full log of a successful run shows.
        if (holdsBackCleanUp) {
            deps.afterNextTabFrame = [this](std::function<void()> work) { heldBack.push_back(std::move(work)); };
        }
        if (holdsBackForTheFirstFrame) {
            deps.afterNextFrame = [this](std::function<void()> work) { heldBackForFrame.push_back(std::move(work)); };
        }
        deps.updateTracking = [log = log] { log->push_back("consent.updateTracking"); };
        deps.analyticsDataSource = analytics;
        deps.configurationUseCase = chain.configuration;
        deps.remoteConfigClient = remoteConfigClient;
        deps.appUpdateUseCase = appUpdate;
        deps.versionRepository = std::make_shared<test::FakeVersionRepository>();
        // Reads the member on each call, so a test can change the environment after the use case
        // exists.
        deps.environmentName = [this] { return environment; };
        deps.checkMaintenanceUseCase = maintenance;
        deps.widgetReloadUseCase = local;
        deps.widgetTrackingUseCase = local;
        deps.mainQueue = mainQueue;
        // The same clock that the tests use to date the last remote-configuration fetch, which
        // makes ages such as "exactly a day" exact.
        deps.clock = chain.clock;
        return std::make_shared<SplashScreenOrchestrationUseCase>(std::move(deps));
    }

    // Builds the use case only if there is none. A second call therefore starts the same object
    // again, as a retry does, while a test that wants a fresh one resets `useCase` first.
    void start() {
        if (!useCase) useCase = makeUseCase();
        useCase->start([this](const State& state) {
            // Checked for each state: the callback must run on the thread that drains the main
            // queue, even when the answer came from another one.
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << "a state left the main queue";
            states.push_back(state);
        });
        // Drains the chain as far as it goes by itself: to a failure, to a blocking answer or to
        // the fetches held open by the fakes.
        mainQueue->runUntilIdle();
    }

    // Answers the three parallel fetches in the given order, running the main queue after each.
    void answerFetches(const std::vector<Step>& order, FetchOfferResult offerResult = platform::ok(platform::Unit{})) {
        // Draining after each answer makes the reports follow the order given here. A step whose
        // request is not open is skipped without effect, because HeldRequest ignores an answer
        // with no completion.
        for (Step step : order) {
            if (step == Step::fetchOffer) offer->request.answer(offerResult);
            if (step == Step::fetchAdverts) adverts->request.answer(true);
            if (step == Step::retrieveServerTime) serverDate->request.answer(platform::ok(std::int64_t{1700000000}));
            mainQueue->runUntilIdle();
        }
    }

    // The states from the start up to the open fetches: 10 with no step, then 15 more for each of
    // the four checks, up to 70. The three fetches add 10 each, whichever step finishes, to reach
    // 100.
    std::vector<State> checksPassed() const {
        return {Progressing{10, std::nullopt}, Progressing{25, Step::fetchConfig}, Progressing{40, Step::checkMaintenance},
                Progressing{55, Step::checkVersion}, Progressing{70, Step::checkGeoRestriction}};
    }

    bool logged(const std::string& call) const { return std::count(log->begin(), log->end(), call) > 0; }
    // Gives the first position of the call, or the log's size when the call is absent.
    std::ptrdiff_t indexOf(const std::string& call) const {
        return std::find(log->begin(), log->end(), call) - log->begin();
    }

    // Taken when the fixture is built, on the thread that also drains mainQueue; start() compares
    // each state's thread with it.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<platform::ManualQueue> mainQueue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    // Uses transport and mainQueue, so both have to be declared above it.
    test::ConfigurationChain chain{"https://backend.test/", transport, mainQueue};
    // Has to come before the fakes, whose initialisers copy this pointer.
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeCheckVersion> version = logging<FakeCheckVersion>(log);
    std::shared_ptr<FakeCheckMaintenance> maintenance = logging<FakeCheckMaintenance>(log);
    std::shared_ptr<FakeGeoRestriction> geo = logging<FakeGeoRestriction>(log);
    std::shared_ptr<FakeFetchOffer> offer = logging<FakeFetchOffer>(log);
    std::shared_ptr<FakeFetchResult> results = logging<FakeFetchResult>(log);
    std::shared_ptr<FakeServerDate> serverDate = logging<FakeServerDate>(log);
    std::shared_ptr<FakeAdverts> adverts = logging<FakeAdverts>(log);
    std::shared_ptr<FakeRemoteConfigClient> remoteConfigClient = logging<FakeRemoteConfigClient>(log);
    std::shared_ptr<FakeLocalServices> local = logging<FakeLocalServices>(log);
    std::shared_ptr<FakeAppUpdate> appUpdate = std::make_shared<FakeAppUpdate>();
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    std::string environment = "PROD";
    std::shared_ptr<SplashScreenOrchestrationUseCase> useCase;
    std::vector<State> states;
    // With it, the clean-up waits in `heldBack` as it waits for the tab bar's first frame.
    bool holdsBackCleanUp = false;
    // Work handed over by the chain, run only when a test calls it.
    std::vector<std::function<void()>> heldBack;
    // With it, work waits in `heldBackForFrame` as it waits for the window's next frame.
    bool holdsBackForTheFirstFrame = false;
    std::vector<std::function<void()>> heldBackForFrame;
};

// Asking for the observation must only queue it, not start it.
TEST_F(SplashScreenOrchestrationTest, TheWidgetObservationWaitsForTheSplashToBeDrawn) {
    holdsBackForTheFirstFrame = true;
    useCase = makeUseCase();
    useCase->startObservingWidgetChanges();
    EXPECT_TRUE(log->empty()) << "the observation opened the store before the splash was drawn";
    ASSERT_EQ(heldBackForFrame.size(), 1U);

    // The use case is destroyed before the held work runs, yet the observation still starts: the
    // work has to carry what it needs and not rely on its creator.
    useCase.reset();
    heldBackForFrame.front()();
    EXPECT_EQ(*log, std::vector<std::string>{"widgets.startObservingChanges"});
}

// Completion must not depend on the clean-up, and the clean-up must not be lost when the chain's
// owner goes away.
TEST_F(SplashScreenOrchestrationTest, TheCleanUpHeldBackForTheTabFrameRunsOnceAfterTheChainCompleted) {
    holdsBackCleanUp = true;
    start();
    answerFetches({Step::fetchOffer, Step::retrieveServerTime, Step::fetchAdverts});
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), State{Completed{}});
    EXPECT_TRUE(logged("offer.fetchOffer"));
    // The chain has reached Completed by now, with the clean-up handed over but not run.
    EXPECT_FALSE(logged("cleanObsoleteData")) << "the chain waited for the clean-up";
    ASSERT_EQ(heldBack.size(), 1U);

    // Held back beyond the chain's own life.
    useCase.reset();
    // Runs the work after the use case is destroyed; the count of 1 also shows that the chain had
    // not run it by another route.
    heldBack.front()();
    EXPECT_EQ(std::count(log->begin(), log->end(), "cleanObsoleteData"), 1);
}

// The reference run: the whole list of states and the whole log are compared, so a call that is
// added, dropped or moved in the chain shows up here.
TEST_F(SplashScreenOrchestrationTest, ASuccessfulRunReportsEachStepThenTheFetchesInCompletionOrder) {
    start();
    // Before any fetch is answered the progress stands at 70, with the three requests open.
    EXPECT_EQ(states, checksPassed());
    answerFetches({Step::fetchOffer, Step::retrieveServerTime, Step::fetchAdverts});

    auto expected = checksPassed();
    // The percentage belongs to the position and the step to the request that finished: the server
    // time, answered second, is reported with 90.
    expected.insert(expected.end(), {Progressing{80, Step::fetchOffer}, Progressing{90, Step::retrieveServerTime},
                                     Progressing{100, Step::fetchAdverts}, Completed{}});
    EXPECT_EQ(states, expected);
    // The three fetches start in the order server time, adverts, offer, which is not the order
    // they are answered in. Both refreshes cancel a pending timer before arming a new one, so a
    // restart cannot leave two running.
    EXPECT_EQ(*log, (std::vector<std::string>{
                        "consent.updateTracking", "remoteConfig.configure(10, 1200)", "widgets.trackUnInstallations",
                        "checkMaintenance", "checkVersion", "checkGeoRestriction", "cleanObsoleteData",
                        "serverTime.retrieve", "adverts.fetch", "offer.fetchOffer", "results.cancelPendingFetch",
                        "results.scheduleNextFetch(launch, 0)", "promos.scheduleFetch", "offer.cancelPendingFetch",
                        "offer.scheduleNextFetch"}));
    // The network alert screen is sent on failure only.
    EXPECT_TRUE(analytics->screens.empty());
}

// The fetches may finish on any thread, so their reports have to go through the main queue.
TEST_F(SplashScreenOrchestrationTest, StatesFromAWorkerThreadWaitForTheMainQueue) {
    start();
    // Leaves out the states up to 70, so the next checks see only what the worker's answers cause.
    states.clear();
    std::thread worker([this] {
        offer->request.answer(platform::ok(platform::Unit{}));
        adverts->request.answer(true);
        serverDate->request.answer(platform::ok(std::int64_t{0}));
    });
    // Joining first means that the answers have all been delivered, so an empty list shows waiting
    // and not slowness.
    worker.join();
    EXPECT_TRUE(states.empty()) << "nothing reaches the screen before the main queue runs";
    mainQueue->runUntilIdle();
    // The queue keeps the order of the worker's answers: offer at 80, adverts at 90, server time
    // at 100.
    EXPECT_EQ(states, (std::vector<State>{Progressing{80, Step::fetchOffer}, Progressing{90, Step::fetchAdverts},
                                          Progressing{100, Step::retrieveServerTime}, Completed{}}));
}

// Going on without a fresh configuration needs both conditions: the app version is unchanged and
// the last fetch is less than a day old. The limit is strict: 24 hours less a minute passes, 24
// hours exactly does not.
TEST_F(SplashScreenOrchestrationTest, AFailedRemoteConfigurationFetchIsToleratedOnlyForAFreshFetchOfTheSameVersion) {
    struct Case {
        const char* name;
        std::optional<bool> appUpdate;
        std::optional<std::chrono::seconds> lastFetchAgo;
        bool goesOn;
    };
    const Case cases[] = {
        {"same version, fetched 10 minutes ago", std::nullopt, 10min, true},
        {"same version, fetched 23 hours 59 ago", std::nullopt, 24h - 1min, true},
        {"same version, fetched exactly a day ago", std::nullopt, 24h, false},
        {"same version, fetched 25 hours ago", std::nullopt, 25h, false},
        {"same version, never fetched", std::nullopt, std::nullopt, false},
        {"first launch", false, 10min, false},
        {"updated", true, 10min, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        states.clear();
        // Without the reset, start() would reuse the previous case's use case and count as a
        // retry.
        useCase.reset();
        appUpdate->answer = c.appUpdate;
        remoteConfigClient->lastFetch =
            c.lastFetchAgo ? std::optional<platform::Date>(chain.clock->date() - *c.lastFetchAgo) : std::nullopt;
        // Affects one request only, so it has to be set again for each case, before start() sends
        // it.
        transport->failNextWith(platform::HttpError::withCode(platform::HttpErrorCode::notConnectedToInternet));
        start();
        // Guards the access to states[0] and ends the test if the chain reported too little.
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[0], (State{Progressing{10, std::nullopt}}));
        if (c.goesOn) {
            EXPECT_EQ(states, checksPassed());
        } else {
            EXPECT_EQ(states, (std::vector<State>{Progressing{10, std::nullopt}, Failed{}}));
            // A failure that is not tolerated ends the chain before its first check.
            EXPECT_FALSE(logged("checkMaintenance"));
        }
        // In the tolerated cases this finishes the run, so no open request reaches the next case.
        // In the others nothing is open and the answers have no effect.
        answerFetches({Step::fetchOffer, Step::fetchAdverts, Step::retrieveServerTime});
    }
}

// Maintenance and the version rule report their own step before they block. A refused location
// does not: its last progress stays at the version check's 55, and 70 is never reported.
TEST_F(SplashScreenOrchestrationTest, EachBlockingAnswerStopsTheChainAfterItsOwnReport) {
    CheckVersionDomainModel force{CheckVersionAction::force, "12.0", "4.3.0", "Mise à jour", "Une version est là",
                                  "Mettre à jour", "https://store.test/app"};
    // The two rules differ in their action alone, so the cases show that both block and that the
    // rule reaches the state unchanged.
    CheckVersionDomainModel block = force;
    block.action = CheckVersionAction::block;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Only the end of the state list is compared; the earlier reports are covered by the
        // successful run.
        std::vector<State> tail;
        const char* lastCall;
    };
    const std::vector<Case> cases{
        {"maintenance without message",
         [&] { maintenance->answer = CheckMaintenanceDataModel{std::nullopt, "maintenance"}; },
         {Progressing{40, Step::checkMaintenance}, Blocked{Status::CheckVersionMaintenance{""}}},
         "checkMaintenance"},
        {"maintenance with message",
         [&] { maintenance->answer = CheckMaintenanceDataModel{"Revenez vite", "maintenance"}; },
         {Progressing{40, Step::checkMaintenance}, Blocked{Status::CheckVersionMaintenance{"Revenez vite"}}},
         "checkMaintenance"},
        {"version rule force", [&] { version->rule = force; },
         {Progressing{55, Step::checkVersion}, Blocked{Status::CheckVersionApp{force}}}, "checkVersion"},
        {"version rule block", [&] { version->rule = block; },
         {Progressing{55, Step::checkVersion}, Blocked{Status::CheckVersionApp{block}}}, "checkVersion"},
        {"geo-restriction refused", [&] { geo->answer = {false, "Pas ici"}; },
         {Progressing{55, Step::checkVersion}, Blocked{Status::GeoRestriction{"Pas ici"}}}, "checkGeoRestriction"},
        {"geo-restriction refused silently", [&] { geo->answer = {false, std::nullopt}; },
         {Progressing{55, Step::checkVersion}, Blocked{Status::GeoRestriction{""}}}, "checkGeoRestriction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        states.clear();
        useCase.reset();
        // Clears the three answers before `arrange` sets one, so that exactly one check blocks and
        // an earlier case cannot stop the chain sooner.
        maintenance->answer = std::nullopt;
        version->rule = std::nullopt;
        geo->answer = {};
        c.arrange();
        start();
        // Has to hold before the subtraction below, which would otherwise step back past the
        // beginning of the vector.
        ASSERT_GE(states.size(), c.tail.size());
        EXPECT_EQ(std::vector<State>(states.end() - static_cast<std::ptrdiff_t>(c.tail.size()), states.end()), c.tail);
        // Nothing after the blocking check: no clean-up, no fetch.
        EXPECT_EQ(log->back(), std::string(c.lastCall));
        EXPECT_FALSE(logged("cleanObsoleteData"));
        EXPECT_FALSE(logged("offer.fetchOffer"));
    }
}

// The offer is the one fetch that the start cannot do without. When it fails the other two are
// cancelled, and the failure waits for their last reports, so Failed stays the final state.
TEST_F(SplashScreenOrchestrationTest, AFailedOfferFetchCancelsTheOthersAndFailsAfterTheirReports) {
    struct Case {
        FetchDBDataError error;
        bool isWarning;
    };
    // Covers both kinds of error: network and background count as warnings and record nothing with
    // the crash reporter, while unzip and apiStatus are recorded.
    for (const auto& c : {Case{FetchDBDataError::network, true}, Case{FetchDBDataError::background, true},
                          Case{FetchDBDataError::unzip, false}, Case{FetchDBDataError::apiStatus, false}}) {
        SCOPED_TRACE(std::string(description(c.error)));
        log->clear();
        states.clear();
        analytics->screens.clear();
        useCase.reset();
        // Needed for each case, since a recorded error would otherwise still be there when a
        // warning expects none.
        platform::CrashReporter::shared().reset();
        start();
        // Only the offer is answered; the adverts and the server time are closed by the chain's
        // own cancels through their handles.
        answerFetches({Step::fetchOffer}, platform::err(c.error));

        auto expected = checksPassed();
        // The cancelled requests (adverts first) still answer once, and report before the failure.
        expected.insert(expected.end(), {Progressing{80, Step::fetchAdverts}, Progressing{90, Step::retrieveServerTime},
                                         Failed{}});
        EXPECT_EQ(states, expected);
        // One alert screen is sent per failed start, for warnings and recorded errors alike.
        ASSERT_EQ(analytics->screens.size(), 1u);
        EXPECT_EQ(analytics->screens[0].name, "alerte_reseau");
        EXPECT_EQ(analytics->screens[0].chapters, std::vector<std::string>{"information"});
        EXPECT_EQ(analytics->screens[0].level2, 4);
        EXPECT_TRUE(logged("adverts.cancel"));
        EXPECT_TRUE(logged("serverTime.cancel"));
        EXPECT_GT(indexOf("results.cancelPendingFetch"), indexOf("offer.fetchOffer"));
        // No periodic download is armed after a failure; a retry runs the chain again instead.
        EXPECT_FALSE(logged("offer.scheduleNextFetch"));
        const auto errors = platform::CrashReporter::shared().recordedErrors();
        EXPECT_EQ(errors.empty(), c.isWarning);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].domain, "Znt.Technical.Sqlite.Opening");
        }
    }
}

// A failed server time still counts as a finished step: it takes 80, the adverts take 90 and the
// offer, answered last, takes 100 before Completed.
TEST_F(SplashScreenOrchestrationTest, TheServerTimeFailingDoesNotStopTheStart) {
    start();
    serverDate->request.answer(platform::err(ServerDateDataError::apiStatus));
    answerFetches({Step::fetchAdverts, Step::fetchOffer});
    EXPECT_EQ(states.back(), State{Completed{}});
    EXPECT_EQ(states.at(states.size() - 2), (State{Progressing{100, Step::fetchOffer}}));
}

// Switched off, the adverts count as done without a request, so the progress is at 80 as soon as
// start() returns.
TEST_F(SplashScreenOrchestrationTest, AdvertsSwitchedOffReportAtOnceWithoutARequest) {
    chain.setValue("adverts_isEnabled", false);
    start();
    EXPECT_FALSE(logged("adverts.fetch"));
    EXPECT_EQ(states.back(), (State{Progressing{80, Step::fetchAdverts}}));
    offer->request.answer(platform::err(FetchDBDataError::network));
    mainQueue->runUntilIdle();
    // No request was made, so there is no handle to cancel. The failing offer cancels the server
    // time alone, which reports 90 before Failed.
    EXPECT_FALSE(logged("adverts.cancel"));
    EXPECT_EQ(states.back(), State{Failed{}});
    EXPECT_EQ(states.at(states.size() - 2), (State{Progressing{90, Step::retrieveServerTime}}));
}

// The second start() runs on the same use case, so the progress and the steps have to be reset by
// the chain itself, not by a new object.
TEST_F(SplashScreenOrchestrationTest, ARetryStartsAgainFromTenAndRunsEveryStepAgain) {
    transport->failNextWith(platform::HttpError::withCode(platform::HttpErrorCode::notConnectedToInternet));
    start();
    EXPECT_EQ(states, (std::vector<State>{Progressing{10, std::nullopt}, Failed{}}));
    states.clear();
    log->clear();
    // The transport's failure was used up by the first run, so the configuration request now gets
    // the default reply.
    start();
    EXPECT_EQ(states, checksPassed());
    EXPECT_EQ(log->front(), "consent.updateTracking");
    EXPECT_TRUE(logged("cleanObsoleteData"));
    answerFetches({Step::fetchOffer, Step::fetchAdverts, Step::retrieveServerTime});
    // Ends at exactly 100, which shows that nothing was carried over from the failed run.
    EXPECT_EQ(useCase->currentProgress(), 100);
}

// "PROD" adds nothing to the version, while another name follows after a blank line. The second
// call sees the new environment because the name is read on each call.
TEST_F(SplashScreenOrchestrationTest, TheVersionLineNamesEveryEnvironmentButProduction) {
    useCase = makeUseCase();
    EXPECT_EQ(useCase->appVersionText(), "4.2.0-r17+812");
    environment = "SANDBOX";
    EXPECT_EQ(useCase->appVersionText(), "4.2.0-r17+812\n\nSANDBOX");
    // With no frame hook set the observation starts at once. It is also the only entry in the log,
    // so building the use case and reading the version line call no collaborator.
    useCase->startObservingWidgetChanges();
    EXPECT_EQ(*log, std::vector<std::string>{"widgets.startObservingChanges"});
}

// The use case is destroyed while the maintenance check is still open. The late answer must still
// reach the callback, so the pending completion has to keep alive what it needs to report the
// state.
TEST_F(SplashScreenOrchestrationTest, ABlockingAnswerArrivingAfterTheScreenLeftIsStillReported) {
    maintenance->holds = true;
    start();
    // Makes sure that the chain really stopped at the check, since calling an empty function would
    // throw.
    ASSERT_TRUE(maintenance->held);
    useCase.reset();
    maintenance->held(CheckMaintenanceDataModel{"Bientôt", "maintenance"});
    // The late state goes through the main queue like the others, so it arrives only once the
    // queue runs.
    mainQueue->runUntilIdle();
    EXPECT_EQ(states.back(), (State{Blocked{Status::CheckVersionMaintenance{"Bientôt"}}}));
}

}  // namespace
}  // namespace quorva
