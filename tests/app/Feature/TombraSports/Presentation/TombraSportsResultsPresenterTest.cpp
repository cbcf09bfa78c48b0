/*
 * Checks how the results presenter turns appearances, filter changes, deep links and taps into
 * queries, view calls and tracking hits. The fakes log what reaches them, and the view logs its
 * calls as short strings in one list, so a test can assert the order between different kinds of
 * call. The view also holds the offered types and the current filters, which the presenter reads
 * back from it. The last two tests leave the presenter aside and check the text of a result row.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsUIMapping.h"

#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

using TypeModels = std::vector<TombraSportsResultsTypeListUIModel>;
using Ids = std::vector<std::int64_t>;

TombraSportsTypeDomainModel type(std::int64_t id, std::string deeplink) {
    TombraSportsTypeDomainModel made;
    made.id = id;
    made.label = "Type " + std::to_string(id);
    made.deeplink = std::move(deeplink);
    return made;
}

// The visible grid number is derived from the draw number, so 8042 becomes grid 42. The type's
// deep link is derived from its id, so type 5 gets \"t5\".
TombraSportsGridDomainModel grid(std::int64_t numtir, std::int64_t typeId) {
    TombraSportsGridDomainModel made;
    made.id = numtir;
    made.numtirInterne = numtir;
    made.gridNumber = numtir - 8000;
    made.type = type(typeId, "t" + std::to_string(typeId));
    made.status = TombraSportsGridStatusDomainModel::resulted;
    return made;
}

// Answers every query with its grids, and remembers what it was asked.
class FakeResultsUseCase final : public TombraSportsResultsUseCaseProtocol {
public:
    // The fields stay optional so that an absent type list and an empty one compare as different
    // queries; the defaulted comparison covers all four fields.
    struct Query {
        std::optional<platform::Date> startDate;
        std::optional<platform::Date> endDate;
        std::optional<bool> hasJackpot;
        std::optional<Ids> types;
        bool operator==(const Query&) const = default;
    };
    // The filters are logged but not applied: the same grids come back whatever is asked. Row
    // counts thus say nothing about filtering, which is checked through the logged queries.
    std::vector<TombraSportsGridDomainModel> getResultedGrids(std::optional<platform::Date> startDate,
                                                              std::optional<platform::Date> endDate,
                                                              std::optional<bool> hasJackpot,
                                                              std::optional<Ids> types) override {
        queries.push_back({startDate, endDate, hasJackpot, types});
        return grids;
    }
    std::vector<TombraSportsTypeDomainModel> getTypes() override { return types; }

    std::vector<TombraSportsGridDomainModel> grids;
    std::vector<TombraSportsTypeDomainModel> types;
    std::vector<Query> queries;
};

// Keeps every call, and the filters the page would keep.
class RecordingResultsView final : public TombraSportsResultsViewProtocol {
public:
    void showResults(const std::vector<TombraSportsGridsListUIModel>& rows) override {
        calls.push_back("results(" + std::to_string(rows.size()) + ")");
        shownRows = rows;
    }
    void setTypes(const TypeModels& types) override {
        calls.push_back("types(" + std::to_string(types.size()) + ")");
        m_types = types;
    }
    // Both getters return references to the view's own members, so a test can set the filters on
    // the view and have the presenter pick them up.
    const TypeModels& types() const override { return m_types; }
    const std::optional<TypeModels>& selectedTypes() const override { return m_selectedTypes; }
    // Each lit button shows as its letter and each unlit one as a dash, in the order date, type,
    // jackpot: date and jackpot alone read \"buttons(D-J)\".
    void setFilterButtonsSelected(bool date, bool type, bool jackpot) override {
        calls.push_back(std::string("buttons(") + (date ? "D" : "-") + (type ? "T" : "-") + (jackpot ? "J" : "-") + ")");
    }
    // The parameters hide the members of the same name, hence the explicit this. The call is
    // logged as well, so a test that uses it for setup has to clear the log afterwards.
    void updateFilters(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                       std::optional<bool> hasJackpot, std::optional<TypeModels> types) override {
        calls.push_back("updateFilters");
        this->startDate = startDate;
        this->endDate = endDate;
        this->hasJackpot = hasJackpot;
        m_selectedTypes = std::move(types);
    }
    void showCalendar() override { calls.push_back("calendar"); }
    void showTypeFilter(const TypeModels& filters, const TypeModels& selected) override {
        calls.push_back("typeFilter(" + std::to_string(filters.size()) + "," + std::to_string(selected.size()) + ")");
    }

    std::vector<std::string> calls;
    std::vector<TombraSportsGridsListUIModel> shownRows;
    std::optional<platform::Date> startDate;
    std::optional<platform::Date> endDate;
    std::optional<bool> hasJackpot;
    TypeModels m_types;
    std::optional<TypeModels> m_selectedTypes;
};

class RecordingCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    void navigate(const TombraSportsCoordinatorDestination&) override {}
    void showResultedGridDetails(std::int64_t numTirInterne) override { opened.push_back(numTirInterne); }
    std::vector<std::int64_t> opened;
};

class TombraSportsResultsPresenterTest : public ::testing::Test {
protected:
    // The grids are listed from the highest draw number down, which the newest-first check relies
    // on. Types 1 and 3 share the deep link \"foot7\" so that one link can match more than one
    // type.
    TombraSportsResultsPresenterTest() {
        m_useCase->grids = {grid(8003, 2), grid(8002, 1), grid(8001, 2)};
        m_useCase->types = {type(1, "foot7"), type(2, "foot15"), type(3, "foot7")};
        m_presenter.attachView(&m_view);
        m_presenter.setCoordinator(m_coordinator);
    }

    std::shared_ptr<FakeResultsUseCase> m_useCase = std::make_shared<FakeResultsUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking = std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<RecordingCoordinator> m_coordinator = std::make_shared<RecordingCoordinator>();
    TombraSportsResultsPresenter m_presenter{m_useCase, m_tracking};
    RecordingResultsView m_view;
};

// A whole number of days after the default date, used wherever a test needs some date and its
// exact value does not matter.
const platform::Date kDay = platform::Date{} + std::chrono::hours(24 * 20000);

// The filters passed in go straight to the query, with the UI types reduced to their ids: {2,
// \"tombra_2\"} is asked as 2. Rows are shown before types, and no button or filter call may
// appear in the log.
TEST_F(TombraSportsResultsPresenterTest, Appearance_TracksLoadsRowsThenTypes_ButtonsUntouched) {
    m_presenter.viewWillAppear(kDay, kDay, true, TypeModels{{2, "tombra_2"}});
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"resultsAndReportsPage"}));
    EXPECT_EQ(m_view.calls, (std::vector<std::string>{"results(3)", "types(3)"}));
    ASSERT_EQ(m_useCase->queries.size(), 1u);
    EXPECT_EQ(m_useCase->queries[0], (FakeResultsUseCase::Query{kDay, kDay, true, Ids{2}}));
    EXPECT_EQ(m_view.types(), (TypeModels{{1, "tombra_1"}, {2, "tombra_2"}, {3, "tombra_3"}}));
    EXPECT_EQ(m_view.shownRows.front(), TombraSportsResultsUIMapping::map(m_useCase->grids.front())) << "newest first";
}

TEST_F(TombraSportsResultsPresenterTest, ApplyFilters_QueriesThenSelectsButtonsAndStoresTheFilters) {
    struct Case {
        const char* name;
        std::optional<platform::Date> start;
        std::optional<platform::Date> end;
        std::optional<bool> jackpot;
        std::optional<TypeModels> types;
        std::optional<Ids> queriedTypes;
        const char* buttons;
    };
    // A start date without an end is enough to light the date button. A jackpot filter of false
    // reaches the query as false yet leaves its button unlit. An empty type list is likewise
    // queried as an empty list, not as absent, and leaves the type button unlit.
    const Case cases[] = {
        {"nothing", {}, {}, {}, {}, {}, "buttons(---)"},
        {"one day", kDay, kDay, {}, {}, {}, "buttons(D--)"},
        {"start alone still lights the date", kDay, {}, {}, {}, {}, "buttons(D--)"},
        {"jackpot off", {}, {}, false, {}, {}, "buttons(---)"},
        {"jackpot on", {}, {}, true, {}, {}, "buttons(--J)"},
        {"no type ticked", {}, {}, {}, TypeModels{}, Ids{}, "buttons(---)"},
        {"two types", {}, {}, {}, TypeModels{{1, "tombra_1"}, {3, "tombra_3"}}, Ids{1, 3}, "buttons(-T-)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so both logs are emptied before each run; otherwise the
        // exact comparisons would include the calls of earlier cases.
        m_view.calls.clear();
        m_useCase->queries.clear();
        m_presenter.applyFilters(c.start, c.end, c.jackpot, c.types);
        EXPECT_EQ(m_view.calls, (std::vector<std::string>{"results(3)", c.buttons, "updateFilters"}));
        ASSERT_EQ(m_useCase->queries.size(), 1u);
        EXPECT_EQ(m_useCase->queries[0], (FakeResultsUseCase::Query{c.start, c.end, c.jackpot, c.queriedTypes}));
        EXPECT_EQ(m_view.startDate, c.start);
        EXPECT_EQ(m_view.endDate, c.end);
        EXPECT_EQ(m_view.hasJackpot, c.jackpot);
        EXPECT_EQ(m_view.selectedTypes(), c.types) << "an empty list stays empty, an absent one absent";
    }
}

// The link is matched against the deep links of the types from the use case: \"foot7\" gives ids 1
// and 3. An unknown link gives an empty list, which is still sent as a type filter instead of
// being dropped.
TEST_F(TombraSportsResultsPresenterTest, DeepLinkTypeFilter_ClearsDateAndJackpot_KeepsEveryMatchingType) {
    struct Case {
        const char* deeplink;
        TypeModels selected;
        const char* buttons;
    };
    const Case cases[] = {
        {"foot7", {{1, "tombra_1"}, {3, "tombra_3"}}, "buttons(-T-)"},
        {"unknown", {}, "buttons(---)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deeplink);
        // The view starts with a date, the jackpot and another type set, so the checks below can
        // tell cleared filters from filters that were never there.
        m_view.updateFilters(kDay, kDay, true, TypeModels{{2, "tombra_2"}});
        m_view.calls.clear();
        m_useCase->queries.clear();
        m_presenter.applyTypeFilter(c.deeplink);
        // The types come first because the link cannot be turned into ids until they are read; the
        // rest follows the same order as applying filters by hand.
        EXPECT_EQ(m_view.calls, (std::vector<std::string>{"types(3)", "results(3)", c.buttons, "updateFilters"}));
        Ids ids;
        for (const auto& t : c.selected) ids.push_back(t.id);
        ASSERT_EQ(m_useCase->queries.size(), 1u);
        EXPECT_EQ(m_useCase->queries[0], (FakeResultsUseCase::Query{{}, {}, {}, ids}));
        EXPECT_EQ(m_view.startDate, std::nullopt);
        EXPECT_EQ(m_view.endDate, std::nullopt);
        EXPECT_EQ(m_view.hasJackpot, std::nullopt);
        // The expected list is wrapped in an optional, so for the unknown link the view must hold
        // a present but empty selection, not an absent one.
        EXPECT_EQ(m_view.selectedTypes(), std::optional<TypeModels>(c.selected));
    }
}

TEST_F(TombraSportsResultsPresenterTest, FilterTaps_TrackTheirClickAndOpenTheirPopUp) {
    // Fills the view's list of types, which the type pop-up reads; together with the single type
    // selected on the view below, it gives \"typeFilter(3,1)\".
    m_presenter.loadTypes();
    m_view.updateFilters({}, {}, {}, TypeModels{{2, "tombra_2"}});
    m_view.calls.clear();
    m_presenter.didTapDateFilter();
    m_presenter.didTapTypeFilter();
    // Unlike the other two taps, this one opens nothing: it applies the filters it is given at
    // once, so rows, buttons and stored filters follow its click hit.
    m_presenter.didTapJackpotFilter({}, {}, true, std::nullopt);
    EXPECT_EQ(m_tracking->calls,
              (std::vector<std::string>{"resultsFilterClick(date)", "resultsFilterClick(type)", "resultsFilterClick(pactole)"}));
    EXPECT_EQ(m_view.calls, (std::vector<std::string>{"calendar", "typeFilter(3,1)", "results(3)", "buttons(--J)", "updateFilters"}));
}

// The two queries come from the appearance and the deep link. The three hits are the page view and
// the two filter clicks; applying a deep link sends none.
TEST_F(TombraSportsResultsPresenterTest, WithoutView_QueriesAndTracksButShowsNothing) {
    m_presenter.detachView();
    m_presenter.viewWillAppear({}, {}, {}, {});
    m_presenter.didTapDateFilter();
    m_presenter.didTapTypeFilter();
    m_presenter.applyTypeFilter("foot7");
    EXPECT_TRUE(m_view.calls.empty());
    EXPECT_EQ(m_useCase->queries.size(), 2u);
    EXPECT_EQ(m_tracking->calls.size(), 3u);
}

TEST_F(TombraSportsResultsPresenterTest, SelectingARow_OpensItsResultedGrid) {
    m_presenter.didSelectGrid(8002);
    EXPECT_EQ(m_coordinator->opened, (std::vector<std::int64_t>{8002}));
    EXPECT_TRUE(m_tracking->calls.empty()) << "a row tap sends no hit";
}

TEST(TombraSportsResultsUIMapping, RankText_FirstRankOnly_PayoutShownAboveOneCent) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::int64_t>> winners;
        std::optional<std::vector<double>> payouts;
        std::optional<std::string> expected;
    };
    // Payouts are in cents, so 2500000 reads 25 000,00 €. The amount is written from two cents up;
    // one cent or zero gives \"- -\" while the winner count stays. Without payouts, or with an
    // empty winners list, there is no text at all. The second entries, 40 and 150, must not show
    // up.
    const Case cases[] = {
        {"first rank", std::vector<std::int64_t>{3, 40}, std::vector<double>{2500000, 150}, "3 gagnant(s) : 25 000,00 €"},
        {"two cents", std::vector<std::int64_t>{1}, std::vector<double>{2}, "1 gagnant(s) : 0,02 €"},
        {"one cent", std::vector<std::int64_t>{1}, std::vector<double>{1}, "1 gagnant(s) : - -"},
        {"nothing paid", std::vector<std::int64_t>{0}, std::vector<double>{0}, "0 gagnant(s) : - -"},
        {"no payouts", std::vector<std::int64_t>{2}, std::nullopt, std::nullopt},
        {"empty winners", std::vector<std::int64_t>{}, std::vector<double>{100}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = grid(8001, 1);
        made.gagnantes = c.winners;
        made.rapports = c.payouts;
        const auto text = TombraSportsResultsUIMapping::rankText(made);
        // Presence is compared first and stops the case on a mismatch, so both values can be
        // dereferenced further down.
        ASSERT_EQ(text.has_value(), c.expected.has_value());
        if (!text) continue;
        // The French locale puts a no-break space before the euro sign.
        std::string normalized = *text;
        // Covers the ordinary and the narrow no-break space, since either can separate thousands
        // or precede the currency sign. Each takes several bytes in UTF-8, so the replacement
        // spans the whole sequence.
        for (const std::string nbsp : {"\u00a0", "\u202f"}) {
            for (auto at = normalized.find(nbsp); at != std::string::npos; at = normalized.find(nbsp)) {
                normalized.replace(at, nbsp.size(), " ");
            }
        }
        EXPECT_EQ(normalized, *c.expected);
        // Compared with the raw text, not the normalised one: the row must carry the no-break
        // spaces unchanged.
        EXPECT_EQ(TombraSportsResultsUIMapping::map(made).rank, text);
    }
}

// This grid has no winners or payouts, so the row falls back to its default rank text where
// rankText would return nothing. The picto is built from the type's id and the accessibility
// suffix from its deep link.
TEST(TombraSportsResultsUIMapping, Row_DayMonthDetails_DefaultRank_CancelledFlag) {
    auto made = grid(8042, 5);
    made.validityDate = platform::Date{} + std::chrono::seconds(1'773'000'000);
    made.pactole = "1 000 €";
    made.status = TombraSportsGridStatusDomainModel::canceled;
    const auto row = TombraSportsResultsUIMapping::map(made);
    EXPECT_EQ(row.picto, "tombra_5");
    // The expected date goes through the mapping's own dayMonth, so this line checks how the parts
    // are joined; the next one checks the date's length.
    EXPECT_EQ(row.details, "Grille n°42 – " + TombraSportsResultsUIMapping::dayMonth(made.validityDate));
    EXPECT_EQ(TombraSportsResultsUIMapping::dayMonth(made.validityDate).size(), 5u) << "dd/MM, no hour";
    EXPECT_EQ(row.rank, std::optional<std::string>("Pas de rang gagnant"));
    EXPECT_EQ(row.jackpot, made.pactole);
    EXPECT_TRUE(row.isCanceled);
    EXPECT_EQ(row.pictoAccessibilityIdSuffix, "t5");
}

}  // namespace
}  // namespace quorva::test
