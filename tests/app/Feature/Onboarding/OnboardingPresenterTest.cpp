// The onboarding's pages for each pair of live-score switches, at a first launch and after an
// update, and the close button's way home.
#include "app/Feature/Onboarding/Domain/OnboardingUseCase.h"
#include "app/Feature/Onboarding/Presentation/OnboardingPresenter.h"

#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Page = OnboardingPage;

// Keeps every display call in order, so a test can tell pages that were replaced from pages that
// were appended.
class RecordingOnboardingView final : public OnboardingViewProtocol {
public:
    void display(const std::vector<OnboardingPage>& pages) override { displays.push_back(pages); }
    std::vector<std::vector<OnboardingPage>> displays;
};

TEST(OnboardingPresenterTest, PagesForEachPairOfLiveScoreSwitches) {
    struct Case {
        const char* name;
        bool oddsBetting;
        bool pool;
        std::vector<Page> live;
    };
    const std::vector<Page> fixed{Page::global, Page::tombrasport, Page::qrCode};
    // The pool game's page depends on both switches: alone it is livescoreLsOnly, next to odds
    // betting it is livescoreLs and comes second.
    for (const Case& c : {Case{"both on", true, true, {Page::livescorePac, Page::livescoreLs}},
                          Case{"odds betting only", true, false, {Page::livescorePac}},
                          Case{"pool game only", false, true, {Page::livescoreLsOnly}},
                          Case{"both off", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        test::InMemoryConfiguration configuration;
        // Both switches are written even when false, so the result does not rest on a default
        // value.
        configuration.setValue("livescore_isOddsBettingEnabled", c.oddsBetting);
        configuration.setValue("livescore_isTombraEnabled", c.pool);
        OnboardingPresenter presenter(std::make_shared<OnboardingUseCase>(configuration.configuration));
        auto view = std::make_shared<RecordingOnboardingView>();
        presenter.setView(view);

        // False asks for the first launch's pages, true for those after an update, which are the
        // live-score pages alone. With both switches off the middle call still displays, with an
        // empty list. The last call shows that the update left nothing behind in the presenter.
        presenter.loadPages(false);
        presenter.loadPages(true);
        presenter.loadPages(false);
        std::vector<Page> firstLaunch = fixed;
        firstLaunch.insert(firstLaunch.end(), c.live.begin(), c.live.end());
        // Each display carries its whole list; a second one is not added to the first.
        EXPECT_EQ(view->displays, (std::vector<std::vector<Page>>{firstLaunch, c.live, firstLaunch}));
    }
}

TEST(OnboardingPresenterTest, CloseGoesHomeOnceTheCoordinatorIsSet) {
    test::InMemoryConfiguration configuration;
    OnboardingPresenter presenter(std::make_shared<OnboardingUseCase>(configuration.configuration));
    int home = 0;
    // Touched before any way home is set, and with no view either: this must do nothing, and it is
    // not made up for later, which is why the count ends at 1 and not 2.
    presenter.didTouchClose();
    presenter.setGoHome([&home] { ++home; });
    presenter.didTouchClose();
    EXPECT_EQ(home, 1);
}

TEST(OnboardingPageTest, BothPoolGamePagesShareAPictureButNotTheirText) {
    // The two values exist for their texts: one picture serves both, so only textKey tells them
    // apart.
    EXPECT_EQ(imageName(Page::livescoreLs), imageName(Page::livescoreLsOnly));
    EXPECT_NE(textKey(Page::livescoreLs), textKey(Page::livescoreLsOnly));
    EXPECT_EQ(imageName(Page::global), "Onboarding/home");
    EXPECT_EQ(textKey(Page::qrCode), "qrcode.text");
}

}  // namespace
}  // namespace quorva
