// The regulator notice's shared clock, its pause while the app is inactive, and what the hosting
// lists do with it (current text at once, each change once, tap tracked and page opened).
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorva {
namespace {

using namespace std::chrono_literals;

class ArjelTest : public ::testing::Test {
protected:
    // Each footer gets its own tracking repository, but all share the use case and the recorder,
    // so they follow one clock and their taps land in one list.
    std::shared_ptr<ArjelFooterPresenter> footer() {
        return std::make_shared<ArjelFooterPresenter>(useCase, std::make_shared<ArjelTrackingRepository>(analytics));
    }
    // Attaches a footer that records the texts it is told to show.
    std::shared_ptr<ArjelFooterPresenter> attachedFooter(std::vector<ArjelState>& shown) {
        // The callback keeps a reference to the caller's vector, so the vector must outlive the
        // attachment. The tests declare it before the presenter, which is then destroyed first.
        auto presenter = footer();
        presenter->attach([&shown](ArjelState state) { shown.push_back(state); });
        return presenter;
    }

    // Declared first because the configuration and the use case below are both built with this
    // queue. Time in these tests moves only when the queue is advanced.
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    test::ConfigurationChain configuration{"https://backend.test/", std::make_shared<test::FakeHttpTransport>(), queue};
    platform::NotificationBroadcaster broadcaster;
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    std::shared_ptr<ArjelUseCase> useCase = ArjelUseCase::make(configuration.configuration, queue, broadcaster);
};

TEST_F(ArjelTest, EveryListSeesTheSameTextSwitchEveryThreeMinutes) {
    std::vector<ArjelState> home, sports;
    auto homeFooter = attachedFooter(home);
    auto sportsFooter = attachedFooter(sports);
    // Attaching delivers the current text without waiting for a switch, so there is one entry
    // before any time has passed.
    EXPECT_EQ(home, std::vector<ArjelState>{ArjelState::first});

    queue->advance(179s);
    // At 179 seconds nothing has changed; the next second completes the 180-second interval.
    EXPECT_EQ(home.size(), 1u);
    queue->advance(1s);
    EXPECT_EQ(home, (std::vector<ArjelState>{ArjelState::first, ArjelState::second}));
    EXPECT_EQ(sports, home);

    // A list opened after a switch shows the current text at once.
    std::vector<ArjelState> late;
    auto lateFooter = attachedFooter(late);
    EXPECT_EQ(late, std::vector<ArjelState>{ArjelState::second});

    // A detached list hears nothing more.
    sportsFooter->detach();
    queue->advance(180s);
    EXPECT_EQ(home.back(), ArjelState::first);
    // The two entries are the text from attaching and the one switch heard before detaching.
    EXPECT_EQ(sports.size(), 2u);
    EXPECT_EQ(late, (std::vector<ArjelState>{ArjelState::second, ArjelState::first}));
}

TEST_F(ArjelTest, TheTextHoldsWhileTheAppIsInactiveAndSwitchesAFullIntervalAfterItReturns) {
    // Leaves 80 seconds of the interval, so a clock that merely resumed would switch 80 seconds
    // after the return.
    queue->advance(100s);
    // The event goes through the broadcaster the use case was made with, so this also covers the
    // use case being registered as an observer.
    broadcaster.notify<AppLifecycleObserving>([](AppLifecycleObserving& observer) { observer.appWillResignActive(); });
    EXPECT_FALSE(useCase->isSwitching());
    // Ten minutes would hold three switches, an odd number, so a clock that kept running would
    // leave the raw state at 1 and fail the next check.
    queue->advance(10min);
    EXPECT_EQ(useCase->rawArjelState(), 0);

    broadcaster.notify<AppLifecycleObserving>([](AppLifecycleObserving& observer) { observer.appDidBecomeActive(); });
    // At 179 seconds after the return the text still holds, which shows that the 100 seconds
    // before the pause are not counted.
    queue->advance(179s);
    EXPECT_EQ(useCase->rawArjelState(), 0);
    queue->advance(1s);
    EXPECT_EQ(useCase->rawArjelState(), 1);
}

TEST_F(ArjelTest, AnUnknownRawValueIsLeftInPlaceAndShownAsTheFirstText) {
    std::vector<ArjelState> shown;
    auto presenter = attachedFooter(shown);
    // Only 0 and 1 appear as switching states in these tests, so 7 stands for a value with no
    // text. The switch must neither reset it nor advance it.
    useCase->setRawArjelState(7);
    queue->advance(180s);
    EXPECT_EQ(useCase->rawArjelState(), 7);
    // The first entry comes from attaching. The second shows that the footer falls back to the
    // first text where arjelState finds no match.
    EXPECT_EQ(shown, (std::vector<ArjelState>{ArjelState::first, ArjelState::first}));
    EXPECT_EQ(arjelState(7), std::nullopt);
    EXPECT_EQ(arjelState(1), ArjelState::second);
}

TEST_F(ArjelTest, ATapIsTrackedAndOpensThePlayerHelpPageOnlyWhileAttached) {
    std::vector<std::string> opened;
    const auto open = [&opened](const platform::Url& url) { opened.push_back(url.absoluteString()); };
    std::vector<ArjelState> shown;
    auto presenter = attachedFooter(shown);
    presenter->didTouchArjel(open);
    presenter->detach();
    // After detaching, the tap is still recorded but the page is not opened, hence two clicks
    // against one opened address.
    presenter->didTouchArjel(open);

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], configuration.configuration->legalGameAddictionUrl().absoluteString());
    const test::RecordingAnalyticsDataSource::Click tap{{"footer"}, 7, "joueurs_info_service"};
    EXPECT_EQ(analytics->clicks, (std::vector<test::RecordingAnalyticsDataSource::Click>{tap, tap}));

    // The address changes after the presenter was built, and the next tap opens the new one, so it
    // is looked up at the time of the tap.
    configuration.setValue("legal_gameAddictionUrl", "https://aide.quorva.test/joueurs");
    presenter->attach([](ArjelState) {});
    presenter->didTouchArjel(open);
    EXPECT_EQ(opened.back(), "https://aide.quorva.test/joueurs");
}

TEST_F(ArjelTest, AHelpAddressOtherThanHttpsIsNeverOpenedButTheTapIsTracked) {
    std::vector<std::string> opened;
    std::vector<ArjelState> shown;
    auto presenter = attachedFooter(shown);
    for (const char* address : {"http://aide.quorva.test/joueurs", "javascript:alert(1)", "file:///etc/passwd",
                                "quorvasport://cookies"}) {
        SCOPED_TRACE(address);
        configuration.setValue("legal_gameAddictionUrl", address);
        // The callback collects whatever is opened, so the check after the loop is on the address
        // handed over and not on the configured one.
        presenter->didTouchArjel([&opened](const platform::Url& url) { opened.push_back(url.absoluteString()); });
    }
    // Whatever the configuration holds, only a secure address leaves the app.
    for (const auto& address : opened) EXPECT_TRUE(address.starts_with("https://")) << address;
    // One click for each of the four addresses: refusing an address must not suppress the
    // tracking.
    EXPECT_EQ(analytics->clicks.size(), 4u);
}

}  // namespace
}  // namespace quorva
