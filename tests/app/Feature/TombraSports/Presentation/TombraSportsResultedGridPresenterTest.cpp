/*
 * Runs the resulted-grid presenter against a fake use case, a recording view and a recording
 * tracker, then calls the UI mapping directly. A load goes from the draw number to the use case,
 * through the mapping to the view, and ends in one tracking hit; the presenter tests read both
 * ends of that path. The mapping tests start from the same sample grid, alter one copy per case
 * and compare the footer and header flags. Every expected value therefore hangs on the sample
 * grid, and editing it moves the expectations of several tests.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"

#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>

namespace quorva::test {
namespace {

class FakeResultedGridUseCase final : public TombraSportsResultedGridUseCaseProtocol {
public:
    // The counter goes up before the lookup, so a miss counts as a read too. A hit is returned by
    // value: whatever the caller does to its grid, the stored one stays the same for the next
    // load.
    std::optional<TombraSportsGridDomainModel> getResultedGrid(std::int64_t numTirInterne) override {
        ++reads;
        const auto found = grids.find(numTirInterne);
        if (found == grids.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::int64_t, TombraSportsGridDomainModel> grids;
    int reads = 0;
};

class RecordingResultedGridView final : public TombraSportsResultedGridViewProtocol {
public:
    void show(const TombraSportsResultedGridUIModel& data) override { shown.push_back(data); }
    void setNavigationHeader(const TombraSportsNavigationHeaderModel& header) override { headers.push_back(header); }
    std::vector<TombraSportsResultedGridUIModel> shown;
    std::vector<TombraSportsNavigationHeaderModel> headers;
};

// Winners, payouts and correct picks are parallel lists, read by index: entry 0 is 7 correct
// picks, 2 winners and 1250000 cents, entry 1 is 6 correct picks, 45 winners and 1 cent. The
// one-cent payout is there for the check on the smallest amount.
TombraSportsGridDomainModel resultedGrid() {
    TombraSportsGridDomainModel grid;
    grid.numtirInterne = 8010;
    grid.gridNumber = 110;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.pactole = "500 000 €";
    grid.status = TombraSportsGridStatusDomainModel::resulted;
    grid.gagnantes = std::vector<std::int64_t>{2, 45};
    grid.rapports = std::vector<double>{1250000, 1};
    grid.pronostics = std::vector<std::int64_t>{7, 6};
    grid.paymentTs = platform::Date{} + std::chrono::seconds(1'773'000'000);
    // The event list is optional, so it has to be created before the loop reaches through it;
    // dereferencing it while empty would be undefined behaviour.
    grid.events.emplace();
    for (std::int64_t id = 1; id <= 7; ++id) {
        TombraSportsEventDomainModel event;
        event.id = id;
        event.eventId = 100 + id;
        event.team1 = "Home " + std::to_string(id);
        event.team2 = "Away " + std::to_string(id);
        event.status = TombraSportsEventStatusDomainModel::resulted;
        grid.events->push_back(event);
    }
    return grid;
}

class TombraSportsResultedGridPresenterTest : public ::testing::Test {
protected:
    TombraSportsResultedGridPresenterTest() { m_useCase->grids[8010] = resultedGrid(); }

    // The use case and the tracker must stay declared above the presenter, because members are
    // initialised in declaration order and the presenter's initialiser reads both.
    std::shared_ptr<FakeResultedGridUseCase> m_useCase = std::make_shared<FakeResultedGridUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking = std::make_shared<RecordingTombraSportsTrackingRepository>();
    TombraSportsResultedGridPresenter m_presenter{m_useCase, m_tracking};
    RecordingResultedGridView m_view;
};

// Loading the same draw twice must query twice, show twice and track twice, which rules out a
// cached result or a hit sent once per presenter.
TEST_F(TombraSportsResultedGridPresenterTest, EachLoad_ReadsAgainShowsAndTracksOnce) {
    m_presenter.attachView(&m_view);
    m_presenter.load(8010);
    m_presenter.load(8010);
    EXPECT_EQ(m_useCase->reads, 2);
    ASSERT_EQ(m_view.shown.size(), 2u);
    EXPECT_EQ(m_view.shown[0], TombraSportsResultedGridUIMapping::map(resultedGrid()));
    EXPECT_EQ(m_view.shown[0].rows.size(), 7u);
    EXPECT_EQ(m_view.headers.back(), (TombraSportsNavigationHeaderModel{"Tombra Foot 7", 110, "500 000 €"}));
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"resultedGridPage(tombrafoot7)", "resultedGridPage(tombrafoot7)"}));
}

// Draw 4242 is absent from the fake, so the first half leaves every log empty. The single hit
// found at the end can then come from the load made after the view was detached.
TEST_F(TombraSportsResultedGridPresenterTest, DrawNotFound_ShowsNothingTracksNothing_WithoutView_TracksOnly) {
    m_presenter.attachView(&m_view);
    m_presenter.load(4242);
    EXPECT_TRUE(m_view.shown.empty());
    EXPECT_TRUE(m_view.headers.empty());
    EXPECT_TRUE(m_tracking->calls.empty());
    m_presenter.detachView();
    m_presenter.load(8010);
    EXPECT_TRUE(m_view.shown.empty());
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"resultedGridPage(tombrafoot7)"}));
}

TEST(TombraSportsResultedGridUIMapping, FooterAndHeader_FromReportsStatusAndPaymentDate) {
    struct Case {
        const char* name;
        std::function<void(TombraSportsGridDomainModel&)> change;
        std::size_t reports;
        bool noResults;
        bool moreInfos;
        bool limitDate;
        bool rank;
    };
    // A report needs all three lists at matching lengths: two winners against one payout give no
    // report at all, not one. A resulted grid without reports shows the no-results message, while
    // a cancelled one shows neither that nor the more-infos part. The limit date goes away with
    // the payment date.
    const Case cases[] = {
        {"resulted with reports", [](auto&) {}, 2, false, true, true, true},
        {"payouts of another length: no report", [](auto& g) { g.rapports = std::vector<double>{5}; }, 0, true, false, true, true},
        {"no correct picks: no report", [](auto& g) { g.pronostics.reset(); }, 0, true, false, true, true},
        {"cancelled without reports",
         [](auto& g) {
             g.status = TombraSportsGridStatusDomainModel::canceled;
             g.gagnantes.reset();
             g.paymentTs.reset();
         },
         0, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = resultedGrid();
        // The change is applied to a grid built anew for this case, so nothing carries over to the
        // next one.
        c.change(grid);
        const auto model = TombraSportsResultedGridUIMapping::map(grid);
        EXPECT_EQ(model.tableFooter.reports.size(), c.reports);
        EXPECT_EQ(model.tableFooter.showNoResults, c.noResults);
        EXPECT_EQ(model.tableFooter.showMoreInfos, c.moreInfos);
        EXPECT_EQ(model.tableFooter.limitDate.has_value(), c.limitDate);
        EXPECT_EQ(model.tableHeader.rank.has_value(), c.rank);
        // Expected in every case, even though the sample grid sets no validity date.
        EXPECT_FALSE(model.tableHeader.validity.empty());
    }
    const auto reports = TombraSportsResultedGridUIMapping::map(resultedGrid()).tableFooter.reports;
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].report, "7 bons sur 7");
    EXPECT_EQ(reports[0].winners, "2");
    EXPECT_EQ(reports[1].amount, "- -") << "a payout of one cent";
    EXPECT_FLOAT_EQ(reports[1].indicatorOpacity, 0.8F);
}

// The payment date reads the same on the resulted grid as under a line of my bets: day, month
// and time.
TEST(TombraSportsResultedGridUIMapping, Footer_ThePaymentDateReadsAsInMyBets) {
    const auto grid = resultedGrid();
    const auto limit = TombraSportsResultedGridUIMapping::map(grid).tableFooter.limitDate;
    ASSERT_TRUE(limit.has_value());
    // The pattern fixes the wording and leaves the digits open; the comparison below then ties
    // them to what the my-bets footer gives for the same grid.
    EXPECT_TRUE(std::regex_match(*limit, std::regex("Résultats définitifs le [0-9]{2}/[0-9]{2} [0-9]{2}h[0-9]{2}"))) << *limit;
    EXPECT_EQ(limit, TombraSportsMyBetsTableFooterMapping::map(grid).limitDate);
}

}  // namespace
}  // namespace quorva::test
