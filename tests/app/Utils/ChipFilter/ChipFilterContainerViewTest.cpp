/*
 * Runs the real chip bar with its view model and checks what ends up on screen: which chips are
 * selected after a tap, where the bar scrolls, its background colours and its height when empty.
 * Control goes both ways: a click on a chip view reaches the model's callback, and a change in the
 * model redraws or scrolls the bar. The fixture turns animations off, so scroll positions can be
 * read straight after a call.
 */
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The count may be at most ten, the length of the table, since the loop does not check it.
std::vector<ChipFilterUIModel> sports(const std::string& selectedId, int count = 3) {
    static const std::pair<const char*, const char*> all[] = {
        {"Tous", "all"},     {"Football", "100"},   {"Tennis", "600"},       {"Basketball", "1100"}, {"Rugby", "1200"},
        {"Handball", "1900"}, {"Volley-ball", "2100"}, {"Hockey sur glace", "2200"}, {"Boxe", "2400"}, {"Golf", "2500"}};
    std::vector<ChipFilterUIModel> chips;
    for (int i = 0; i < count; ++i) {
        chips.push_back({all[i].first, all[i].second,
                         all[i].second == selectedId ? ChipFilterStyle::selected : ChipFilterStyle::plain});
    }
    return chips;
}

class ChipFilterContainerViewTest : public ::testing::Test {
protected:
    ChipFilterContainerViewTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
    }

    // The chip a person sees with this text, found by its identifier as the accessibility tree shows it.
    static ChipFilterView* chip(const QWidget& bar, const QString& label) {
        // The chips share one identifier, so the label tells them apart. Hidden views are passed
        // over, which means the bar must be shown before this finds anything.
        for (auto* view : bar.findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label")) {
            if (view->isVisible() && view->accessibleName() == label) return view;
        }
        return nullptr;
    }

    // Returns the ids in bar order and as a list, so two chips selected at once would be seen.
    static std::vector<std::string> selectedIds(const ChipFilterContainerView& bar) {
        std::vector<std::string> ids;
        for (const ChipFilterView* view : bar.chipViews()) {
            if (view->filter().style == ChipFilterStyle::selected) ids.push_back(view->filter().id);
        }
        return ids;
    }
};

TEST_F(ChipFilterContainerViewTest, Walk_TapOnAChip_ReachesTheScreen_WhichSelectsIt) {
    // The screen answers a tap by selecting the tapped chip, inside the tap itself, so the
    // tapped chip is replaced while its own event is still being handled.
    std::vector<std::string> taps;
    // A plain pointer filled in once the model exists. The callback lives inside the model, so
    // owning the model from there would keep it alive for good.
    ChipFilterContainerViewModel* screenModel = nullptr;
    auto model = std::make_shared<ChipFilterContainerViewModel>(sports("all"), std::nullopt, [&](const ChipFilterUIModel& tapped) {
        taps.push_back(tapped.id);
        screenModel->setChipFilters(sports(tapped.id));
    });
    screenModel = model.get();
    ChipFilterContainerView bar(model);
    bar.resize(390, bar.sizeHint().height());
    bar.show();
    EXPECT_EQ(bar.objectName(), "vod.evidavozide.chipFilter.collection");
    EXPECT_EQ(selectedIds(bar), (std::vector<std::string>{"all"}));

    ChipFilterView* tennis = chip(bar, "Tennis");
    ASSERT_NE(tennis, nullptr);
    QTest::mouseClick(tennis, Qt::LeftButton);
    // Carries out the deletions put off during the tap. The old tennis pointer may be dangling
    // from here on, which is why the chip is looked up again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(taps, (std::vector<std::string>{"600"}));
    EXPECT_EQ(selectedIds(bar), (std::vector<std::string>{"600"}));
    ASSERT_NE(chip(bar, "Tennis"), nullptr);
    // Selection must also be told to accessibility, not just drawn.
    EXPECT_EQ(chip(bar, "Tennis")->accessibilityValue().toStdString(), R::string::common::selected());

    QTest::mouseClick(chip(bar, "Football"), Qt::LeftButton);
    EXPECT_EQ(taps, (std::vector<std::string>{"600", "100"}));
    // The chips were replaced, not added to: still three after two taps.
    EXPECT_EQ(bar.chipViews().size(), 3u);
}

TEST_F(ChipFilterContainerViewTest, ChipToScroll_ComesToTheMiddleOfTheBar_UnknownChipLeavesItStill) {
    const auto chips = sports("all", 10);
    auto model = std::make_shared<ChipFilterContainerViewModel>(chips);
    ChipFilterContainerView bar(model);
    bar.resize(240, bar.sizeHint().height());
    bar.show();
    QScrollBar* scroll = bar.horizontalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "ten chips must not fit in 240 points";
    EXPECT_EQ(scroll->value(), 0);

    model->setChipFilterToScroll(chips[5]);
    EXPECT_EQ(model->chipFilterToScroll(), std::nullopt);
    const QRect handball = bar.chipViews()[5]->geometry();
    // The scroll value is the left edge of what is visible, so half the viewport is taken off the
    // chip's centre. In a viewport 240 wide, a chip centred at 500 needs the value 380.
    EXPECT_EQ(scroll->value(), handball.center().x() - bar.viewport()->width() / 2);

    model->setChipFilterToScroll(chips[9]);  // the last chip cannot reach the middle: the bar stops at its end
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // Its id is not among the ten, so the bar must stay where the previous call left it.
    model->setChipFilterToScroll(ChipFilterUIModel{"Pétanque", "9999", ChipFilterStyle::plain});
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // Naming the same chip again scrolls again, also after the player moved the bar.
    const int centred = handball.center().x() - bar.viewport()->width() / 2;
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        const int before = scroll->value();
        // A positive horizontal angle moves the content right, so the scroll value falls. The
        // first turn starts from the end of the bar, the second from the centred chip.
        QWheelEvent swipe(QPointF(20, 10), bar.mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(2400, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, where a scroll area receives its wheel events.
        QCoreApplication::sendEvent(bar.viewport(), &swipe);
        EXPECT_LT(scroll->value(), before) << "the swipe moved the bar";
        model->setChipFilterToScroll(chips[5]);
        EXPECT_EQ(scroll->value(), centred);
    }
}

TEST_F(ChipFilterContainerViewTest, BarBackgroundFollowsTheAppearance) {
    auto model = std::make_shared<ChipFilterContainerViewModel>(sports("all"));
    ChipFilterContainerView bar(model);
    // Dark comes first because the fixture starts in light, so each pass is a real change for a
    // bar that already exists.
    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        switchAppearance(appearance);
        EXPECT_EQ(bar.palette().color(QPalette::Window), *ResourceLookup::color(R::color::background_Primary(), appearance));
        EXPECT_EQ(bar.viewport()->palette().color(QPalette::Window),
                  *ResourceLookup::color(R::color::background_Primary(), appearance));
    }
}

TEST_F(ChipFilterContainerViewTest, EmptyBar_KeepsItsPaddingHeight_AndDetachesWhenGone) {
    auto model = std::make_shared<ChipFilterContainerViewModel>();
    {
        ChipFilterContainerView bar(model);
        EXPECT_TRUE(bar.chipViews().empty());
        // With no chips, only the padding above and below is left.
        EXPECT_EQ(bar.sizeHint().height(), 2 * ChipFilterContainerView::kPadding);
    }
    // The model outlives the bar, so a bar that did not detach would be called here after its
    // destruction.
    model->setChipFilters(sports("all"));  // no bar left to draw them: nothing to reach
    EXPECT_EQ(model->chipFilters().size(), 3u);
}

}  // namespace
}  // namespace quorva
