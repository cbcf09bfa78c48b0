/*
 * Exercises a reused sport filter chip through configure(): the selection state it shows, the
 * opacity of its rings, its colours and its object names. A model built by sport() goes in, and
 * the outcome is read back from the cell's getters and child widgets. What the cell held before
 * matters: a change of sport sets the rings at once, while a new selection state for the same
 * sport fades them, so the order of the configure() calls is part of these tests.
 */
#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The icon name is built from the id, so sport("Tennis", 600, false) asks for "Sport/ico_600_128";
// the title also fills the last field.
SportFilterUIModel sport(const char* title, std::int64_t sportId, bool selected) {
    return {SportFilterUIModel::Sport{sportId}, title, "Sport/ico_" + std::to_string(sportId) + "_128", selected, title};
}

QColor named(const ColorResource& resource) { return *ResourceLookup::color(resource); }

// WithApplication is the first base, so it is constructed before the members and before a test
// body creates a widget.
class SportFilterCollectionViewCellTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    testsupport::ShortAnimations animations;
};

TEST_F(SportFilterCollectionViewCellTest, Configure_RingsAndTitleColourFollowTheSelection) {
    switchAppearance(Appearance::light);
    SportFilterCollectionViewCell cell;
    cell.configure(sport("Football", 100, true));
    EXPECT_TRUE(cell.isSelected());
    EXPECT_EQ(cell.ringOpacity(), 1.0) << "a first fill does not fade";
    EXPECT_EQ(cell.titleLabel()->text(), QString("Football"));
    EXPECT_EQ(cell.titleLabel()->objectName(), "vod.evidavozide.openbets.sportsfilter.label_Football");
    EXPECT_EQ(cell.iconImageView()->objectName(), "vod.evidavozide.openbets.sportsfilter.icon_Football");
    EXPECT_FALSE(cell.iconImageView()->pixmap().isNull());
    EXPECT_EQ(cell.titleLabel()->palette().color(QPalette::WindowText), named(R::color::content_Primary_ZNT()));

    // Another sport in the reused chip: the rings switch at once.
    cell.configure(sport("Tennis", 600, false));
    EXPECT_EQ(cell.ringOpacity(), 0.0);
    EXPECT_EQ(cell.titleLabel()->palette().color(QPalette::WindowText), named(R::color::background_Disabled()));
}

TEST_F(SportFilterCollectionViewCellTest, SelectingTheSameChipFadesItsRingsIn_AndOutAgain) {
    SportFilterCollectionViewCell cell;
    cell.configure(sport("Tennis", 600, false));
    cell.configure(sport("Tennis", 600, true));
    // No events have been processed since configure(), so this reads the opacity the fade starts
    // with.
    EXPECT_EQ(cell.ringOpacity(), 0.0) << "the fade starts from hidden";
    // Waits for full opacity, because the fade-out below must begin at 1.0 and not at a value half
    // way.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return cell.ringOpacity() == 1.0; }));
    cell.configure(sport("Tennis", 600, false));
    EXPECT_EQ(cell.ringOpacity(), 1.0) << "the fade starts from shown";
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return cell.ringOpacity() == 0.0; }));
}

TEST_F(SportFilterCollectionViewCellTest, TheRingsFollowTheAppearance) {
    SportFilterCollectionViewCell cell;
    cell.configure(sport("Rugby", 1200, true));
    // Light comes last, so the shared appearance is not left dark for a later test.
    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        switchAppearance(appearance);
        EXPECT_EQ(cell.outerBorderColor(), *ResourceLookup::color(R::color::content_Primary_ZNT(), appearance));
        EXPECT_EQ(cell.innerBorderColor(), *ResourceLookup::color(R::color::background_Primary(), appearance));
    }
}

}  // namespace
}  // namespace quorva
