/*
 * Checks how the floating cart button's presenter turns models into view calls and taps into
 * navigation. Models go from a subject in the fake use case through the presenter, which formats
 * the odds, to a view that records what it is given. Taps go the other way: the presenter asks the
 * coordinator which screen is on top, records a click if that screen has a tracking name, and
 * opens the bet-slip area. Observation has to be started before a model is sent, and a coordinator
 * has to be set before a tap has any effect.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonPresenter.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"
#include "platform/reactive/PassthroughSubject.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/RecordingView.h"
#include "tests/app/Navigation/AppCoordinatorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorva::test {
namespace {

// Tests push models through the subject by hand. The direct getter returns a default model, so the
// values seen by the view come from the subscription.
class FakeFloatingButtonUseCase final : public FloatingButtonUseCaseProtocol {
public:
    platform::Publisher<FloatingButtonDomainModel> observeFloatingButton() override { return models.publisher(); }
    FloatingButtonDomainModel getFloatingButton() override { return {}; }
    platform::PassthroughSubject<FloatingButtonDomainModel> models;
};

class RecordingFloatingButtonView final : public FloatingButtonViewProtocol,
                                          public RecordingView<FloatingButtonUIModel> {
public:
    void display(const FloatingButtonUIModel& model) override { record(model); }
};

using Calls = std::vector<RecordingView<FloatingButtonUIModel>::Record>;

struct FloatingButtonPresenterTest : ::testing::Test {
    std::shared_ptr<FakeFloatingButtonUseCase> useCase = std::make_shared<FakeFloatingButtonUseCase>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<FloatingButtonPresenter> presenter = std::make_shared<FloatingButtonPresenter>(
        useCase, std::make_shared<FloatingButtonTrackingUseCase>(std::make_shared<FloatingButtonTrackingRepository>(analytics)));
    RecordingFloatingButtonView view;
};

// The limit applies to the text with its two decimals. "9 999,99" has exactly eight characters and
// stays; 12345.67 would need nine as "12 345,67", so it is rounded to "12 346". 99999.994 is also
// too long and rounds up to "100 000". 2.005 gives "2,00" because the nearest double lies just
// below it. Absent, negative and NaN odds give no text.
TEST(FloatingButtonOddsText, TwoDecimals_WholeNumberPastEightCharacters) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<std::optional<double>, std::optional<std::string>>> cases{
        {1.85, "1,85"},          {0.0, "0,00"},        {2.005, "2,00"},          {9999.99, "9 999,99"},
        {12345.67, "12 346"},    {99999.994, "100 000"}, {1234567.0, "1 234 567"},
        {std::nullopt, std::nullopt}, {-1.5, std::nullopt}, {nan, std::nullopt}};
    for (const auto& [odds, text] : cases) {
        SCOPED_TRACE(odds ? std::to_string(*odds) : "absent");
        EXPECT_EQ(FloatingButtonPresenter::oddsText(odds), text);
    }
}

TEST_F(FloatingButtonPresenterTest, ShowsEachModelWhileObserving_NothingAfterStopping) {
    presenter->startObserving(&view);
    useCase->models.send({1, 1.85});
    useCase->models.send({3, std::nullopt});
    presenter->stopObserving();
    // Sent after stopping, so it must be missing from the calls below; the subscriber count shows
    // that the subscription itself is gone.
    useCase->models.send({4, 2.0});
    EXPECT_EQ(view.calls(), (Calls{FloatingButtonUIModel{1, "1,85"}, FloatingButtonUIModel{3, std::nullopt}}));
    EXPECT_EQ(useCase->models.subscriberCount(), 0u);

    // Back on screen: a new subscription, one delivery per model.
    presenter->startObserving(&view);
    // One more call makes three. A subscription left over from the first start would have
    // delivered this model twice and made four.
    useCase->models.send({0, std::nullopt});
    EXPECT_EQ(view.calls().size(), 3u);
}

TEST_F(FloatingButtonPresenterTest, Tap_TracksTheOriginUnlessUnnamed_AndOpensTheBetSlip) {
    AppCoordinatorFixture f;
    auto& tabs = f.onTabBar();
    presenter->setCoordinator(f.coordinator);
    const std::vector<std::pair<std::optional<AppScreenIdentity>, std::optional<std::string>>> taps{
        {AppScreenIdentity::home, "homepage"},       {AppScreenIdentity::openBets, "paris_ouverts"},
        {AppScreenIdentity::match, "page_match"},    {AppScreenIdentity::sportDetails, "page_sport"},
        {AppScreenIdentity::boostedOdds, "cotes_boostees"}, {AppScreenIdentity::tombraSports, "tombrasports"},
        {AppScreenIdentity::favoriteEvents, std::nullopt},  {std::nullopt, std::nullopt}};
    for (const auto& [top, name] : taps) {
        SCOPED_TRACE(name.value_or("untracked"));
        // Both records are emptied for each screen, so what is checked afterwards can only come
        // from this tap.
        analytics->clicks.clear();
        tabs.presented.reset();
        tabs.topIdentity = top;
        presenter->didTapButton();
        // A screen without a name expects no click at all, yet the area must still open: tracking
        // does not decide whether the tap works.
        const std::vector<RecordingAnalyticsDataSource::Click> expected =
            name ? std::vector<RecordingAnalyticsDataSource::Click>{{{"ouverture_panier"}, 7, *name}}
                 : std::vector<RecordingAnalyticsDataSource::Click>{};
        EXPECT_EQ(analytics->clicks, expected);
        ASSERT_TRUE(tabs.presented.has_value());
        EXPECT_EQ(tabs.presented->kind, AppScreen::Kind::dematArea);
    }

    // Without a coordinator a tap does nothing.
    analytics->clicks.clear();
    // Home is a tracked screen, so the empty click list is due to the missing coordinator and not
    // to an unnamed origin.
    tabs.topIdentity = AppScreenIdentity::home;
    presenter->setCoordinator({});
    presenter->didTapButton();
    EXPECT_TRUE(analytics->clicks.empty());
}

}  // namespace
}  // namespace quorva::test
