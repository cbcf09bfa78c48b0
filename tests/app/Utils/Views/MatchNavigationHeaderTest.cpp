/*
 * Checks the two lines of a match header, the event's name and the competition, inside a real
 * navigation bar. For a given case a window, a navigation stack and a pushed screen are built,
 * with the header as title view and a star button on the right. Once animations are at rest, label
 * geometry is compared in window coordinates and the painted window is searched for text pixels.
 * The helpers onWindow() and inkIn() supply the shared coordinates and the extent of the painted
 * text.
 */
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Views/MatchNavigationHeader.h"

#include "tests/Support/ShortAnimations.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Widgets with different parents can only be compared in a common coordinate system, here that of
// their top-level window.
QRect onWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The header as the match screens show it: the title of a screen pushed on a stack, between the
// back button and a star.
TEST(MatchNavigationHeader, TheEventsNameShowsOnOneLineClearOfTheBarsItems_CutWhenLonger) {
    testsupport::ensureApplication();
    ZNTDesignSystem::testing::ensureFonts();
    setCurrentAppearance(Appearance::light);
    // Has to live as long as the test body, since the windows below are laid out while it is in
    // force.
    const testsupport::ShortAnimations animations;
    struct Case {
        const char* name;
        bool cut;
    };
    for (const Case& c : {Case{"Lyon - Marseille", false}, Case{"Tottenham - Manchester United", false},
                          Case{"Borussia Mönchengladbach - Manchester United", true}}) {
        SCOPED_TRACE(c.name);
        platform::ui::Window window;
        window.resize(390, 844);
        // The stack needs a root screen below the pushed one, otherwise there would be no screen
        // to go back to and no back button to keep clear of.
        auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
        window.setRootViewController(stack);
        auto screen = std::make_shared<platform::ui::ViewController>();
        auto* header = new MatchNavigationHeader;
        header->configure(c.name, "Premier League", "gb");
        screen->navigationItem().setTitleView(header);
        auto* star = new QToolButton;
        star->setObjectName(QStringLiteral("star"));
        star->setFixedSize(32, 32);
        screen->navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(star));
        stack->pushViewController(screen, false);
        window.makeKeyAndVisible();
        // Geometry read before the bar has settled could belong to an intermediate layout, so the
        // test stops here if animations do not finish.
        ASSERT_TRUE(testsupport::animationsAtRest());

        auto* title = header->marketTitle();
        const QFontMetrics metrics(title->font());
        // The name is shortened in the label's text itself, so this string is what is painted; the
        // accessible name still holds the full one.
        const QString shown = title->text().value_or(QString());
        EXPECT_EQ(title->accessibleName(), c.name) << "read out whole";
        // U+2026 is the single ellipsis character, not three dots. It must be present in the long
        // case and absent in the others.
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << shown.toStdString();
        if (!c.cut) EXPECT_EQ(shown, c.name);
        const int textWidth = metrics.horizontalAdvance(shown);
        EXPECT_LE(textWidth, title->width()) << "one line holds it";
        // A label of two lines would be at least twice the line spacing high.
        EXPECT_LT(title->height(), 2 * metrics.lineSpacing()) << "one line high";
        EXPECT_FALSE(onWindow(title).intersects(onWindow(header->competTitle()))) << "above the competition's line";
        // The label can be wider than its text, so the overlap checks use a box of the text's own
        // width around the label's centre. With a centre at x = 195 and a width of 100 it starts
        // at 145 and its last column is 244.
        const QRect text(onWindow(title).center().x() - textWidth / 2, onWindow(title).top(), textWidth, title->height());
        EXPECT_FALSE(text.intersects(onWindow(stack->navigationBar()->backButton()))) << "clear of the back button";
        EXPECT_FALSE(text.intersects(onWindow(star))) << "clear of the star";
        // Geometry alone would not reveal text that is covered or not painted, so the same box is
        // cut from the window's picture and searched for the title colour.
        const QImage painted = test::onScreen(window);
        const QColor white = ResourceLookup::fontAndColor(ZNTTextStyle::m_16_semibold_white).second.value_or(Qt::white);
        EXPECT_TRUE(test::shows(painted.copy(text), white)) << "the name painted";
        // HasFailure() covers the test so far, so after one failing case the later ones save their
        // pictures too.
        if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/match-header-%1.png").arg(textWidth));
    }
}

// The rows of `area` holding ink (pixels away from the bar's colour at its corner), and the
// columns where the ink starts and ends.
struct Ink {
    // A value of -1 stands for no ink found; columns and rows count from the corner of the
    // examined area, not from the window.
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    // Counts inked rows only, which exposes gaps. Ink on rows 3, 4, 5 and 9 gives rows = 4, while
    // bottom - top + 1 is 7.
    int rows = 0;
};
Ink inkIn(const QImage& area) {
    // The top-left pixel is taken as the bar's colour, so the area must be non-empty and must not
    // start on ink.
    const QColor bar = area.pixelColor(0, 0);
    const auto away = [&](const QColor& c) {
        // Sums the differences of the three channels: 20 in each makes 60 and still counts as bar,
        // one more makes it ink. Faint antialiased edges are thus left out.
        return std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) + std::abs(c.blue() - bar.blue()) > 60;
    };
    Ink ink;
    for (int y = 0; y < area.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < area.width(); ++x) {
            if (!away(area.pixelColor(x, y))) continue;
            inked = true;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = std::max(ink.right, x);
        }
        if (!inked) continue;
        // Rows are visited from top to bottom, so the first inked one fixes top and the last one
        // to be written remains as bottom.
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ++ink.rows;
    }
    return ink;
}

// The competition's line under the name: one line of ink, centred under the event's name, cut
// with an ellipsis inside the header when it is longer than the header; with or without a flag.
TEST(MatchNavigationHeader, TheCompetitionsLineIsOneLineCentredAndCutWithinTheHeader) {
    testsupport::ensureApplication();
    ZNTDesignSystem::testing::ensureFonts();
    setCurrentAppearance(Appearance::light);
    const testsupport::ShortAnimations animations;
    struct Case {
        const char* competition;
        const char* flag;
        bool cut;
    };
    // The second case passes an empty flag, so centring is checked with and without one; the third
    // is too long for the header.
    for (const Case& c : {Case{"EHF Ligue des Champions", "eu", false}, Case{"Tournoi des Six Nations", "", false},
                          Case{"Championnat d'Europe des nations de handball masculin, tour principal", "fr", true}}) {
        SCOPED_TRACE(c.competition);
        platform::ui::Window window;
        window.resize(390, 844);
        auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
        window.setRootViewController(stack);
        auto screen = std::make_shared<platform::ui::ViewController>();
        auto* header = new MatchNavigationHeader;
        header->configure("Montpellier - Kiel", c.competition, c.flag);
        screen->navigationItem().setTitleView(header);
        auto* star = new QToolButton;
        star->setFixedSize(32, 32);
        screen->navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(star));
        stack->pushViewController(screen, false);
        window.makeKeyAndVisible();
        ASSERT_TRUE(testsupport::animationsAtRest());

        auto* compet = header->competTitle();
        const QFontMetrics metrics(compet->font());
        EXPECT_LT(compet->height(), 2 * metrics.lineSpacing()) << "one line high";
        // Unlike the event's name, the competition's text stays complete in the label even when
        // its painted line is cut.
        EXPECT_EQ(compet->text().value_or(QString()), c.competition) << "the whole name kept";
        const QRect band = onWindow(compet);
        EXPECT_TRUE(onWindow(header).contains(band)) << "inside the header";

        // The painted line, across the header's whole width, from the bottom of the event's name.
        const QImage painted = test::onScreen(window);
        const QRect headerOnWindow = onWindow(header);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the name
        // ending at row 20 and the header at row 43, the strip covers rows 21 to 43, 23 in all.
        const QRect line(headerOnWindow.left(), onWindow(header->marketTitle()).bottom() + 1, headerOnWindow.width(),
                         headerOnWindow.bottom() - onWindow(header->marketTitle()).bottom());
        const QImage area = painted.copy(line);
        const Ink ink = inkIn(area);
        // With no ink the edges are -1 and the centre computed below would be meaningless.
        ASSERT_GT(ink.rows, 0) << "the competition painted";
        EXPECT_EQ(ink.bottom - ink.top + 1, ink.rows) << "one band of ink: no second line";
        EXPECT_LE(ink.rows, metrics.height()) << "no taller than a line";
        // Ink columns are relative to the strip, so its left edge is added back: a strip at 60
        // with ink from 40 to 230 has its centre at 60 + 135 = 195. A flag counts as ink too, so
        // flag and text are centred as a group.
        const int inkCentre = line.left() + (ink.left + ink.right) / 2;
        EXPECT_NEAR(inkCentre, onWindow(header->marketTitle()).center().x(), 3) << "centred under the name";
        if (c.cut) EXPECT_LE(compet->geometry().right(), header->width()) << "the cut line stays inside the header";
        if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/match-header-compet-%1.png").arg(c.cut));
    }
}

}  // namespace
}  // namespace quorva
