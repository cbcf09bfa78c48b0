/*
 * Exercises ZNTTabBarPresenter without any widget: a test calls it as the tab bar would and
 * compares what reached the recording view and the recording effects. Navigation, page and click
 * tracking and the feedback email all land in one list of strings, so their order relative to each
 * other is checked too. Rating and obsolescence answers come from fakes, while the kowlet address
 * goes through the real use case and repository into a key-value store in a temporary directory.
 */
#include "app/Navigation/TabBar/ZNTTabBarPresenter.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Menu/Data/KOWRepository.h"
#include "app/Feature/Menu/Domain/KOWUseCase.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/Fakes/FakeAppRatingUseCase.h"
#include "tests/Support/Fakes/FakeObsolescenceUseCase.h"
#include "tests/Support/Fakes/RecordingTabBarEffects.h"
#include "tests/Support/Fakes/RecordingTabBarView.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::RecordingTabBarView;
using Calls = std::vector<RecordingTabBarView::Record>;
using Effects = std::vector<std::string>;
namespace view = test::tabbarview;

class ZNTTabBarPresenterTest : public ::testing::Test {
protected:
    ZNTTabBarPresenterTest() {
        // The same recorder fills several dependencies and is also the coordinator, which is what
        // puts their calls into one ordered list. No view is attached here, so a test that needs
        // one attaches it itself.
        presenter = std::make_shared<ZNTTabBarPresenter>(ZNTTabBarPresenter::Dependencies{
            rating, effects, effects, obsolescence, configuration.configuration, kow, effects});
        presenter->setCoordinator(effects);
    }

    Effects kowClicks() const {
        Effects found;
        for (const auto& effect : effects->effects) {
            if (effect.rfind("kow", 0) == 0 || effect.rfind("navigate", 0) == 0) found.push_back(effect);
        }
        return found;
    }

    // Has to precede userDefaults, whose initialiser asks for its path, and outlives it at
    // destruction.
    test::TemporaryDirectory directory;
    test::InMemoryConfiguration configuration;
    std::shared_ptr<UserDefaultsDataSource> userDefaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory.path(), "standard"));
    // Stores through the same userDefaults object the tests read, so an address saved by the
    // presenter can be looked up directly by its key.
    std::shared_ptr<KOWUseCase> kow = std::make_shared<KOWUseCase>(std::make_shared<KOWRepository>(userDefaults));
    std::shared_ptr<test::FakeAppRatingUseCase> rating = std::make_shared<test::FakeAppRatingUseCase>();
    std::shared_ptr<test::FakeObsolescenceUseCase> obsolescence = std::make_shared<test::FakeObsolescenceUseCase>();
    std::shared_ptr<test::RecordingTabBarEffects> effects = std::make_shared<test::RecordingTabBarEffects>();
    std::shared_ptr<ZNTTabBarPresenter> presenter;
    RecordingTabBarView tabBar;
};

TEST_F(ZNTTabBarPresenterTest, Rating_ConditionsMet_AsksOnceWhateverTriggersIt) {
    // The appearance of the tab bar and the closing of the bet-slip area run the same check; the
    // counters are reset before the player answers, so the next trigger does not ask again.
    struct Case {
        const char* name;
        void (ZNTTabBarPresenter::*trigger)();
        bool viewAttached;
    };
    for (const Case& c : {Case{"appearance", &ZNTTabBarPresenter::viewDidAppear, true},
                          Case{"bet-slip area closed", &ZNTTabBarPresenter::dematDidClose, true},
                          Case{"bet-slip area closed off screen", &ZNTTabBarPresenter::dematDidClose, false}}) {
        SCOPED_TRACE(c.name);
        RecordingTabBarView view;
        effects->effects.clear();
        rating->resets = 0;
        // Set afresh for every pass, as one presenter serves all the cases. The trigger then runs
        // twice on this single setting, and one popup, one reset and one tracked page prove that
        // the second run found nothing to ask.
        rating->conditionsMet = true;
        if (c.viewAttached) presenter->attachView(&view);
        ((*presenter).*c.trigger)();
        ((*presenter).*c.trigger)();
        // The view lives for this pass only, so the presenter lets go of it first. In the
        // off-screen case nothing was attached, and the call must be harmless there.
        presenter->detachView();
        // Without a view the popup is lost, yet the counters are still reset and the page still
        // tracked.
        EXPECT_EQ(view.calls(), c.viewAttached ? Calls{view::ShowAppRatingPopup{}} : Calls{});
        EXPECT_EQ(rating->resets, 1);
        EXPECT_EQ(effects->effects, Effects{"page popup_notation"});
    }
}

// Goes through the appearance and both bet-slip notifications, so a check that ignored the
// conditions would show up whichever of them ran it.
TEST_F(ZNTTabBarPresenterTest, Rating_ConditionsNotMet_NeitherAsksNorResets) {
    presenter->attachView(&tabBar);
    presenter->viewDidAppear();
    presenter->dematWillClose();
    presenter->dematDidClose();
    EXPECT_EQ(tabBar.calls(), Calls{});
    EXPECT_EQ(rating->resets, 0);
    EXPECT_EQ(effects->effects, Effects{});
}

TEST_F(ZNTTabBarPresenterTest, RatingAnswers_EachLeadsToItsFollowUpAndClick) {
    struct Case {
        const char* name;
        std::function<void(ZNTTabBarPresenter&)> answer;
        Calls calls;
        Effects effects;
    };
    const std::string subject = R::string::appRating::emailSubject();
    // The order inside each list counts. A "no" shows the suggestions page before its click is
    // tracked, and a sent feedback puts the email before the click. Later, cancel and send ask
    // nothing of the view.
    const std::vector<Case> cases{
        {"yes", [](auto& p) { p.didTapRatingYes(); }, {view::RequestReview{}}, {"click oui"}},
        {"no", [](auto& p) { p.didTapRatingNo(); }, {view::ShowFeedbackAlert{}}, {"page vos_suggestions", "click non"}},
        {"later", [](auto& p) { p.didTapRatingLater(); }, {}, {"click plus_tard"}},
        {"feedback cancelled", [](auto& p) { p.didTapFeedbackCancel(); }, {}, {"click annuler"}},
        // An empty text is still sent: the player chose to send.
        {"feedback sent empty", [](auto& p) { p.didSendFeedback(""); }, {}, {"email [] " + subject, "click envoyer"}},
        {"feedback sent", [](auto& p) { p.didSendFeedback("Trop de pubs"); }, {},
         {"email [Trop de pubs] " + subject, "click envoyer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTabBarView view;
        effects->effects.clear();
        presenter->attachView(&view);
        c.answer(*presenter);
        EXPECT_EQ(view.calls(), c.calls);
        EXPECT_EQ(effects->effects, c.effects);
    }
}

TEST_F(ZNTTabBarPresenterTest, Obsolescence_ShownOncePerMinimumVersion_AfterTheRatingQuestion) {
    presenter->attachView(&tabBar);
    // Both alerts are due at the first appearance, which fixes their order: the rating question,
    // then the obsolescence alert.
    obsolescence->minimumVersion = 18;
    rating->conditionsMet = true;
    presenter->viewDidAppear();
    EXPECT_EQ(tabBar.calls(), (Calls{view::ShowAppRatingPopup{}, view::ShowObsolescenceAlert{}}));

    tabBar.clearCalls();
    // Nothing is shown the second time, for two separate reasons: version 18 has already been
    // announced, and the rating counters were reset. Raising the minimum to 19 below brings back
    // the obsolescence alert alone.
    presenter->viewDidAppear();
    EXPECT_EQ(tabBar.calls(), Calls{});

    obsolescence->minimumVersion = 19;
    presenter->viewDidAppear();
    EXPECT_EQ(tabBar.calls(), Calls{view::ShowObsolescenceAlert{}});
}

TEST_F(ZNTTabBarPresenterTest, KowletLink_StoresAndAnnouncesOnlyAnHttpsAddressOnAnAllowedHostWhenEnabled) {
    const std::string kPrevious = "https://www.tombra-sports.fr/previous";
    const view::ShowErrorAlert announce{R::string::kow::popupTitle(), R::string::kow::popupText(),
                                        R::string::kow::popupGo(), R::string::kow::popupCancel()};
    // The error alert has one button, so the cancel text sits in the primary place and the
    // secondary one is empty.
    const view::ShowErrorAlert error{R::string::kow::errorTitle(), R::string::kow::errorText(),
                                     R::string::kow::popupCancel(), std::nullopt};
    struct Case {
        const char* name;
        bool enabled;
        std::string link;
        std::optional<std::string> stored;
        Effects effects;
        view::ShowErrorAlert alert;
    };
    // A link is accepted when the feature is enabled, the scheme is https and the host is allowed.
    // Each refused case breaks one of these or is no address at all, and all of them end alike:
    // home first, then the tracked error page, with the earlier address kept.
    const std::vector<Case> cases{
        {"enabled, valid", true, "https://www.tombra-sports.fr/transfer?id=42", "https://www.tombra-sports.fr/transfer?id=42",
         {"kow page importation_reussie"}, announce},
        {"disabled, valid", false, "https://www.tombra-sports.fr/transfer?id=42", kPrevious,
         {"navigate home", "kow error page " + R::string::kow::errorText()}, error},
        {"enabled, not a URL", true, "pas une adresse", kPrevious,
         {"navigate home", "kow error page " + R::string::kow::errorText()}, error},
        {"enabled, empty", true, "", kPrevious, {"navigate home", "kow error page " + R::string::kow::errorText()},
         error},
        {"enabled, http", true, "http://www.tombra-sports.fr/transfer", kPrevious,
         {"navigate home", "kow error page " + R::string::kow::errorText()}, error},
        {"enabled, host not allowed", true, "https://kow.evil.example/transfer", kPrevious,
         {"navigate home", "kow error page " + R::string::kow::errorText()}, error},
        {"enabled, other scheme", true, "javascript:alert(1)", kPrevious,
         {"navigate home", "kow error page " + R::string::kow::errorText()}, error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTabBarView view;
        effects->effects.clear();
        // A refused link leaves the address stored before it.
        kow->setKowUrl(platform::Url(kPrevious));
        // The configuration outlives a pass, so the switch is written in each of them, on or off.
        configuration.setValue("kowlet_isEnabled", c.enabled);
        presenter->attachView(&view);
        presenter->handleKowletLink(c.link);
        EXPECT_EQ(view.calls(), Calls{c.alert});
        EXPECT_EQ(effects->effects, c.effects);
        // Kept where the menu and the coordinator read it.
        const auto stored = userDefaults->urlForKey("kowUrlKey");
        EXPECT_EQ(stored ? std::optional<std::string>(stored->absoluteString()) : std::nullopt, c.stored);
    }
}

TEST_F(ZNTTabBarPresenterTest, KowletPopIns_ButtonsRouteAndTrackAfterDismissal) {
    configuration.setValue("kowlet_isEnabled", true);
    presenter->attachView(&tabBar);
    presenter->handleKowletLink("https://www.tombra-sports.fr/t");
    // Drops the page tracked when the link came in, so that the list holds the button's effects
    // alone.
    effects->effects.clear();
    // Runs the action directly, in the place of a view that has dismissed its alert. The route
    // comes before the click in the list.
    tabBar.lastAlert->primaryAction();
    EXPECT_EQ(effects->effects, (Effects{"navigate kowPage", "kow click " + R::string::kow::popupGo()}));

    effects->effects.clear();
    tabBar.lastAlert->secondaryAction();
    EXPECT_EQ(effects->effects, (Effects{"kow click " + R::string::kow::popupCancel()}));

    // The refused link replaces the last alert, so the primary action is now the error's only
    // button. It routes nowhere and tracks the message together with the button's text.
    configuration.setValue("kowlet_isEnabled", false);
    presenter->handleKowletLink("https://www.tombra-sports.fr/t");
    effects->effects.clear();
    tabBar.lastAlert->primaryAction();
    EXPECT_EQ(effects->effects, (Effects{"kow error click " + R::string::kow::errorText() + " / " +
                                         R::string::kow::popupCancel()}));
}

TEST_F(ZNTTabBarPresenterTest, WithoutViewOrCoordinator_TracksAndStoresButShowsAndRoutesNothing) {
    // Takes away the coordinator set by the fixture, and no view is attached in this test. The
    // refused link therefore leaves no "navigate home" in the list, while its error page is still
    // tracked.
    presenter->setCoordinator({});
    configuration.setValue("kowlet_isEnabled", false);
    presenter->handleKowletLink("https://www.tombra-sports.fr/t");
    configuration.setValue("kowlet_isEnabled", true);
    presenter->handleKowletLink("https://www.tombra-sports.fr/t");
    presenter->didTapRatingYes();
    EXPECT_EQ(effects->effects,
              (Effects{"kow error page " + R::string::kow::errorText(), "kow page importation_reussie", "click oui"}));
    // The refused link came first and the accepted one second, so the stored address comes from
    // the second call, saved although no view could announce it.
    EXPECT_EQ(kow->kowUrl()->absoluteString(), "https://www.tombra-sports.fr/t");
    EXPECT_EQ(tabBar.calls(), Calls{});
}

}  // namespace
}  // namespace quorva
