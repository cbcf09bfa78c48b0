/*
 * Checks what PrivacyPopinPresenter does for the pop-in's buttons, its links and its appearance.
 * The fake use case, consent SDK and coordinator all write to one shared log, so comparing that
 * log checks the calls and their order together. Tests act on the presenter directly, without a
 * view.
 */
#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenter.h"

#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/FakeTagCommanderService.h"
#include "tests/Support/Fakes/RecordingPrivacyCoordinator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using Log = std::vector<std::string>;

struct PopinFixture {
    // Comes first because the three fakes below take it in their initialisers; they must share it
    // for the order across them to be visible.
    ConsentLog log = makeConsentLog();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>(log);
    std::shared_ptr<FakeTagCommanderService> sdk = std::make_shared<FakeTagCommanderService>(log);
    std::shared_ptr<RecordingPrivacyCoordinator> coordinator = std::make_shared<RecordingPrivacyCoordinator>(log);
    PrivacyPopinPresenter presenter{privacy, sdk};

    PopinFixture() { presenter.setCoordinator(coordinator); }
};

TEST(PrivacyPopinPresenter, Answers_SaveAllFourCategoriesTogetherThenLeave) {
    struct Case {
        const char* name;
        std::function<void(PrivacyPopinPresenter&)> act;
        Log expected;
    };
    // The order inside each expected log counts: an answer is saved before the pop-in is
    // dismissed, and a page is opened before the SDK is told of it.
    const std::vector<Case> cases{
        {"accept all", [](auto& p) { p.acceptAll(); },
         {"save [optin optin optin optin] popin acceptAll", "dismiss"}},
        {"continue without accepting", [](auto& p) { p.didTapLink(platform::Url("quorvasport://rejectAll")); },
         {"save [optout optout optout optout] popin rejectAll", "dismiss"}},
        // A text view hands links back with the host lower-cased.
        {"continue, lower-cased", [](auto& p) { p.didTapLink(platform::Url("quorvasport://rejectall")); },
         {"save [optout optout optout optout] popin rejectAll", "dismiss"}},
        {"configure", [](auto& p) { p.configure(); }, {"open manageCookies"}},
        {"partners link", [](auto& p) { p.didTapLink(platform::Url("quorvasport://partners")); },
         {"open partners", "sdk policiesFromBanner"}},
        {"charter link", [](auto& p) { p.didTapLink(platform::Url("quorvasport://privatelife")); },
         {"open privateLifeCharter", "sdk policiesFromBanner"}},
        {"another address", [](auto& p) { p.didTapLink(platform::Url("https://www.example.com/cookies")); }, {}},
        {"the cookie settings' address", [](auto& p) { p.didTapLink(platform::Url("quorvasport://cookies")); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the log starts empty.
        PopinFixture f;
        c.act(f.presenter);
        // The whole log is compared, so an extra call fails too, and an empty expectation proves
        // that the address was ignored.
        EXPECT_EQ(*f.log, c.expected);
    }
}

TEST(PrivacyPopinPresenter, WithoutCoordinator_TheAnswerIsStillSaved) {
    PopinFixture f;
    // Entries written by the coordinator drop out, so configure leaves no trace, while the save
    // and the SDK call for the partners link remain.
    f.presenter.setCoordinator(nullptr);
    f.presenter.didTapLink(platform::Url("quorvasport://rejectAll"));
    f.presenter.configure();
    f.presenter.didTapLink(platform::Url("quorvasport://partners"));
    EXPECT_EQ(*f.log, (Log{"save [optout optout optout optout] popin rejectAll", "sdk policiesFromBanner"}));
}

TEST(PrivacyPopinPresenter, Appearing_TellsTheConsentSdkTheBannerShowed) {
    PopinFixture f;
    f.presenter.viewWillAppear();
    EXPECT_EQ(*f.log, (Log{"sdk banner"}));
}

}  // namespace
}  // namespace quorva::test
