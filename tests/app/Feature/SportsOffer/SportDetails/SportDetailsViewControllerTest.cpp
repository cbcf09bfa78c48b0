// The sport page's top in both appearances: the chip bar takes the width the filter button
// leaves and brings every chip into view with the wheel, the whole bar is painted in the page's
// colour, the favourites shortcut sits in the navigation bar and the list starts right under
// the chips.
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CounterIconView.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The mapping turns these eleven types into ten type chips plus a "Plus" chip, so the chip count
// equals this list's size. Check that equality again when the length changes, and keep the labels
// long enough in total to overflow the bar.
const std::vector<MarketTypeDomainModel> kMarketTypes{
    {1, "1N2"}, {2, "Les deux équipes marquent"}, {3, "Plus/Moins de buts"}, {4, "Double chance"}, {5, "Score exact"},
    {6, "Mi-temps"}, {7, "Handicap"}, {8, "Buteur"}, {9, "Corners"}, {10, "Cartons"}, {11, "Tirs"}};

class SportDetailsViewControllerTest : public ::testing::TestWithParam<Appearance> {
protected:
    // The members exist before this body runs, so the screen object is built under the earlier
    // appearance and the wanted one is set before the window becomes visible. Animations go off
    // first so that geometry is not read halfway through a transition.
    SportDetailsViewControllerTest() {
        platform::ui::Animations::setEnabled(false);
        setCurrentAppearance(GetParam());
        m_window.resize(390, 844);
        m_window.setRootViewController(m_navigation);
        m_window.makeKeyAndVisible();
        m_screen->updateFilters(ChipFilterUIMapping::filters(kMarketTypes), ChipFilterUIMapping::map(kMarketTypes, std::nullopt),
                                std::nullopt);
        settle();
    }
    // The appearance is shared by the whole process, so a dark run has to put light back or later
    // tests would start in dark.
    ~SportDetailsViewControllerTest() override { setCurrentAppearance(Appearance::light); }

    // Posted events are delivered first because Qt defers layout requests to them. The forced
    // layout then leaves final geometry for the checks that follow.
    void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        m_navigation->layoutIfNeeded();
    }
    ChipFilterContainerView* chips() const { return m_screen->filterBar()->chipBar(); }
    // The search goes by object name through all descendants and gives null when none matches,
    // hence the assertion in the first test.
    QToolButton* filterButton() const {
        return m_screen->filterBar()->findChild<QToolButton*>(MarketTypeFilterBar::kFilterButtonName);
    }
    // The chip's rectangle is moved into viewport coordinates and must lie inside completely. In a
    // viewport 300 wide, a 60 wide chip at x 280 reaches 339 and counts as not shown.
    bool fullyShown(const QWidget* chip) const {
        const QRect inViewport(chip->mapTo(chips()->viewport(), QPoint(0, 0)), chip->size());
        return chips()->viewport()->rect().contains(inViewport);
    }
    // An angle delta of -120 is one standard wheel notch downwards. The event is vertical although
    // the chips run sideways, and it goes to the viewport, where Qt scroll areas receive wheel
    // input.
    void wheelDown() {
        QWidget* viewport = chips()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        settle();
    }

    // Declared first so that the fonts are loaded before the members below create views that
    // measure text; members are initialised in declaration order.
    const bool m_fontsReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    platform::ui::Window m_window;
    std::shared_ptr<SportDetailsViewController> m_screen = std::make_shared<SportDetailsViewController>(
        SportDetailsType{SportUIModel{100, "Football", std::nullopt, std::nullopt}});
    // Must stay below m_screen, which its constructor receives.
    std::shared_ptr<ZNTNavigationController> m_navigation = std::make_shared<ZNTNavigationController>(m_screen);
};

TEST_P(SportDetailsViewControllerTest, ChipBarTakesTheWidthLeftOfTheButton_AndTheWheelBringsEveryChipIntoView) {
    ASSERT_NE(chips(), nullptr);
    ASSERT_NE(filterButton(), nullptr);
    // QRect::right() is left + width - 1, so touching neighbours differ by 1: chips covering 0 to
    // 329 and a button starting at 330 pass, and one pixel of gap gives 2.
    EXPECT_LE(filterButton()->geometry().left() - chips()->geometry().right(), 1);
    EXPECT_GT(chips()->width(), m_screen->filterBar()->width() * 3 / 4);

    const auto& views = chips()->chipViews();
    // Ten types and "Plus".
    ASSERT_EQ(views.size(), kMarketTypes.size());
    EXPECT_TRUE(fullyShown(views.front()));
    // Without this check the wheel loop below could pass without a single scroll.
    EXPECT_FALSE(fullyShown(views.back())) << "the sample holds more chips than the bar's width";
    for (const ChipFilterView* chip : views) {
        SCOPED_TRACE(chip->filter().label);
        // The limit of 40 notches ends the loop when scrolling has no effect. The position carries
        // over from chip to chip, which works because the chips are visited in order and the wheel
        // turns one way.
        for (int notch = 0; notch < 40 && !fullyShown(chip); ++notch) wheelDown();
        EXPECT_TRUE(fullyShown(chip));
    }
}

TEST_P(SportDetailsViewControllerTest, TheWholeBarIsPaintedInThePageColour) {
    const QColor page = *ResourceLookup::color(R::color::background_Primary());
    const QImage shown = m_window.grab().toImage();
    // Both rectangles are mapped to the window because the grabbed image covers the whole window,
    // not just the bar.
    const QRect bar(m_screen->filterBar()->mapTo(&m_window, QPoint(0, 0)), m_screen->filterBar()->size());
    const QRect button(filterButton()->mapTo(&m_window, QPoint(0, 0)), filterButton()->size());
    // Beside the button, above it, and between the last chip in view and the button.
    for (const QPoint& at : {QPoint(bar.right() - 1, bar.top() + 1), QPoint(button.center().x(), bar.top() + 1),
                             QPoint(button.left() - 1, bar.bottom() - 1)}) {
        SCOPED_TRACE(QString("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        // name() gives the colour as #rrggbb, so alpha takes no part in the comparison.
        EXPECT_EQ(shown.pixelColor(at).name(), page.name());
    }
}

TEST_P(SportDetailsViewControllerTest, FavouritesShortcutSitsInTheNavigationBar_AndTheListStartsUnderTheChips) {
    CounterIconView* icon = m_screen->counterIconView();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    // Being visible yet outside the screen's own view shows that the icon is hosted elsewhere, in
    // the navigation bar.
    EXPECT_FALSE(m_screen->view()->isAncestorOf(icon));
    // The search stops at direct children, so labels inside the rows are not examined.
    for (const QWidget* shown : m_screen->listView()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(shown->isVisible()) << shown->objectName().toStdString();
    }
    // The chips lie over the top of the list; its rows start below them.
    EXPECT_EQ(m_screen->filterBar()->geometry().top(), m_screen->listView()->tableView()->geometry().top());
    // The table begins at the same height as the bar and its inset pushes the rows down: with a
    // bar 48 high, the first row starts at 48.
    EXPECT_EQ(m_screen->listView()->tableView()->contentInset().top, m_screen->filterBar()->height());
    EXPECT_EQ(m_screen->listView()->tableView()->geometry().top(), 0);
}

// The name function makes the test names end in "light" or "dark" instead of an index.
INSTANTIATE_TEST_SUITE_P(Appearances, SportDetailsViewControllerTest,
                         ::testing::Values(Appearance::light, Appearance::dark),
                         [](const auto& info) { return info.param == Appearance::dark ? "dark" : "light"; });

}  // namespace
}  // namespace quorva::test
