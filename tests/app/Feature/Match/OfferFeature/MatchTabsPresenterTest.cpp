// The match tab screen's presenter: its header and star, and the tabs it has its inner
// coordinator build.
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"

#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// Knows event 4242 alone and gives nullopt for any other id, which is how the row with event 99
// plays an event the offer does not have. The market list is always empty, so whatever the tests
// see comes from the event itself.
class OneEventUseCase final : public MatchUseCaseProtocol {
public:
    std::optional<EventDomainModel> getEventWithoutMarket(std::int64_t eventId) override {
        if (eventId != 4242) return std::nullopt;
        EventDomainModel event;
        event.eventId = 4242;
        event.match = "Lens - Lille";
        event.competition = {1, "Ligue 1", "fr", {100, "Football", "FOOT"}};
        return event;
    }
    std::optional<EventDomainModel> getEventForMatch(std::int64_t eventId, const std::optional<std::string>&) override {
        return getEventWithoutMarket(eventId);
    }
    std::vector<MarketEventDataModel> getMarketsForEvent(std::int64_t, const std::optional<std::string>&) override {
        return {};
    }
};

// The list is public so that each row can fill it before the presenter loads. The event id is
// ignored: the same widgets come back for event 99 as for 4242.
class Widgets final : public StatsWidgetUseCaseProtocol {
public:
    std::vector<WidgetParams> availableWidgets(std::int64_t) override { return widgets; }
    std::vector<WidgetParams> widgets;
};

// Writes every call as text into one shared list, so comparing that list checks the order of the
// calls as well as their content. An unexpected extra call fails the comparison too.
class RecordingTabsView final : public MatchTabsViewProtocol {
public:
    void setNavigationHeader(const MatchHeaderUIModel& header) override { calls.push_back("header " + header.market); }
    void setFavoriteState(bool isFavorite) override { calls.push_back(isFavorite ? "star full" : "star empty"); }
    void setEventInformationsModel(const EventInformationsModel& event) override {
        calls.push_back("record " + event.sportName);
    }
    void hideTabRow() override { calls.push_back("no tab row"); }
    std::vector<std::string> calls;
};

// Flattens the arguments into one line, with "-" for an absent optional. Event 4242, market 7, one
// widget and tab 9 read "4242 market 7 widgets 1 tab 9".
class RecordingInnerCoordinator final : public MatchTabsInnerCoordinatorProtocol {
public:
    void setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                   const std::vector<WidgetParams>& widgets, std::optional<std::int64_t> selectedTabIndex) override {
        calls.push_back(std::to_string(eventId) + " market " + (selectedMarketId ? std::to_string(*selectedMarketId) : "-") +
                        " widgets " + std::to_string(widgets.size()) + " tab " +
                        (selectedTabIndex ? std::to_string(*selectedTabIndex) : "-"));
    }
    std::vector<std::string> calls;
};

// The tab row is hidden only when there is no widget and the forum is off; either one is enough to
// keep it. For an event that is not found the view gets no call at all, yet the inner coordinator
// is still asked once for the tabs.
TEST(MatchTabsPresenter, Load_TheHeaderThenTheTabsByTheInnerCoordinator_TheRowHiddenOverTheMarketsAlone) {
    const WidgetParams widget{WidgetType::liveTable, "https://loader.example/w", "live-table", "4511", {}};
    const struct {
        const char* name;
        std::int64_t eventId;
        bool forum;
        std::vector<WidgetParams> widgets;
        std::vector<std::string> viewCalls;
        std::vector<std::string> built;
    } cases[] = {
        {"widgets, forum off", 4242, false, {widget}, {"header Lens - Lille", "star empty", "record Football"},
         {"4242 market 7 widgets 1 tab 9"}},
        {"no widget, forum on", 4242, true, {}, {"header Lens - Lille", "star empty", "record Football"},
         {"4242 market 7 widgets 0 tab 9"}},
        {"no widget, forum off", 4242, false, {}, {"header Lens - Lille", "star empty", "record Football", "no tab row"},
         {"4242 market 7 widgets 0 tab 9"}},
        {"an event the offer lacks: tabs all the same", 99, false, {widget}, {}, {"99 market 7 widgets 1 tab 9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::InMemoryConfiguration configuration;
        configuration.setValue("forum_isMatchTabEnabled", c.forum);
        auto widgets = std::make_shared<Widgets>();
        widgets->widgets = c.widgets;
        // View and inner coordinator are both set before viewDidLoad, because that one call drives
        // the two of them and the expectations read their recordings right after it.
        MatchTabsPresenter presenter(std::make_shared<OneEventUseCase>(), nullptr, nullptr, widgets,
                                     configuration.configuration);
        RecordingTabsView view;
        auto inner = std::make_shared<RecordingInnerCoordinator>();
        presenter.setView(&view);
        presenter.setInnerCoordinator(inner);
        presenter.viewDidLoad(c.eventId, 7, 9);
        EXPECT_EQ(view.calls, c.viewCalls);
        EXPECT_EQ(inner->calls, c.built) << "the tab index goes as given: the coordinator falls back to the first";
    }
}

}  // namespace
}  // namespace quorva
