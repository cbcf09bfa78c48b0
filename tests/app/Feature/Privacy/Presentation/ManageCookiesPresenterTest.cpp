/*
 * Drives the cookie settings presenter with fakes and checks what reaches the view, the saved
 * consent, the consent SDK and the coordinator. Loading turns the stored answer into switches and
 * identifiers; validating or choosing all at once turns the switches back into a saved answer and
 * then leaves the screen. The privacy, SDK and coordinator fakes write to one shared log, so the
 * order of effects across them can be compared, while the view keeps its own record. A manual
 * queue stands in for time, so the delayed exit is tested without waiting.
 */
#include "app/Feature/Privacy/Presentation/ManageCookiesPresenter.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/FakeTagCommanderService.h"
#include "tests/Support/Fakes/RecordingManageCookiesView.h"
#include "tests/Support/Fakes/RecordingPrivacyCoordinator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using namespace ManageCookiesCall;
using Log = std::vector<std::string>;
using Calls = std::vector<RecordingManageCookiesView::Record>;

struct CookiesFixture {
    ConsentLog log = makeConsentLog();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>(log);
    std::shared_ptr<FakeTagCommanderService> sdk = std::make_shared<FakeTagCommanderService>(log);
    std::shared_ptr<RecordingPrivacyCoordinator> coordinator = std::make_shared<RecordingPrivacyCoordinator>(log);
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    // The presenter reads this through a callback, so a test may set it after the fixture is
    // built. The callback captures the fixture's address, so the fixture must not be copied or
    // moved.
    std::optional<std::string> installationId;
    RecordingManageCookiesView view;
    std::shared_ptr<ManageCookiesPresenter> presenter;

    CookiesFixture() {
        // The 0.1 is the delay in seconds before leaving after accept or reject all, which the
        // tests step through as 100 ms.
        presenter = std::make_shared<ManageCookiesPresenter>(ManageCookiesPresenter::Dependencies{
            privacy, sdk, [this] { return installationId; }, 0.1, queue});
        presenter->setCoordinator(coordinator);
        // The view is passed as a plain pointer. It is declared before the presenter, so the
        // fixture's own reference to the presenter is released before the view is destroyed.
        presenter->attachView(&view);
    }
};

TEST(ManageCookiesPresenter, Load_ShowsTheStoredAnswerOnTheSwitchesAndTheIdentifiers) {
    struct Case {
        const char* name;
        PrivacyOptins optins;
        std::optional<std::string> userId;
        std::optional<std::string> installationId;
        Calls expected;
    };
    // Audience and push on, ads off. The switches run audience, ads, push, so this answer is
    // expected as {true, false, true}; the uneven pattern would expose two switches swapped.
    PrivacyOptins mixed = PrivacyOptins::all(OptinState::optout);
    mixed.audienceMeasure = OptinState::optin;
    mixed.pushAdaptation = OptinState::optin;
    PrivacyOptins adsOnly = PrivacyOptins::all(OptinState::optout);
    adsOnly.adOptimization = OptinState::optin;
    const std::vector<Case> cases{
        // No valid answer reads as four unknown states: every switch off.
        {"no valid answer", PrivacyOptins::all(OptinState::unknown), "user-1", "inst-1",
         {ShowSwitches{{false, false, false}, false}, ShowConsumerIdentifier{"user-1"}, ShowBatchIdentifier{"inst-1"}}},
        {"all accepted", PrivacyOptins::all(OptinState::optin), "user-1", "inst-1",
         {ShowSwitches{{true, true, true}, false}, ShowConsumerIdentifier{"user-1"}, ShowBatchIdentifier{"inst-1"}}},
        {"audience and push", mixed, "user-1", "inst-1",
         {ShowSwitches{{true, false, true}, false}, ShowConsumerIdentifier{"user-1"}, ShowBatchIdentifier{"inst-1"}}},
        {"ads only", adsOnly, "user-1", "inst-1",
         {ShowSwitches{{false, true, false}, false}, ShowConsumerIdentifier{"user-1"}, ShowBatchIdentifier{"inst-1"}}},
        // No identifier: an empty text, not a placeholder.
        {"no identifiers", PrivacyOptins::all(OptinState::optout), std::nullopt, std::nullopt,
         {ShowSwitches{{false, false, false}, false}, ShowConsumerIdentifier{""}, ShowBatchIdentifier{""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CookiesFixture f;
        f.privacy->optins = c.optins;
        f.sdk->userId = c.userId;
        f.installationId = c.installationId;
        f.presenter->viewDidLoad();
        EXPECT_EQ(f.view.calls(), c.expected);
        // Loading just reads: it saves nothing, tells the SDK nothing and does not leave the
        // screen.
        EXPECT_TRUE(f.log->empty());
    }
}

TEST(ManageCookiesPresenter, Validate_SavesTheSwitchesAndNeverAcceptsPersonalization) {
    struct Case {
        const char* name;
        bool tracking, ads, push;
        std::string saved;
    };
    // The saved text starts with audience and ends with personalisation, which has no switch on
    // this screen. That is why the last word is optout even with all three switches on.
    for (const auto& c : {Case{"all on", true, true, true, "save [optin optin optin optout] privacyCenter save"},
                          // All off is a saved choice, not a rejection of everything.
                          Case{"all off", false, false, false, "save [optout optout optout optout] privacyCenter save"},
                          Case{"audience only", true, false, false, "save [optin optout optout optout] privacyCenter save"},
                          Case{"ads and push", false, true, true, "save [optout optin optin optout] privacyCenter save"}}) {
        SCOPED_TRACE(c.name);
        CookiesFixture f;
        f.presenter->validate(c.tracking, c.ads, c.push);
        // The screen goes at once.
        EXPECT_EQ(*f.log, (Log{c.saved, "dismiss"}));
        // An empty queue shows that the exit ran inside validate and was not scheduled for later.
        EXPECT_EQ(f.queue->pendingCount(), 0u);
    }
}

TEST(ManageCookiesPresenter, AcceptOrRejectAll_MovesTheSwitchesSavesAndLeavesAfterTheDelay) {
    struct Case {
        bool accepted;
        ManageCookiesSwitches switches;
        std::string saved;
    };
    // Unlike validating with every switch on, accepting all also accepts personalisation, so the
    // fourth word is optin, and the action saved is acceptAll and not save.
    for (const auto& c : {Case{true, {true, true, true}, "save [optin optin optin optin] privacyCenter acceptAll"},
                          Case{false, {false, false, false}, "save [optout optout optout optout] privacyCenter rejectAll"}}) {
        SCOPED_TRACE(c.accepted ? "accept all" : "reject all");
        CookiesFixture f;
        f.presenter->setAllConsents(c.accepted);
        // The flag beside the switches is true here and false on loading, which sets this visible
        // move apart from the first display.
        EXPECT_EQ(f.view.calls(), (Calls{ShowSwitches{c.switches, true}}));
        // The answer is saved at once; just the exit waits, so a screen closed early loses
        // nothing.
        EXPECT_EQ(*f.log, (Log{c.saved}));
        // 99 ms is still short of the 0.1-second delay, and the single millisecond added below
        // reaches it exactly.
        f.queue->advance(std::chrono::milliseconds(99));
        EXPECT_EQ(*f.log, (Log{c.saved})) << "the switches show their new position first";
        f.queue->advance(std::chrono::milliseconds(1));
        EXPECT_EQ(*f.log, (Log{c.saved, "dismiss"}));
    }
}

TEST(ManageCookiesPresenter, DelayedLeave_DoesNothingOnceThePresenterOrTheCoordinatorIsGone) {
    {
        CookiesFixture f;
        f.presenter->setAllConsents(true);
        // The fixture holds the only lasting reference, so this destroys the presenter while its
        // exit is pending. The delayed work must not keep it alive, or "dismiss" would follow the
        // save in the log.
        f.presenter.reset();
        f.queue->advance(std::chrono::seconds(1));
        EXPECT_EQ(*f.log, (Log{"save [optin optin optin optin] privacyCenter acceptAll"}));
    }
    {
        CookiesFixture f;
        f.presenter->setAllConsents(false);
        // Here the presenter lives on but its coordinator does not. This works because the
        // presenter does not own the coordinator, and the exit must find it gone and do nothing.
        f.coordinator.reset();
        f.queue->advance(std::chrono::seconds(1));
        EXPECT_EQ(*f.log, (Log{"save [optout optout optout optout] privacyCenter rejectAll"}));
    }
}

TEST(ManageCookiesPresenter, Links_OpenThePagesAndTellTheConsentSdk) {
    struct Case {
        const char* url;
        Log expected;
    };
    // For a known link the page opens first and the SDK is told second. The other two links have
    // no effect at all: the rejectAll address does not save a rejection, and a web address is not
    // opened.
    for (const auto& c : {Case{"quorvasport://privatelife", {"open privateLifeCharter", "sdk policiesFromPrivacyCenter"}},
                          Case{"quorvasport://partners", {"open partners", "sdk vendorScreen"}},
                          Case{"quorvasport://rejectAll", {}}, Case{"https://www.example.com/", {}}}) {
        SCOPED_TRACE(c.url);
        CookiesFixture f;
        f.presenter->didTapLink(platform::Url(c.url));
        EXPECT_EQ(*f.log, c.expected);
    }
}

TEST(ManageCookiesPresenter, Appearing_TellsTheConsentSdkItsCentreShowed) {
    CookiesFixture f;
    // Called without viewDidLoad, so the log holds just what appearing itself sends.
    f.presenter->viewWillAppear();
    EXPECT_EQ(*f.log, (Log{"sdk privacyCenter"}));
}

}  // namespace
}  // namespace quorva::test
