/*
 * Runs the advert carousel in a real window while a manual queue stands in for time, so ten-second
 * turns are checked without waiting. The tests feed it lists, move the clock, drag across the
 * viewport or send app lifecycle notices, then read which advert the page container has selected.
 * Taps travel from a page through the carousel to the recording host, and the carousel also
 * updates its own copy of the list. That copy decides whether a later list rebuilds the pages or
 * leaves them alone, which is why several checks compare controllers by identity.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// The event id is derived from the market: market 1 belongs to event 9001, so a tap on that page
// is recorded as "outcome 9001/1/1".
AdvertUIModel outcomeAdvert(std::string id, std::int64_t marketId, std::int64_t pos = 1) {
    return {id, "Titre " + id, std::nullopt,
            OutcomeAdvertUIModel{OutcomeUIModel{"2,50", "", pos, true, false, OutcomeWinner::leftWinner, std::nullopt},
                                 marketId, 9000 + marketId}};
}

// Markets are numbered from 1 in list order. Equal ids in equal order thus give equal lists, and
// no two pages of one list share an outcome unless a test adds such a page itself.
std::vector<AdvertUIModel> adverts(std::initializer_list<const char*> ids) {
    std::vector<AdvertUIModel> list;
    std::int64_t market = 1;
    for (const char* id : ids) list.push_back(outcomeAdvert(id, market++));
    return list;
}

// Leaves out the tracking id and the action's text. What matters at this level is that the call
// arrives, with the product id of the right page.
struct RecordingHost final : AdvertsPagingViewDelegate {
    void didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                             const AdvertTrackingSelfPromotionModel& selfPromotion) override {
        calls.push_back("outcome " + std::to_string(eventId) + "/" + std::to_string(marketId) + "/" + std::to_string(pos) +
                        (isSelected ? " on " : " off ") + selfPromotion.productId);
    }
    void didTapAdvertAction(const AdvertActionUIModel&, const AdvertTrackingSelfPromotionModel& selfPromotion) override {
        calls.push_back("action " + selfPromotion.productId);
    }
    void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd, const AdvertTrackingSelfPromotionModel& selfPromotion,
                          bool isSelected) override {
        calls.push_back("boosted " + std::to_string(boostedOdd.marketBonusId) + (isSelected ? " on " : " off ") +
                        selfPromotion.productId);
    }
    std::vector<std::string> calls;
};

// The carousel in a window, its automatic advance on a manual clock.
class AdvertsPagingViewControllerTest : public ::testing::Test {
protected:
    AdvertsPagingViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        // The host is in place before the window appears and before a test supplies any page.
        m_carousel->setPageViewDelegate(m_host);
        m_window.resize(390, 217);
        m_window.setRootViewController(m_carousel);
        m_window.makeKeyAndVisible();
        m_carousel->layoutIfNeeded();
    }
    // The body of a destructor runs before the members go, so the window closes while the
    // carousel, queue and broadcaster still exist.
    ~AdvertsPagingViewControllerTest() override { m_window.close(); }

    // The title of the page shown.
    std::string shown() const {
        const auto& page = m_carousel->pageViewController().selectedViewController();
        // Covers a container that has no page selected yet.
        if (!page) return "none";
        // The downcast relies on the carousel putting nothing but advert pages into its container.
        return static_cast<AdvertViewController&>(*page).advert().id;
    }
    // Time moves only through this call, so the moments between two waits count as zero seconds.
    void wait(platform::Duration duration) { m_queue->advance(duration); }
    void update(const std::vector<AdvertUIModel>& list) {
        m_carousel->update(list);
        // Lays the container out at once, so that a check or a drag right after the update meets
        // the new pages.
        m_carousel->pageViewController().layoutIfNeeded();
    }
    // A drag across most of the page, as a person swipes.
    void swipe(bool forward) {
        // A Qt scroll area receives its mouse input on the viewport, so the drag is sent there and
        // not to the scroll view itself.
        QWidget* viewport = m_carousel->pageViewController().scrollView()->viewport();
        // Going forward means dragging leftwards, from x = 330 to x = 60. That is 270 of the 390
        // pixels of the page's width.
        const QPoint from(forward ? 330 : 60, 60);
        const QPoint to(forward ? 60 : 330, 60);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // Six moves of 45 pixels each, for a forward drag 285, 240, 195 and so on down to 60, give
        // the scroll view a movement to follow instead of one jump.
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(viewport, from + (to - from) * step / 6);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    }
    // A missing control and a hidden one both count as 0, so callers need not tell them apart.
    int dots() const {
        auto* control = m_carousel->pageViewController().pageControl();
        return control && control->isVisible() ? control->numberOfPages() : 0;
    }

    // Before the window.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    // Takes the queue and the broadcaster, so both have to be declared above it.
    std::shared_ptr<AdvertsPagingViewController> m_carousel =
        std::make_shared<AdvertsPagingViewController>(m_queue, m_broadcaster);
    std::shared_ptr<RecordingHost> m_host = std::make_shared<RecordingHost>();
    platform::ui::Window m_window;
};

TEST_F(AdvertsPagingViewControllerTest, TurnsEveryTenSecondsAndWrapsBothWays) {
    update(adverts({"a", "b", "c"}));
    EXPECT_EQ(shown(), "a");
    EXPECT_EQ(dots(), 3);
    EXPECT_EQ(m_carousel->currentPageIndex(), 0);

    // Nine seconds without a turn and one more with it pin the interval to ten seconds from both
    // sides.
    wait(9s);
    EXPECT_EQ(shown(), "a");
    wait(1s);
    EXPECT_EQ(shown(), "b");
    wait(10s);
    EXPECT_EQ(shown(), "c");
    EXPECT_EQ(m_carousel->pageViewController().pageControl()->currentPage(), 2);
    wait(10s);
    EXPECT_EQ(shown(), "a") << "from the last page forward to the first";

    swipe(false);
    EXPECT_EQ(shown(), "c") << "back from the first page to the last";
    swipe(true);
    EXPECT_EQ(shown(), "a") << "forward from the last page to the first";

    // A swipe at second 9 puts the next advance 10 seconds after it.
    wait(9s);
    swipe(true);
    EXPECT_EQ(shown(), "b");
    // The turn that was due one second after the swipe must not come: "b" is still there nine
    // seconds later.
    wait(9s);
    EXPECT_EQ(shown(), "b");
    wait(1s);
    EXPECT_EQ(shown(), "c");
}

// With two pages the same neighbour lies on both sides, so turning forward and swiping back from
// "a" both lead to "b".
TEST_F(AdvertsPagingViewControllerTest, TwoPagesWrapToo_OnePageStaysPut) {
    update(adverts({"a", "b"}));
    wait(10s);
    EXPECT_EQ(shown(), "b");
    wait(10s);
    EXPECT_EQ(shown(), "a");
    swipe(false);
    EXPECT_EQ(shown(), "b");

    update(adverts({"solo"}));
    EXPECT_EQ(shown(), "solo");
    EXPECT_EQ(dots(), 0) << "no page control for one page";
    EXPECT_FALSE(m_carousel->isSwiping());
    swipe(true);
    swipe(false);
    // Thirty seconds would be three turns if a timer were running.
    wait(30s);
    EXPECT_EQ(shown(), "solo");
}

TEST_F(AdvertsPagingViewControllerTest, NewListsKeepThePositionAsFarAsItGoes) {
    update(adverts({"a", "b", "c"}));
    // Two turns, from "a" over "b" to "c".
    wait(20s);
    ASSERT_EQ(shown(), "c");
    const auto page = m_carousel->pageViewController().selectedViewController();

    // The same list again: the same controllers, the timer restarted.
    wait(5s);
    update(adverts({"a", "b", "c"}));
    EXPECT_EQ(m_carousel->pageViewController().selectedViewController(), page);
    // Fourteen seconds have passed since the last turn. Still seeing "c" shows that the equal list
    // restarted the count even though it kept the controllers.
    wait(9s);
    EXPECT_EQ(shown(), "c");
    wait(1s);
    EXPECT_EQ(shown(), "a");
    wait(10s);
    ASSERT_EQ(shown(), "b");

    update(adverts({"x", "y", "z"}));
    EXPECT_EQ(shown(), "y") << "page 2 stays page 2";
    wait(10s);
    ASSERT_EQ(shown(), "z");
    // Index 2 does not exist in a list of two, so it is lowered to index 1, which is "q".
    update(adverts({"p", "q"}));
    EXPECT_EQ(shown(), "q") << "page 3 of 3 becomes the last of 2";

    // An empty list clears the carousel's controllers and ends the advance, but the container
    // keeps its selected page, so an empty controllers() does not mean that nothing is displayed.
    update({});
    EXPECT_TRUE(m_carousel->controllers().empty());
    EXPECT_FALSE(m_carousel->isSwiping());
    EXPECT_EQ(shown(), "q") << "the page shown stays in the container";
}

TEST_F(AdvertsPagingViewControllerTest, StopsWhileTheAppIsInactiveOrTheCarouselHidden) {
    update(adverts({"a", "b", "c"}));
    wait(5s);
    m_broadcaster->notify<AppLifecycleObserving>([](AppLifecycleObserving& o) { o.appWillResignActive(); });
    wait(30s);
    EXPECT_EQ(shown(), "a");
    m_broadcaster->notify<AppLifecycleObserving>([](AppLifecycleObserving& o) { o.appDidBecomeActive(); });
    // The five seconds before the pause are not carried over. If they were, the turn would come
    // five seconds after the return, not ten.
    wait(9s);
    EXPECT_EQ(shown(), "a");
    wait(1s);
    EXPECT_EQ(shown(), "b");

    // Plays the disappearance by hand, without animation: the first false says the view is
    // leaving. It must stop the advance and also remove the carousel from the lifecycle observers.
    m_carousel->beginAppearanceTransition(false, false);
    m_carousel->endAppearanceTransition();
    wait(30s);
    EXPECT_EQ(shown(), "b");
    EXPECT_EQ(m_broadcaster->observerCount<AppLifecycleObserving>(), 0U);
}

TEST_F(AdvertsPagingViewControllerTest, TapsChangeTheCopyAndReachTheHost) {
    auto list = adverts({"a", "b"});
    list.push_back(outcomeAdvert("a-again", 1));  // the same outcome as the first page
    update(list);
    // Kept as a reference so that its address can later tell whether the page was rebuilt.
    auto& first = static_cast<AdvertViewController&>(*m_carousel->pageViewController().selectedViewController());
    QTest::mouseClick(first.outcome(), Qt::LeftButton);
    EXPECT_TRUE(first.outcome()->isSelected());
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"outcome 9001/1/1 on promo_1"}));
    // The tap changes the carousel's copy as well as the button. Advert 2 has the same event,
    // market and position as advert 0, yet stays unselected.
    EXPECT_TRUE(std::get<OutcomeAdvertUIModel>(m_carousel->adverts()[0].offer).outcome.isSelected);
    EXPECT_FALSE(std::get<OutcomeAdvertUIModel>(m_carousel->adverts()[2].offer).outcome.isSelected)
        << "only the first advert on that outcome";

    // The list as the home screen reloads it after the toggle: equal to the copy, no rebuild.
    auto reloaded = list;
    std::get<OutcomeAdvertUIModel>(reloaded[0].offer).outcome.isSelected = true;
    update(reloaded);
    EXPECT_EQ(&static_cast<AdvertViewController&>(*m_carousel->pageViewController().selectedViewController()), &first);
    // A failed toggle: the true state differs from the copy, the pages are rebuilt.
    update(list);
    EXPECT_NE(&static_cast<AdvertViewController&>(*m_carousel->pageViewController().selectedViewController()), &first);

    // Without a host the copy still follows the tap.
    m_host.reset();
    auto& page = static_cast<AdvertViewController&>(*m_carousel->pageViewController().selectedViewController());
    QTest::mouseClick(page.outcome(), Qt::LeftButton);
    // The rebuild had set this flag back to false, so true can come only from the tap just made.
    EXPECT_TRUE(std::get<OutcomeAdvertUIModel>(m_carousel->adverts()[0].offer).outcome.isSelected);
}

}  // namespace
}  // namespace quorva::test
