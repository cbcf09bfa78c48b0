// The live-details screen's bell while it is shown: the app coming back reads it again.
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"

#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/ShortAnimations.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using State = DetailsLiveNotificationsOptinState;

// Gives a bet for whatever event is asked, so the screen always has something to show a bell for.
struct StoredBet final : DetailsLiveTabsUseCaseProtocol {
    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t eventId) override {
        OddsBettingValidatedBetDomainModel bet;
        bet.eventId = eventId;
        bet.eventName = "Lens - Lille";
        bet.sportId = 999;
        return bet;
    }
    bool isLiveTrackingAvailable(std::int64_t) override { return false; }
    // Reads the current value of state at each request. Changing that field between two requests
    // plays a change made outside the screen.
    void getNotificationsOptinState(const OddsBettingValidatedBetDomainModel&, StateCompletion completion) override {
        completion(state);
    }
    State state = State::optIn;
};

// Together with sport 999 and no live tracking, this leaves the screen without widget pages, so
// the tests deal with the bell alone.
struct NoWidgets final : LiveWidgetUseCaseProtocol {
    std::vector<WidgetParams> availableWidgets(const OddsBettingValidatedBetDomainModel&) override { return {}; }
};

struct NoEvents final : LiveNotificationsEventsUseCaseProtocol {
    void isEventOptIn(std::int64_t, std::function<void(bool)> completion) override { completion(false); }
    void addOptinEvent(std::int64_t) override {}
    void removeOptinEvent(std::int64_t) override {}
    void addOptinEvents(const OddsBettingValidatedBetSlipDomainModel&) override {}
    void removeOptinEvents(const std::vector<std::string>&) override {}
};

struct NoTracking final : DetailsLiveTrackingUseCaseProtocol {
    void trackNotificationOn() override {}
    void trackNotificationOff() override {}
    void trackLiveTrackingScreen(const std::string&, const std::string&, const std::string&) override {}
};

class DetailsLiveTabsScreenTest : public ::testing::Test {
protected:
    // Runs once the members are built. Making the window visible brings the screen on, and running
    // the queue then delivers the first bell state; without that step the bell could not be relied
    // on in the first check.
    DetailsLiveTabsScreenTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        m_window.resize(390, 700);
        m_window.setRootViewController(m_screen);
        m_window.makeKeyAndVisible();
        m_queue->runUntilIdle();
        EXPECT_TRUE(testsupport::animationsAtRest());
    }
    // Closes the window while the screen, the queue and the broadcaster still exist, as members
    // are destroyed after this body.
    ~DetailsLiveTabsScreenTest() override { m_window.close(); }

    // Plays the app becoming active: the observers are told first, then the queue runs so that a
    // new bell state reaches the button.
    void comeBack() {
        m_broadcaster->notify<AppLifecycleObserving>([](AppLifecycleObserving& observer) { observer.appDidBecomeActive(); });
        m_queue->runUntilIdle();
    }
    // The button's object name carries the state as its ending, .on or .off, which spares the
    // tests from looking at pixels.
    std::string bell() const { return m_screen->bellButton()->objectName().toStdString(); }

    // Must stay the first member: Qt needs its application object before any widget exists, and
    // members are built in declaration order. The comma expression makes the call and then yields
    // true.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    testsupport::ShortAnimations m_animations;
    test::InMemoryConfiguration m_config;
    std::shared_ptr<StoredBet> m_bet = std::make_shared<StoredBet>();
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    // Uses the bet, the configuration, the queue and the broadcaster, so it has to be declared
    // after them. Sharing m_queue with the presenter lets a test decide when its posted work runs.
    std::shared_ptr<DetailsLiveTabsViewController> m_screen = std::make_shared<DetailsLiveTabsViewController>(
        4242, std::nullopt,
        std::make_shared<DetailsLiveTabsPresenter>(DetailsLiveTabsPresenter::Dependencies{
            m_bet, std::make_shared<NoWidgets>(), m_config.configuration, std::make_shared<NoEvents>(),
            std::make_shared<NoTracking>(), m_queue}),
        DetailsLiveTabsViewController::PageFactories{}, m_broadcaster);
    platform::ui::Window m_window;
};

TEST_F(DetailsLiveTabsScreenTest, TheAppComingBackReadsTheBellAgain_OnlyWhileTheScreenIsShown) {
    EXPECT_EQ(bell(), "vod.evidavozide.detailsLive.bell.on");

    // Notifications turned off elsewhere (the system, the settings) while the app was away.
    m_bet->state = State::optOutFromSettings;
    // Running the queue by itself must not refresh the bell, which shows that the later change
    // comes from the app's return.
    m_queue->runUntilIdle();
    EXPECT_EQ(bell(), "vod.evidavozide.detailsLive.bell.on") << "nothing reads it before the app comes back";
    comeBack();
    EXPECT_EQ(bell(), "vod.evidavozide.detailsLive.bell.off");

    // Takes the screen through a full disappearance without animation; the begin and end calls
    // belong together.
    m_screen->beginAppearanceTransition(false, false);
    m_screen->endAppearanceTransition();
    // The screen has stopped observing, so the next notification has nobody to reach.
    EXPECT_EQ(m_broadcaster->observerCount<AppLifecycleObserving>(), 0U);
    // Set to the opposite of what the bell shows, so that an unwanted read would turn it on and be
    // noticed.
    m_bet->state = State::optIn;
    comeBack();
    EXPECT_EQ(bell(), "vod.evidavozide.detailsLive.bell.off") << "a hidden screen is left alone";
}

}  // namespace
}  // namespace quorva
