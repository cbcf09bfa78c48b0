// The live-tracking page's template values: checked, and those of the first load kept.
#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenter.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Values that pass the checks, with one flag true and the other false. A case overrides just the
// part it is about.
LiveWidgetParams live(std::string statId = "m123", std::string url = "https://loader.example/w") {
    return {std::move(statId), std::move(url), "true", "false"};
}

TEST(LiveTrackingPresenter, TemplateValues_CheckedAndFlagsOnlyTrueOrFalse) {
    struct Case {
        const char* name;
        LiveWidgetParams params;
        // Names the part that was refused, matching the text written through the second argument
        // of values.
        const char* refused;  // empty: accepted
    };
    auto oddFlag = live();
    // A bad flag does not refuse the page, unlike a bad stat id or loader URL. The loop below
    // checks that it comes out as true or false instead of being copied through.
    oddFlag.isScoreboardDisplayed = "\"><script>";
    const Case cases[] = {
        {"stat id m0", live("m0"), ""},
        {"stat id without its letter", live("123"), "stat id"},
        {"stat id m alone", live("m"), "stat id"},
        {"stat id with a quote", live("m1\""), "stat id"},
        {"loader elsewhere over plain http", live("m1", "http://evil.example/"), "loader URL"},
        {"a flag that is neither", oddFlag, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refused;
        const auto values = LiveTrackingPresenter::values(c.params, &refused);
        // An accepted case must leave the text empty, so this also catches a reason written
        // without a refusal.
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(values.has_value(), std::string(c.refused).empty());
        // A refused case has no values to look through.
        if (!values) continue;
        for (const auto& [placeholder, value] : *values) {
            if (placeholder.find("DISPLAYED") != std::string::npos) {
                EXPECT_TRUE(value == "true" || value == "false");
            }
        }
    }
}

class OneBet final : public LiveTrackingUseCaseProtocol {
public:
    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t) override { return bet; }
    // Returns whatever params holds at the time of the call, so a test can swap it between two
    // appearances.
    std::optional<LiveWidgetParams> liveWidgetParams(const OddsBettingValidatedBetDomainModel&) override { return params; }
    // An empty bet is enough: what matters to the presenter here is that one exists, as the
    // parameters come from the field below.
    std::optional<OddsBettingValidatedBetDomainModel> bet = OddsBettingValidatedBetDomainModel{};
    std::optional<LiveWidgetParams> params = live();
};

TEST(LiveTrackingPresenter, TemplatePage_TheLiveTemplateWithTheFirstLoadsValues) {
    auto useCase = std::make_shared<OneBet>();
    LiveTrackingPresenter presenter(useCase,
                                    std::make_shared<DetailsLiveTrackingUseCase>(std::make_shared<DetailsLiveTrackingRepository>(
                                        std::make_shared<test::RecordingAnalyticsDataSource>())),
                                    std::make_shared<platform::ManualQueue>());
    std::string refused;
    // Before an appearance there is nothing to fill the template with, so the caller gets no page
    // and a reason.
    EXPECT_FALSE(presenter.templatePage({}, &refused)) << "nothing before the first appearance";
    EXPECT_EQ(refused, "no live-tracking values");
    presenter.onViewWillAppear(4242, StatsWidgetViewState::notLoadedYet);
    // A different stat id before the second appearance: if the values were taken again, the page
    // would carry m999.
    useCase->params = live("m999");
    presenter.onViewWillAppear(4242, StatsWidgetViewState::networkError);
    const auto page = presenter.templatePage({}, &refused);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->folder, WidgetTemplate::kLiveFolder);
    // The expected values are built from m123, the first load's id. Passing nullptr leaves out the
    // reason, which isn't needed for values known to be accepted.
    EXPECT_EQ(page->values, *LiveTrackingPresenter::values(live("m123"), nullptr)) << "the values of the first load stay";
}

}  // namespace
}  // namespace quorva
