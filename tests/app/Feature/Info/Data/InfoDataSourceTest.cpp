/*
 * Checks how a row of the info table becomes an InfoDataModel and how a repository keeps that
 * model. The data source tests insert rows through OfferFixture, then read them back, covering the
 * cents conversion, an empty or dropped table, and a manager whose path provider returns nothing.
 * The repository tests read through the same data source and change the table between calls, so a
 * stale or fresh answer tells whether the cache or the database replied. A failed read is tried
 * again, while a success is kept until clearInfoData is called.
 */
#include "app/Feature/Info/Data/InfoDataSource.h"
#include "app/Feature/Info/Data/InfoRepository.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::OfferFixture;

struct InfoCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // letters, digits or underscores.
    const char* name;
    // Run before the read; it may hold several statements, as the FurtherRowsIgnored case does.
    const char* rows;
    InfoDataModel expected;
};

class InfoDataSourceTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoDataSourceTest, GetInfo_MapsTheFirstRow) {
    OfferFixture fixture;
    fixture.exec(GetParam().rows);
    InfoDataSource source(fixture.manager());
    const auto result = source.getInfo();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InfoDataSourceTest,
    ::testing::Values(
        InfoCase{"CentsDividedBy100",
                 "INSERT INTO info VALUES (110, 10000000, 1, 110, 10000000, 20000000);",
                 {1.1, 100000, true, 1.1, 100000, 200000}},
        InfoCase{"ZeroAndNullReadZero", "INSERT INTO info VALUES (0, NULL, 0, NULL, 5, 7);",
                 {0, 0, false, 0, 0.05, 0.07}},
        InfoCase{"NonZeroFlagIsTrue", "INSERT INTO info VALUES (1, 1, 2, 1, 1, 1);",
                 {0.01, 0.01, true, 0.01, 0.01, 0.01}},
        InfoCase{"FurtherRowsIgnored",
                 "INSERT INTO info VALUES (150, 1, 1, 1, 1, 1); INSERT INTO info VALUES (999, 9, 0, 9, 9, 9);",
                 {1.5, 0.01, true, 0.01, 0.01, 0.01}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfoDataSource, GetInfo_FailsAsQuery_WhenTheTableIsEmptyOrMissing) {
    OfferFixture fixture;
    InfoDataSource source(fixture.manager());
    auto result = source.getInfo();
    ASSERT_TRUE(result.isFailure());
    // For an empty table the kind alone is compared; once the table is dropped, the whole error
    // is, including SQLite's own text.
    EXPECT_EQ(result.error().kind, DBError::Kind::query);

    fixture.exec("DROP TABLE info;");
    result = source.getInfo();
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), DBError::query("no such table: info"));
}

TEST(InfoDataSource, GetInfo_FailsAsAccess_WithoutContainer) {
    // With no path to open, the failure is access rather than query, which keeps a database that
    // can't be located apart from one that lacks the data.
    SqliteDbManager manager([]() -> std::optional<std::string> { return std::nullopt; });
    InfoDataSource source(manager);
    const auto result = source.getInfo();
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), DBError::access());
}

// Counts reads so the tests see when the cache goes back to the database.
class CountingInfoDataSource final : public InfoDataSourceProtocol {
public:
    explicit CountingInfoDataSource(SqliteDbManager& manager) : m_source(manager) {}
    platform::Result<InfoDataModel, DBError> getInfo() override {
        // Counted before the read, so failed reads count too.
        ++reads;
        return m_source.getInfo();
    }
    int reads = 0;

private:
    InfoDataSource m_source;
};

TEST(InfoRepository, InfoData_RetriesAFailedReadAndCachesTheFirstSuccess) {
    OfferFixture fixture;
    auto source = std::make_shared<CountingInfoDataSource>(fixture.manager());
    InfoRepository repository(source);

    EXPECT_EQ(repository.infoData(), std::nullopt);
    EXPECT_EQ(repository.infoData(), std::nullopt);
    // Two calls made two reads: a failure leaves nothing in the cache.
    EXPECT_EQ(source->reads, 2);

    fixture.exec("INSERT INTO info VALUES (120, 100, 1, 110, 500, 900);");
    const InfoDataModel first{1.2, 1, true, 1.1, 5, 9};
    EXPECT_EQ(repository.infoData(), first);
    fixture.exec("UPDATE info SET boost_minimum_price_cents = 130;");
    EXPECT_EQ(repository.infoData(), first);
    // The third read was the first success. The call after the UPDATE made no read, which is why
    // it still gave 1.2 and not 1.3.
    EXPECT_EQ(source->reads, 3);
}

TEST(InfoRepository, InfoData_ReadsTheNewRowAfterClearing) {
    OfferFixture fixture;
    fixture.exec("INSERT INTO info VALUES (120, 100, 1, 110, 500, 900);");
    InfoRepository repository(std::make_shared<InfoDataSource>(fixture.manager()));
    // Fills the cache first; otherwise the later read would see the new row even if clearing did
    // nothing.
    ASSERT_TRUE(repository.infoData().has_value());

    // What a new offer database looks like to the cache: another row, then a clear.
    fixture.exec("UPDATE info SET boost_minimum_price_cents = 200, boost_enabled = 0;");
    repository.clearInfoData();
    const auto info = repository.infoData();
    ASSERT_TRUE(info.has_value());
    // 200 cents read as 2.0; a cached model would still say 1.2 with the boost on.
    EXPECT_DOUBLE_EQ(info->boostMinimumPrice, 2.0);
    EXPECT_FALSE(info->isBoostEnabled);
}

}  // namespace
}  // namespace quorva
