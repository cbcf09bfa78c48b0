/*
 * Checks how a scroll view's offset moves a collapsible header of height 56. A test sets the
 * offset on a fake scroll view and hands that view to the helper, which moves the constraint's
 * constant between 0 (shown) and -56 (hidden) and sets the view's top inset to match. The helper
 * remembers the previous offset, so each expected value depends on the scrolls made before it.
 */
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

struct FakeScrollView final : CollapsibleScrollView {
    double offset = 0;
    double content = 2000;
    double bounds = 600;
    double bottomInset = 0;
    double topInset = 56;
    double contentOffsetY() const override { return offset; }
    double contentHeight() const override { return content; }
    double boundsHeight() const override { return bounds; }
    double bottomContentInset() const override { return bottomInset; }
    void setTopContentInset(double inset) override { topInset = inset; }
};

class CollapsibleHeaderHelperTest : public ::testing::Test {
protected:
    // Declared before the helper, whose initialiser uses it, and shared with it so that a test can
    // read what the helper wrote.
    std::shared_ptr<ValueLayoutConstraint> constraint = std::make_shared<ValueLayoutConstraint>(0);
    CollapsibleHeaderHelper helper{56, constraint};
    FakeScrollView scroll;

    void scrollTo(double y) {
        scroll.offset = y;
        helper.scrollViewDidScroll(scroll);
    }
};

TEST_F(CollapsibleHeaderHelperTest, FollowsTheFingerBothWays_ClampedBetweenShownAndHidden) {
    scrollTo(10);
    EXPECT_EQ(constraint->constant(), -10);
    // The inset is what remains of the header: 56 - 10 = 46.
    EXPECT_EQ(scroll.topInset, 46);
    scrollTo(500);
    EXPECT_EQ(constraint->constant(), -56);
    EXPECT_EQ(scroll.topInset, 0);
    // Up by 5 in the middle of the list brings the header back by 5.
    scrollTo(495);
    EXPECT_EQ(constraint->constant(), -51);
    EXPECT_EQ(scroll.topInset, 5);
    scrollTo(100);
    // Going up by 395 would give -51 + 395, so the constant stops at 0.
    EXPECT_EQ(constraint->constant(), 0);
}

TEST_F(CollapsibleHeaderHelperTest, ShortContentAndRubberBandZones_AreIgnoredWithoutRecordingTheOffset) {
    // Content of 300 fits within the bounds of 600.
    scroll.content = 300;
    scrollTo(40);
    EXPECT_EQ(constraint->constant(), 0);
    EXPECT_EQ(helper.previousOffset(), 0);

    scroll.content = 2000;
    scrollTo(-80);  // beyond the top
    scrollTo(1500);  // beyond the bottom (maxY = 1400)
    EXPECT_EQ(constraint->constant(), 0);
    EXPECT_EQ(helper.previousOffset(), 0);
}

TEST_F(CollapsibleHeaderHelperTest, PausedRecordsTheOffset_SoResumingDoesNotJump_AndHiddenIgnoresAll) {
    helper.isHeaderCollapsePaused = true;
    scrollTo(300);
    EXPECT_EQ(constraint->constant(), 0);
    EXPECT_EQ(helper.previousOffset(), 300);
    helper.isHeaderCollapsePaused = false;
    scrollTo(304);
    // Only the step since the recorded offset counts: 304 - 300 = 4.
    EXPECT_EQ(constraint->constant(), -4);

    helper.isHeaderHidden = true;
    scrollTo(900);
    EXPECT_EQ(constraint->constant(), -4);
    EXPECT_EQ(helper.previousOffset(), 304);
}

}  // namespace
}  // namespace quorva
