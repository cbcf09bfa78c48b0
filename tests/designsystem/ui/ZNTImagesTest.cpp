#include "designsystem/ZNTImages.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <gtest/gtest.h>

namespace ZNTDesignSystem {
namespace {

class ZNTImagesTest : public ::testing::Test {
protected:
    ZNTImagesTest() { testing::ensureApplication(); }
};

TEST_F(ZNTImagesTest, SportIcons_FallBackToTheAllSportsPictogram) {
    const auto all = ZNTImages::allSportsIcon();
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), QSize(128, 128));
    // 0 and 1 always give the all-sports pictogram, an id without artwork too.
    for (long long id : {0LL, 1LL, 999LL}) {
        SCOPED_TRACE(id);
        const auto icon = ZNTImages::sportIcon(id);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(*icon, *all);
    }
    EXPECT_EQ(ZNTImages::sportIconName(2100), "Sport/ico_2100_128");
    const auto hockey = ZNTImages::sportIcon(2100);
    ASSERT_TRUE(hockey.has_value());
    EXPECT_NE(*hockey, *all);
}

TEST_F(ZNTImagesTest, FlagsByCodeUnchanged) {
    const auto france = ZNTImages::flagIcon("france");
    ASSERT_TRUE(france.has_value());
    EXPECT_EQ(france->size(), QSize(32, 24));
    EXPECT_EQ(ZNTImages::flagIcon("zz"), std::nullopt);
    EXPECT_EQ(ZNTImages::flagIcon("France"), std::nullopt);
    EXPECT_EQ(ZNTImages::flagIcon("../Sport/ico_100_128"), std::nullopt);
}

}  // namespace
}  // namespace ZNTDesignSystem
