// The onboarding screen in a window: its pages for each set of live-score switches, the dots
// kept on the page reached by taps and swipes (not by an interrupted one), the close button on
// the last page only, and a new display that replaces the pages.
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"

#include "app/Feature/Onboarding/Presentation/OnboardingPageViewController.h"
#include "app/Feature/Onboarding/Presentation/OnboardingPresenter.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Window.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Stands in for the configuration: it returns whatever pages the test has put in, so they must be
// set before the presenter loads them.
class FixedLivescorePages final : public OnboardingUseCaseProtocol {
public:
    std::vector<OnboardingPage> getLivescorePages() const override { return pages; }
    std::vector<OnboardingPage> pages;
};

class OnboardingViewControllerTest : public ::testing::Test {
protected:
    OnboardingViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        // Set for each test, so an appearance left by an earlier one has no effect.
        setCurrentAppearance(Appearance::light);
    }
    // Runs before the members are destroyed, so the window closes while the screen and presenter
    // still exist.
    ~OnboardingViewControllerTest() override { m_window.close(); }

    // May be called several times in one test: each call builds a new screen on the same presenter
    // and puts it in the same window. The pages are stored first because showing the screen loads
    // them. A failed ASSERT in here leaves only this helper, not the calling test.
    void show(bool isUpdated, std::vector<OnboardingPage> livescore) {
        m_useCase->pages = std::move(livescore);
        m_screen = std::make_shared<OnboardingViewController>(isUpdated, m_presenter);
        m_window.resize(390, 760);
        m_window.setRootViewController(m_screen);
        m_window.makeKeyAndVisible();
        // The outer layout goes first, so that the page controller lays out its pages within its
        // settled size.
        m_screen->layoutIfNeeded();
        m_screen->pageViewController().layoutIfNeeded();
        ASSERT_TRUE(testsupport::animationsAtRest());
    }
    std::vector<OnboardingPage> pages() const {
        std::vector<OnboardingPage> shown;
        for (const auto& page : m_screen->pages()) shown.push_back(page->page());
        return shown;
    }
    // Needs a selected page, since the pointer is dereferenced unchecked. The cast relies on every
    // page of this screen being an OnboardingPageViewController.
    OnboardingPage shownPage() const {
        return static_cast<OnboardingPageViewController&>(*m_screen->pageViewController().selectedViewController()).page();
    }
    int dot() const { return m_screen->pageControl()->currentPage(); }
    bool closeShown() const { return m_screen->closeButton()->isVisible(); }
    void tapDots(bool forward) {
        auto* dots = m_screen->pageControl();
        // Clicks 4 pixels inside the right edge to go forward, or the left edge to go back, at
        // mid-height.
        QTest::mouseClick(dots, Qt::LeftButton, {}, QPoint(forward ? dots->width() - 4 : 4, dots->height() / 2));
        ASSERT_TRUE(testsupport::animationsAtRest());
    }
    // A drag across the page, as a person swipes; `share` of the page's width.
    void swipe(bool forward, double share) {
        QWidget* viewport = m_screen->pageViewController().scrollView()->viewport();
        const int width = viewport->width();
        // Going forward drags leftwards, so it starts 20 pixels inside the right edge. In a
        // viewport 390 wide, a share of 0.8 goes from x = 370 by 312 pixels to x = 58.
        const QPoint from(forward ? width - 20 : 20, 200);
        const QPoint to(from.x() + static_cast<int>((forward ? -1 : 1) * share * width), 200);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // Six moves make it a drag and not a jump; the sixth lands exactly on `to`, where the
        // button is released.
        for (int step = 1; step <= 6; ++step) QTest::mouseMove(viewport, from + (to - from) * step / 6);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        // The page settles by animation after the release, so the selected page is read only once
        // that has ended.
        ASSERT_TRUE(testsupport::animationsAtRest());
        m_screen->pageViewController().layoutIfNeeded();
    }

    // Declared first because members are built in this order: the application must exist before
    // the window and the other members below. The comma expression makes the call and stores true.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    testsupport::ShortAnimations m_animations;
    std::shared_ptr<FixedLivescorePages> m_useCase = std::make_shared<FixedLivescorePages>();
    std::shared_ptr<OnboardingPresenter> m_presenter = std::make_shared<OnboardingPresenter>(m_useCase);
    std::shared_ptr<OnboardingViewController> m_screen;
    platform::ui::Window m_window;
};

TEST_F(OnboardingViewControllerTest, PagesForEachSetOfSwitches_CloseOnTheLastOnly) {
    using P = OnboardingPage;
    struct Case {
        const char* name;
        bool isUpdated;
        std::vector<P> livescore;
        std::vector<P> expected;
    };
    const std::vector<Case> cases = {
        {"first launch, live scores off", false, {}, {P::global, P::tombrasport, P::qrCode}},
        {"first launch, both on", false, {P::livescorePac, P::livescoreLs},
         {P::global, P::tombrasport, P::qrCode, P::livescorePac, P::livescoreLs}},
        {"update, both on", true, {P::livescorePac, P::livescoreLs}, {P::livescorePac, P::livescoreLs}},
        {"update, pool game only", true, {P::livescoreLsOnly}, {P::livescoreLsOnly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.isUpdated, c.livescore);
        // An ASSERT, because the loop below walks the expected pages and would only repeat the
        // failure for each of them.
        ASSERT_EQ(pages(), c.expected);
        EXPECT_EQ(m_screen->pageControl()->numberOfPages(), static_cast<int>(c.expected.size()));
        for (std::size_t index = 0; index < c.expected.size(); ++index) {
            EXPECT_EQ(shownPage(), c.expected[index]);
            EXPECT_EQ(dot(), static_cast<int>(index));
            // With a single page, index 0 is already the last, so the close button shows at once.
            EXPECT_EQ(closeShown(), index + 1 == c.expected.size()) << "page " << index;
            // The tap on the last page has nowhere to go and its effect is not checked; the next
            // case starts with a new screen.
            tapDots(true);
        }
    }
}

TEST_F(OnboardingViewControllerTest, DotsFollowSwipesBothWays_AnInterruptedSwipeLeavesThem) {
    // Only the three fixed pages, so dot 2 is the last page and the one with the close button.
    show(false, {});
    swipe(true, 0.8);
    EXPECT_EQ(shownPage(), OnboardingPage::tombrasport);
    EXPECT_EQ(dot(), 1);
    swipe(true, 0.2);
    EXPECT_EQ(shownPage(), OnboardingPage::tombrasport) << "a short drag springs back";
    EXPECT_EQ(dot(), 1);
    swipe(true, 0.8);
    EXPECT_EQ(dot(), 2);
    EXPECT_TRUE(closeShown());
    swipe(false, 0.8);
    EXPECT_EQ(shownPage(), OnboardingPage::tombrasport);
    EXPECT_EQ(dot(), 1);
    // Going back from the last page must hide the button again, not just show it once reached.
    EXPECT_FALSE(closeShown());
}

TEST_F(OnboardingViewControllerTest, TextInCapitalsAndTheClosePassesToThePresenter) {
    bool wentHome = false;
    // The local is captured by reference while the presenter belongs to the fixture, so no close
    // touch may come after the test body ends.
    m_presenter->setGoHome([&] { wentHome = true; });
    show(true, {OnboardingPage::livescoreLsOnly});
    auto& page = static_cast<OnboardingPageViewController&>(*m_screen->pages().front());
    // The expected text comes from the same resource and is raised to capitals here, so the test
    // does not depend on the wording.
    EXPECT_EQ(page.bodyLabel()->text(), QString::fromStdString(R::string::onboarding::livescoreLsonlyText()).toUpper());
    EXPECT_FALSE(page.screenshotImageView()->pixmap().isNull());
    EXPECT_EQ(m_screen->closeButton()->title(), QString::fromStdString(R::string::common::close()).toUpper());
    QTest::mouseClick(m_screen->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(wentHome);
}

// Each appearance displays the pages again: they replace the earlier ones.
TEST_F(OnboardingViewControllerTest, ANewAppearanceReplacesThePages) {
    show(false, {});
    // Leaves the first page, so that dot 0 at the end proves a return to the start.
    tapDots(true);
    // The screen goes away and comes back, each time as a pair of begin and end. The second
    // appearance loads the pages again.
    m_screen->beginAppearanceTransition(false, false);
    m_screen->endAppearanceTransition();
    m_screen->beginAppearanceTransition(true, false);
    m_screen->endAppearanceTransition();
    // Three and not six: the pages of the first appearance are gone.
    EXPECT_EQ(pages().size(), 3u);
    EXPECT_EQ(dot(), 0);
    EXPECT_EQ(shownPage(), OnboardingPage::global);
}

}  // namespace
}  // namespace quorva::test
