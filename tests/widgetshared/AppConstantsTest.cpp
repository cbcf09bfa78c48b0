/*
 * Checks that the small-screen limit includes 568 itself, and that the answer kept for the running
 * process does not follow a later change of height.
 */
#include "widgetshared/AppConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZNTWidgetCommon::AppConstants {
namespace {

TEST(AppConstants, IsSmallScreenHeight_IncludesExactly568Points) {
    const struct {
        double height;
        bool small;
    } cases[] = {{320.0, true}, {567.5, true}, {568.0, true}, {568.5, false}, {569.0, false}, {1080.0, false},
                 {std::nan(""), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(isSmallScreenHeight(c.height), c.small);
    }
}

TEST(AppConstants, IsSmallScreen_IsComputedOnceAndKept) {
    const bool first = isSmallScreen();
    // Sets a height of the opposite class, 1080 after a small first answer and 320 otherwise, so a
    // recomputed result would differ.
    setScreenHeight(first ? 1080.0 : 320.0);
    EXPECT_EQ(isSmallScreen(), first);
}

}  // namespace
}  // namespace ZNTWidgetCommon::AppConstants
