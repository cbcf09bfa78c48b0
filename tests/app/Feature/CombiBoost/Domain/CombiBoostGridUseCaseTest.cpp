/*
 * Checks how the combi-boost grid is built from stored rows and a remote maximum, and how its
 * levels turn into texts. The use-case tests fill a fake repository and an in-memory
 * configuration, build the use case over both and inspect the grid it returns. Levels run without
 * a gap from 2 to the larger of the remote maximum and the highest stored level, so a level sits
 * at the index of its number minus 2. The last test calls the presentation mapping directly and
 * needs neither fake.
 */
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCase.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeCombiBoostRepository.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Levels = std::vector<std::pair<std::int64_t, std::optional<double>>>;

TEST(CombiBoostGridUseCaseTest, Levels_FromTwoToTheLargestCombinedBet) {
    struct Row {
        const char* name;
        std::vector<CombiBoostGridLevelDataModel> rows;
        std::int64_t remoteMaximum;
        std::int64_t lastLevel;
        // Only the levels worth naming; the first, last and size checks below cover the length of
        // the list.
        Levels someLevels;
        std::optional<std::string> gridId;
    };
    // The grid id comes from the first row even when that row gives no level: a level 1 row
    // without an id leaves the grid without one, although level 2 carries "G".
    const Row rows[] = {
        {"gaps without percentage up to the remote maximum",
         {{2, 5, "G"}, {3, 10, "G"}, {5, 20, "G"}},
         6,
         6,
         {{2, 5.0}, {3, 10.0}, {4, std::nullopt}, {5, 20.0}, {6, std::nullopt}},
         "G"},
        {"an empty grid: 2 to the remote maximum", {}, 20, 20, {{2, std::nullopt}, {20, std::nullopt}}, std::nullopt},
        {"rows above the remote maximum", {{2, 5, "G"}, {25, 50, "G"}}, 20, 25, {{25, 50.0}}, "G"},
        {"rows below the remote maximum", {{8, 30, "G"}}, 20, 20, {{8, 30.0}, {9, std::nullopt}}, "G"},
        {"level 1 never listed, the first row's id", {{1, 1, std::nullopt}, {2, 12.5, "G"}}, 3, 3, {{2, 12.5}},
         std::nullopt},
        {"the first row of a level wins", {{2, 5, "A"}, {2, 9, "B"}}, 2, 2, {{2, 5.0}}, "A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InMemoryConfiguration settings;
        settings.setValue("demat_maxLimitBetsCombined", row.remoteMaximum);
        auto repository = std::make_shared<FakeCombiBoostRepository>();
        repository->rows = row.rows;
        const auto grid = CombiBoostGridUseCase(repository, settings.configuration).getCombiBoostGrid();
        ASSERT_TRUE(grid.has_value());
        // Stops the case here, since front() and back() on an empty vector are undefined.
        ASSERT_FALSE(grid->levels.empty());
        EXPECT_EQ(grid->levels.front().level, 2);
        EXPECT_EQ(grid->levels.back().level, row.lastLevel);
        EXPECT_EQ(grid->levels.size(), static_cast<std::size_t>(row.lastLevel - 1)) << "one level each";
        for (const auto& [level, percentage] : row.someLevels) {
            EXPECT_EQ(grid->levels.at(static_cast<std::size_t>(level - 2)).percentage, percentage) << level;
        }
        EXPECT_EQ(grid->gridId, row.gridId);
    }
}

TEST(CombiBoostGridUseCaseTest, UnreadableGrid_IsAnEmptyOne) {
    InMemoryConfiguration settings;
    auto repository = std::make_shared<FakeCombiBoostRepository>();
    // The row is there to show that nothing of it gets through once reading fails, neither its
    // percentage's grid id nor its level.
    repository->rows = {{2, 5, "G"}};
    repository->fails = true;
    const auto grid = CombiBoostGridUseCase(repository, settings.configuration).getCombiBoostGrid();
    ASSERT_TRUE(grid.has_value());
    // No maximum is set in this test; 19 levels starting at 2 put the last one at 20.
    EXPECT_EQ(grid->levels.size(), 19u);
    EXPECT_FALSE(grid->gridId.has_value());
}

TEST(CombiBoostGridUseCaseTest, PresentationMapping_CountAndBoostTexts) {
    const auto rows = CombiBoostGridPresentationMapping::map({{2, 5.0}, {3, 12.5}, {4, std::nullopt}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].betsCount, R::string::combiBoost::combiBoostGridBetsCountValue(2));
    EXPECT_EQ(rows[0].boost, R::string::combiBoost::combiBoostGridBoostValue("5,00"));
    EXPECT_EQ(rows[1].boost, R::string::combiBoost::combiBoostGridBoostValue("12,50"));
    EXPECT_EQ(rows[2].boost, "-");
    // The counts must differ, so a text that ignored its number would fail here.
    EXPECT_NE(rows[1].betsCount, rows[0].betsCount);
}

}  // namespace
}  // namespace quorva::test
