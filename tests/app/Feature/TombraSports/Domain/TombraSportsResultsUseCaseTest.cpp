/*
 * Checks how drawn grids and their types are read back from the results database. The fixture
 * inserts four draws by SQL, and the use case reads them through the repository and its two SQLite
 * data sources. Their times sit on or just outside the bounds of one local day, so a filter that
 * is off by a millisecond changes the list. Draws are compared by number and in order, which makes
 * the sorting part of the checks.
 */
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"
#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCase.h"
#include "app/Utils/Helpers/DateExtensions.h"

#include "platform/sdk/CrashReporter.h"
#include "tests/Support/Fakes/FakeServerCorrectedTime.h"
#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Ids = std::vector<std::int64_t>;
using GridStatus = TombraSportsGridStatusDomainModel;

// Seconds since the epoch. A fixed instant keeps the chosen day independent of when the tests run.
constexpr double kNow = 1'800'000'000;

platform::Date at(double seconds) {
    return platform::Date{} +
           std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(seconds));
}
// A double still resolves well under a microsecond at this size, so the millisecond steps added to
// the day's bounds are not lost.
double seconds(platform::Date date) { return std::chrono::duration<double>(date.time_since_epoch()).count(); }

// Four draws around a local day D: 701 at its first instant (resulted, jackpot), 702 at its
// last (cancelled), 703 a millisecond before it (an unknown status code 0), 704 a millisecond
// after it (another type, empty jackpot, not completed).
class TombraSportsResultsUseCaseTest : public ::testing::Test {
protected:
    // The day's bounds come from the same date helpers, in local time, so the rows fit whatever
    // time zone the machine uses.
    TombraSportsResultsUseCaseTest() {
        m_day = *DateExtensions::setting(at(kNow), 12, 0, 0, 0);
        const double start = seconds(*DateExtensions::startOfDay(m_day));
        const double end = seconds(*DateExtensions::endOfDay(m_day));
        // std::to_string writes six decimals, enough to carry the 0.001 offsets into the SQL text.
        const auto number = [](double value) { return std::to_string(value); };
        // Values are given by position. In res_foot the fourth is the draw's time, the fifth the
        // jackpot text, the sixth the draw number and the eighth the status code; the last two are
        // the completed flag and the type's id.
        m_fixture.execResults(
            "INSERT INTO tombrafoot_type VALUES (7, 2, 1, 70, 'Loto 2', '1,N,2', 700, 'loto2', 50),"
            " (8, 3, 1, 80, 'Loto 3', '1,N,2', 800, 'loto3', 20);"
            "INSERT INTO res_foot VALUES"
            " (1, 1, 101, " + number(start) + ", '1 000 €', 701, 9, 1, NULL, '2', '150000', '1', 1, 7),"
            " (2, 1, 102, " + number(end) + ", NULL, 702, 9, 7, NULL, NULL, NULL, NULL, 1, 7),"
            " (3, 1, 103, " + number(start - 0.001) + ", NULL, 703, 9, 0, NULL, NULL, NULL, NULL, 1, 7),"
            " (4, 1, 104, " + number(end + 0.001) + ", '', 704, 9, 1, NULL, NULL, NULL, NULL, 0, 8)");
    }

    // Keeps the order of the grids, so comparing the ids also checks the sorting.
    static Ids numtirs(const std::vector<TombraSportsGridDomainModel>& grids) {
        Ids ids;
        for (const auto& grid : grids) ids.push_back(grid.numtirInterne);
        return ids;
    }

    // Declared before the use case, whose data sources take its database manager.
    OfferFixture m_fixture;
    TombraSportsResultsUseCase m_useCase{std::make_shared<TombraSportsRepository>(
        std::make_shared<TombraSportsOfferDataSource>(m_fixture.manager()),
        std::make_shared<TombraSportsResultDataSource>(m_fixture.manager()), std::make_shared<FakeServerCorrectedTime>(),
        std::make_shared<platform::ManualClock>())};
    platform::Date m_day{};
};

TEST_F(TombraSportsResultsUseCaseTest, GetResultedGrids_FiltersOnWholeDaysJackpotAndTypes) {
    // An empty optional means that the filter is not set, which the cases tell apart from a filter
    // set to false or to an empty list.
    struct Case {
        const char* name;
        std::optional<platform::Date> start;
        std::optional<platform::Date> end;
        std::optional<bool> jackpot;
        std::optional<Ids> types;
        Ids expected;
    };
    const platform::Date noon = m_day;
    // Both dates are widened to the whole day: 701 lies before noon and 702 after 23:00, yet the
    // one-day case returns both.
    const platform::Date lateEvening = *DateExtensions::setting(m_day, 23, 0, 0, 0);
    const std::vector<Case> cases{
        {"no filter, newest first", {}, {}, {}, {}, {704, 702, 701, 703}},
        {"start alone is no date filter", noon, {}, {}, {}, {704, 702, 701, 703}},
        {"end alone is no date filter", {}, noon, {}, {}, {704, 702, 701, 703}},
        {"one day from 00:00:00.000 to 23:59:59.999", noon, lateEvening, {}, {}, {702, 701}},
        {"jackpot false is no jackpot filter", {}, {}, false, {}, {704, 702, 701, 703}},
        {"jackpot true: a non-empty text only", {}, {}, true, {}, {701}},
        {"no type is every type", {}, {}, {}, Ids{}, {704, 702, 701, 703}},
        {"one type", {}, {}, {}, Ids{8}, {704}},
        {"all together", noon, noon, true, Ids{7, 8}, {701}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numtirs(m_useCase.getResultedGrids(c.start, c.end, c.jackpot, c.types)), c.expected);
    }
}

TEST_F(TombraSportsResultsUseCaseTest, GetResultedGrids_StatusFromTheResultsCode_UnknownKeptOpenWithAWarning) {
    struct Case {
        std::int64_t numtir;
        GridStatus status;
        bool warns;
    };
    const Case cases[] = {{701, GridStatus::resulted, false}, {702, GridStatus::canceled, false}, {703, GridStatus::open, true}};
    // The reporter is shared by the whole process, so breadcrumbs left by earlier queries have to
    // go before this one runs.
    platform::CrashReporter::shared().reset();
    const auto grids = m_useCase.getResultedGrids({}, {}, {}, {});
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numtir);
        const auto found = std::find_if(grids.begin(), grids.end(), [&](const auto& g) { return g.numtirInterne == c.numtir; });
        ASSERT_NE(found, grids.end());
        EXPECT_EQ(found->status, c.status);
        // The code expected in the warning is the one stored for the draw: 0 for 703, 7 for 702
        // and 1 for 701. Draws with a known code must leave no such warning.
        const std::string warning = "(statusId: nil, statusRef: Optional(" + std::to_string(c.numtir == 703 ? 0 : c.numtir == 702 ? 7 : 1) + ")";
        const bool logged = std::any_of(crumbs.begin(), crumbs.end(), [&](const std::string& crumb) {
            return crumb.starts_with("WARN ") && crumb.find(warning) != std::string::npos;
        });
        EXPECT_EQ(logged, c.warns);
    }
    // Newest first gives 704, 702, 701, 703, so index 1 is draw 702 and index 2 is draw 701.
    EXPECT_EQ(grids[1].type.deeplink, "loto2");
    EXPECT_EQ(grids[2].pactole, std::optional<std::string>("1 000 €"));
    EXPECT_EQ(grids[2].gagnantes, std::optional<std::vector<std::int64_t>>(std::vector<std::int64_t>{2}));
}

TEST_F(TombraSportsResultsUseCaseTest, GetTypes_OnlyTypesWithACompletedGrid) {
    // Type 8 has only draw 704, which is not completed, so the type is left out although
    // getResultedGrids returns that draw.
    const auto types = m_useCase.getTypes();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].id, 7);
    EXPECT_EQ(types[0].label, "Loto 2");
    EXPECT_EQ(types[0].deeplink, "loto2");
    // The labels are stored as one text, '1,N,2', and split at the commas in their stored order.
    EXPECT_EQ(types[0].outcomeLabels, (std::vector<std::string>{"1", "N", "2"}));
}

TEST(TombraSportsResultsUseCase, NoResultsFile_NoGridAndNoType) {
    // The manager's callback refers to this directory, so it is declared first and outlives the
    // manager.
    TemporaryDirectory empty;
    SqliteDbManager manager([&]() -> std::optional<std::string> { return empty.path().string(); });
    TombraSportsResultsUseCase useCase{std::make_shared<TombraSportsRepository>(
        std::make_shared<TombraSportsOfferDataSource>(manager), std::make_shared<TombraSportsResultDataSource>(manager),
        std::make_shared<FakeServerCorrectedTime>(), std::make_shared<platform::ManualClock>())};
    // A missing database is not an error for the caller: both queries answer with an empty list.
    EXPECT_TRUE(useCase.getResultedGrids({}, {}, {}, {}).empty());
    EXPECT_TRUE(useCase.getTypes().empty());
}

}  // namespace
}  // namespace quorva::test
