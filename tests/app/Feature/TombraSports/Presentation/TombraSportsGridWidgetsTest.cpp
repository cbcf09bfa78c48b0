/*
 * Checks the widgets of the grid screens on real, laid-out Qt widgets: match rows, outcome
 * buttons, calendar, line pages, lists, headers and the play grid. A typical test fills a widget
 * from a UI model, shows it, lets the event loop lay it out, then reads geometry, text or painted
 * pixels, or sends a click and watches the callback. Layout and animations finish on later turns
 * of the loop, so geometry is read after events are processed or polled until it settles. The
 * current appearance is shared by the whole process, so tests that switch it set it back to light.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportGridEventStatus.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarMonthView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridActionButton.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsLabelRightView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPercentagesTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/ColumnOutcome.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsQuickPickWeightViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorCollectionViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTableHeaderView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterView.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsTableHeaderView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "tests/Support/Fakes/FakeTombraSportsPlayGridUseCase.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorva::test {
namespace {

// Qt needs an application object before the first widget is constructed, which is why the tests
// here go through this fixture and not through plain TEST.
class TombraSportsGridWidgetsTest : public ::testing::Test, public testsupport::WithApplication {};

// Builds a match row with the first outcomes of 1, N, 2, where "N" starts selected so that taps
// can be checked against both previous states. The count must not exceed 3, the number of labels.
TombraSportsEventUIModel eventRow(std::size_t outcomes) {
    TombraSportsEventUIModel row;
    row.eventId = 12;
    row.betId = "line";
    row.gridType = "tombrafoot7";
    const char* labels[] = {"1", "N", "2"};
    for (std::size_t i = 0; i < outcomes; ++i) {
        row.outcomes.push_back({"line_12_" + std::string(labels[i]), static_cast<std::int64_t>(i + 1), labels[i], i == 1, true,
                                TombraOutcomeUIModel::TombraOutcomeStyle::normal, std::nullopt});
    }
    row.rightElement = RightElementUIModel::stats();
    return row;
}

TEST_F(TombraSportsGridWidgetsTest, EventRow_ShowsTheOutcomesItHasAndReportsTapsWithThePreviousState) {
    // A match may offer fewer than three outcomes, or none. The buttons beyond the count must be
    // hidden, and only the visible ones are clicked.
    for (std::size_t count : {0u, 2u, 3u}) {
        SCOPED_TRACE(count);
        TombraSportsGridDefaultTableViewCell cell;
        cell.resize(390, 35);
        cell.configure(eventRow(count));
        cell.show();
        std::vector<std::pair<std::string, bool>> taps;
        // The last argument is the state before the tap, so "N", selected in the model, reports
        // true and the other two report false.
        cell.setOnOutcome([&](std::int64_t eventId, const std::optional<std::string>& betId, const std::string& label, bool was) {
            EXPECT_EQ(eventId, 12);
            EXPECT_EQ(betId, "line");
            taps.emplace_back(label, was);
        });
        for (std::size_t i = 0; i < 3; ++i) {
            auto* button = cell.outcomeButton(i);
            EXPECT_EQ(button->isVisible(), i < count);
            if (i < count) QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        // The full list for three outcomes is cut to the count: two outcomes leave "1" and "N",
        // none leaves an empty list.
        std::vector<std::pair<std::string, bool>> expected{{"1", false}, {"N", true}, {"2", false}};
        expected.resize(count);
        EXPECT_EQ(taps, expected);
        // The button waits for the redrawn row to change.
        if (count > 0) {
            EXPECT_FALSE(cell.outcomeButton(0)->isChecked());
        }
    }
}

// Whatever stands at the right of a row (statistics, a text, the live mark or nothing), the
// outcomes stay in one column and the tag keeps clear of the window's edge on its slanted shape.
TEST_F(TombraSportsGridWidgetsTest, EventRow_TheOutcomesStayInOneColumnAndTheTagKeepsClearOfTheEdge) {
    using TombraSportsGridColors::color;
    struct Case {
        const char* name;
        std::optional<RightElementUIModel> element;
        // Empty when no tag is expected, which is the case for both the statistics button and an
        // empty right side.
        std::optional<ColorResource> tagFill;
    };
    const Case cases[] = {
        {"statistics", RightElementUIModel::stats(), std::nullopt},
        {"a text", RightElementUIModel::rightLabel("Annulée"), R::color::background_Ternary()},
        {"live", RightElementUIModel::live(), R::color::content_Ternary()},
        {"nothing", std::nullopt, std::nullopt},
    };
    // Taken from the first case and compared in the later ones, so the outcomes are held to one
    // position across all kinds of right element.
    std::optional<int> column;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(390, 35);
        auto* cell = new TombraSportsGridDefaultTableViewCell(&window);
        cell->resize(390, 35);
        auto row = eventRow(3);
        row.rightElement = c.element;
        // A long name on one side does not push the outcomes aside.
        row.opponentDetails.opponentOne.name = "Olympique Gymnaste Club de Nice Côte d'Azur";
        row.opponentDetails.opponentTwo.name = "Lens";
        cell->configure(row);
        window.show();
        // Geometry is only meaningful once the loop has delivered the show and layout events; read
        // before this, the position could be that of an unplaced button.
        QCoreApplication::processEvents();
        const int x = cell->outcomeButton(0)->mapTo(cell, QPoint(0, 0)).x();
        if (!column) column = x;
        EXPECT_EQ(x, *column) << "the first outcome moved";
        // The percentages are drawn by another row, which has to find the same column without
        // seeing this one. The static function is that shared rule, so it must match where the
        // button really stands.
        EXPECT_EQ(x, TombraSportsGridDefaultTableViewCell::outcomesLeft(cell->width())) << "the percentages' bars stand under it";
        auto* tag = cell->findChild<TombraSportsLabelRightView*>();
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->isVisible(), c.tagFill.has_value());
        if (!c.tagFill) continue;
        EXPECT_LE(tag->mapTo(cell, QPoint(tag->width(), 0)).x(), cell->width() - 8) << "clear of the edge";
        const QImage painted = cell->grab().toImage();
        // A point two pixels in from the top right corner lies within the tag's shape, while the
        // one a pixel in from the top left lies in the corner cut off by the slant. Both are
        // mapped to the cell because the image is a grab of the whole cell.
        const QPoint inside = tag->mapTo(cell, QPoint(tag->width() - 2, 2));
        EXPECT_TRUE(near(painted.pixelColor(inside), color(*c.tagFill))) << "the tag's fill";
        const QPoint slant = tag->mapTo(cell, QPoint(1, 1));
        EXPECT_FALSE(near(painted.pixelColor(slant), color(*c.tagFill))) << "the left edge is slanted";
        // The live tag has a label and an ink of its own, so the checks below must read the right
        // pair. The case is recognised by the name of its fill colour.
        const bool live = c.tagFill->name == R::color::content_Ternary().name;
        const QLabel* text = live ? tag->liveLabel() : tag->label();
        const QColor ink = color(live ? R::color::content_White() : R::color::content_Reverse1());
        // Small type is all edge: its strongest pixel leans from the fill well towards its ink.
        const QImage part = painted.copy(QRect(text->mapTo(cell, QPoint(0, 0)), text->size()));
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        const QColor fill = color(*c.tagFill);
        // Starts from the distance between the fill and the ink, the value of a tag without any
        // text. The text passes if some pixel gets more than halfway to the ink: for a distance of
        // 600, one pixel must come closer than 300.
        int closest = distance(fill, ink);
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) closest = std::min(closest, distance(part.pixelColor(x, y), ink));
        }
        EXPECT_LT(closest, distance(fill, ink) / 2) << "the tag's text in its colour";
    }
}

// A name wider than its side is drawn smaller until it fits; a short one keeps its size.
TEST_F(TombraSportsGridWidgetsTest, EventRow_ALongNameShrinksToItsSide) {
    struct Case {
        const char* name;
        bool shrinks;
    };
    for (const Case c : {Case{"Lens", false}, Case{"Olympique Lyonnais", true}}) {
        SCOPED_TRACE(c.name);
        TombraSportsGridDefaultTableViewCell cell;
        cell.resize(390, 35);
        auto row = eventRow(3);
        row.opponentDetails.opponentOne.name = c.name;
        cell.configure(row);
        cell.show();
        QCoreApplication::processEvents();
        // The two names are looked up by object name since they share one class. The second is
        // left empty, so its font serves as the unshrunk reference.
        auto* name = cell.findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombragrid.cell.team1.label"));
        auto* other = cell.findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombragrid.cell.team2.label"));
        ASSERT_TRUE(name && other);
        // Measured with the label's current font, so it holds only if any reduction went far
        // enough for the whole name to fit.
        EXPECT_LE(name->fontMetrics().horizontalAdvance(QString::fromUtf8(c.name)), name->contentsRect().width()) << "whole";
        EXPECT_EQ(name->font() != other->font(), c.shrinks) << "the short name on the other side keeps its size";
    }
}

// The match number, "1" when the first opponent has no position, and the statistics button's
// name as a screen reader says it.
TEST_F(TombraSportsGridWidgetsTest, EventRow_AMissingPositionIsMatchOne_AndTheStatisticsButtonIsNamed) {
    // One cell is configured twice, as a reused row would be: the second pass has no position and
    // must replace the "4" left by the first.
    TombraSportsGridDefaultTableViewCell cell;
    for (const auto& [position, shown] : {std::pair{std::optional<std::int64_t>(4), QStringLiteral("4")},
                                          std::pair{std::optional<std::int64_t>(), QStringLiteral("1")}}) {
        auto row = eventRow(3);
        row.opponentDetails.opponentOne.position = position;
        cell.configure(row);
        auto* number = cell.findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombragrid.cell.matchno.label"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text().value_or(QString()), shown);
    }
    auto* stats = cell.findChild<QToolButton*>(QStringLiteral("vod.evidavozide.tombragrid.cell.betradar.button"));
    ASSERT_NE(stats, nullptr);
    // The spoken name comes from the string resources. The check after it rules out the bare word
    // "stats", which is an identifier and not something to read aloud.
    EXPECT_EQ(stats->accessibleName(), QString::fromStdString(R::string::statsWidget::stats()));
    EXPECT_NE(stats->accessibleName(), QStringLiteral("stats"));
}

// Picking or unpicking an outcome of the same line animates its check mark; the same view
// showing another outcome is redrawn at once.
TEST_F(TombraSportsGridWidgetsTest, OutcomeView_OnlyAChangeOfTheSameOutcomeAnimates) {
    testsupport::ShortAnimations animations;
    // The identifier tells whether two models are the same outcome. Text and interaction stay
    // equal, so only identity and selection vary between the cases.
    const auto outcome = [](const std::string& identifier, bool selected) {
        TombraOutcomeUIModel model;
        model.identifier = identifier;
        model.text = "1";
        model.isSelected = selected;
        model.userInteractionEnabled = true;
        return model;
    };
    struct Case {
        const char* name;
        TombraOutcomeUIModel before;
        TombraOutcomeUIModel after;
        bool animates;
    };
    const Case cases[] = {
        {"picked", outcome("a", false), outcome("a", true), true},
        {"unpicked", outcome("a", true), outcome("a", false), true},
        {"another outcome", outcome("a", false), outcome("b", true), false},
        {"unchanged", outcome("a", true), outcome("a", true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TombraSportGridOutcomeView view;
        view.show();
        // The first call sets the starting state and the second is the one under test. In "another
        // outcome" the selection changes too, but so does the identifier, so nothing may animate.
        view.configure(c.before);
        view.configure(c.after);
        EXPECT_EQ(view.isAnimating(), c.animates);
        // Wait for the animation to end before reading the final state, which must be the model's
        // whether it was reached by animation or at once.
        ASSERT_TRUE(testsupport::animationsAtRest());
        EXPECT_FALSE(view.isAnimating());
        EXPECT_EQ(view.isChecked(), c.after.isSelected);
    }
}

TEST_F(TombraSportsGridWidgetsTest, EventRow_ACancelledMatchShowsItsBadgeInPlaceOfTheOutcomes) {
    TombraSportsGridDefaultTableViewCell cell;
    auto row = eventRow(3);
    // Only the status differs from a plain row. The model still has its three outcomes, so it is
    // the status that hides them.
    row.status = TombraGridEventStatusUI::canceled(TombraSportGridEventStatusStyle::cancelled);
    cell.configure(row);
    cell.show();
    auto* badge = cell.findChild<TombraSportGridEventStatus*>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text(), QStringLiteral("ANNULÉ"));
    EXPECT_EQ(badge->width(), 100);
    EXPECT_FALSE(cell.outcomeButton(0)->isVisible());
    // The same badge serves two meanings and must switch its text in place. It is written in
    // capitals, while the accessible name stays in lower case so that it is read as a word.
    badge->configure(TombraSportGridEventStatusStyle::winner);
    EXPECT_EQ(badge->text(), QStringLiteral("GAGNANT"));
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("gagnant"));
}

TEST_F(TombraSportsGridWidgetsTest, EventRow_TheRightLabelHoldsItsWholeText) {
    struct Case {
        RightElementUIModel element;
        const char* identifier;
        QString shown;
    };
    const Case cases[] = {
        {RightElementUIModel::rightLabel("2 - 1"), "vod.evidavozide.tombragrid.cell.rightlabel", QStringLiteral("2 - 1")},
        {RightElementUIModel::rightLabel("Annulée"), "vod.evidavozide.tombragrid.cell.rightlabel", QStringLiteral("Annulée")},
        {RightElementUIModel::live(), "vod.evidavozide.tombragrid.cell.livelabel", QStringLiteral("En direct")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        TombraSportsGridDefaultTableViewCell cell;
        cell.resize(390, 35);
        auto row = eventRow(3);
        row.rightElement = c.element;
        cell.configure(row);
        cell.show();
        auto* label = cell.findChild<QLabel*>(QString::fromLatin1(c.identifier));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.shown);
        // The label may get its final width some turns after the show, so the condition is polled.
        // The usable width inside the margins is compared with the text's advance, since a label
        // can hold the full text and still draw it cut.
        EXPECT_TRUE(testsupport::processEventsUntil([&] {
            return label->isVisible() && label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text());
        })) << label->contentsRect().width() << " for " << label->fontMetrics().horizontalAdvance(label->text());
    }
}

TEST_F(TombraSportsGridWidgetsTest, Percentages_ColourTheSingleLeaderOnly) {
    const auto outcome = [](std::optional<std::int64_t> percent) {
        TombraOutcomeUIModel model;
        model.percentages = percent;
        return model;
    };
    // The result is the index of the highest percentage, here 0 for 40, 30, 30. A tie at the top,
    // such as 35 and 35, has no leader. A missing percentage loses to any given one, so 10 wins at
    // index 1.
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(40), outcome(30), outcome(30)}), 0u);
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(35), outcome(35), outcome(30)}), std::nullopt);
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(std::nullopt), outcome(10)}), 1u);
}

// A choice of the weight pop-in keeps its figure whole at the right, 16 points inside the edge
// and clear of the name on the green part, however wide the column.
TEST_F(TombraSportsGridWidgetsTest, ColumnOutcome_TheFigureEndsInsideTheRightEdgeClearOfTheName) {
    for (const int width : {150, 180, 260}) {
        SCOPED_TRACE(width);
        ColumnOutcome outcome;
        outcome.configure(QStringLiteral("6 €"), QStringLiteral("1 double et 1 triple"), 5, true, false);
        // The height depends on the width because the name may wrap, so it is asked for each width
        // before the widget is resized.
        outcome.resize(width, outcome.heightForWidth(width));
        outcome.show();
        const QRect odds = outcome.oddsLabel()->geometry();
        // QRect::right() is the last column inside the rectangle, one less than its outer edge,
        // hence the + 1. At a width of 150 the figure must end at 134.
        EXPECT_EQ(odds.right() + 1, width - 16);
        EXPECT_GE(odds.left(), outcome.leftSideView()->geometry().right());
        // Ending at the right place is not enough: a squeezed label would do so too, so its width
        // is also compared with what its text asks for.
        EXPECT_GE(odds.width(), outcome.oddsLabel()->sizeHint().width()) << "the figure is whole";
        EXPECT_GE(outcome.leftSideView()->width(), 42);
        EXPECT_GE(outcome.width(), outcome.minimumSizeHint().width());
    }
}

TEST_F(TombraSportsGridWidgetsTest, WeightChooser_OpensOnTheLinesWeightAndReportsTheChoiceForTheLine) {
    TombraSportsQuickPickWeightViewController chooser("line-3", TombraSportsQuickPickModeWeight::twoDoubles);
    chooser.view()->resize(342, 600);
    chooser.view()->show();
    QCoreApplication::processEvents();
    // Each choice shows its whole name, on the pop-in's width.
    for (int i = 0; i < 6; ++i) {
        // The loop relies on the six weights being numbered 0 to 5 without a gap, as does the
        // stakes table below.
        const QLabel* name = chooser.choice(static_cast<TombraSportsQuickPickModeWeight>(i))->outcomeLabel();
        SCOPED_TRACE(name->text().toStdString());
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()));
    }
    std::vector<std::pair<std::string, TombraSportsQuickPickModeWeight>> chosen;
    // Set before the first click, so that the list receives every report. It must end with exactly
    // one entry, which also shows that opening on the current weight reports nothing.
    chooser.setDelegate([&](const std::string& betId, TombraSportsQuickPickModeWeight weight) { chosen.emplace_back(betId, weight); });
    EXPECT_TRUE(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->isSelected());
    EXPECT_EQ(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->oddsLabel()->text(), QStringLiteral("4 €"));
    auto* mixed = chooser.choice(TombraSportsQuickPickModeWeight::oneDoubleOneTriple);
    QTest::mouseClick(mixed, Qt::LeftButton, {}, mixed->rect().center());
    // The choices exclude one another: picking one must release the weight the chooser opened on.
    EXPECT_TRUE(mixed->isSelected());
    EXPECT_FALSE(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->isSelected());
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, TombraSportsQuickPickModeWeight>>{
                          {"line-3", TombraSportsQuickPickModeWeight::oneDoubleOneTriple}}));
    // Indexed by the weight's numeric value, so reordering the weights means reordering this list.
    // The figures agree with the labels: two doubles cost 4, and one double with one triple costs
    // 6.
    const std::vector<int> stakes{1, 2, 4, 8, 3, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TombraSportsQuickPickWeightViewController::stake(static_cast<TombraSportsQuickPickModeWeight>(i)), stakes[i]);
    }
}

TEST_F(TombraSportsGridWidgetsTest, TypeFilterCell_TheAllTypesRowNamesAllTypesUnderThePopUpsTitle) {
    // The cell is not given any type here: the constructor's argument alone must produce the text.
    TombraSportsTypeFilterTableViewCell all(false);
    auto* name = all.findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().value_or(QString()), QStringLiteral("Tous les types"));
}

// The month header reads as a title: "Décembre 2026", month after month.
TEST_F(TombraSportsGridWidgetsTest, Calendar_TheMonthIsCapitalisedOnEveryPage) {
    const auto today = std::chrono::sys_days{std::chrono::year{2026} / 12 / 14};
    // Sixty days before 14 December is 15 October, so all three months lie within the range and
    // the back button can reach them.
    TombraSportsCalendarView calendar({today - std::chrono::days{60}, today}, today);
    calendar.view()->resize(390, 600);
    calendar.view()->show();
    // These object names are the ones QCalendarWidget gives to its own navigation buttons, so the
    // test depends on the view being built on that widget.
    auto* month = calendar.view()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* previous = calendar.view()->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(month, nullptr);
    ASSERT_NE(previous, nullptr);
    // The month is read before each click, so the first pass checks the page the calendar opens
    // on. The capital must be there again after each page change, when Qt rewrites the button's
    // text.
    for (const QString expected : {QStringLiteral("Décembre"), QStringLiteral("Novembre"), QStringLiteral("Octobre")}) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(month->text(), expected);
        QTest::mouseClick(previous, Qt::LeftButton, {}, previous->rect().center());
    }
}

// Days after the last result day up to today stay in the calendar but in the unavailable look;
// a tap there chooses nothing.
TEST_F(TombraSportsGridWidgetsTest, Calendar_DaysOutOfTheResultsLookUnavailableAndCannotBeChosen) {
    using State = TombraSportsCalendarMonthView::DayState;
    const auto today = std::chrono::sys_days{std::chrono::year{2026} / 12 / 14};
    const auto lastResult = std::chrono::sys_days{std::chrono::year{2026} / 12 / 9};
    // The range given ends on the 9th while today is the 14th, which leaves five days that are
    // shown but have no results.
    TombraSportsCalendarView calendar({today - std::chrono::days{60}, lastResult}, today);
    calendar.view()->resize(390, 600);
    calendar.view()->show();
    auto* month = qobject_cast<TombraSportsCalendarMonthView*>(calendar.calendar());
    ASSERT_NE(month, nullptr);
    struct Case {
        int day;
        State state;
    };
    // The 9th and the 10th are the two sides of the limit: the last result day is still available
    // and the day after is not. Today itself gets no exception.
    for (const Case c : {Case{1, State::available}, Case{9, State::available}, Case{10, State::unavailable},
                         Case{14, State::unavailable}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(month->dayState(QDate(2026, 12, c.day)), c.state);
    }
    auto* grid = month->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    // Clicks a day through the calendar's inner table, by looking for the cell that displays its
    // number. Cells that hold no number read as 0 and cannot match. A day without a cell is a
    // failure rather than a silent miss.
    const auto tap = [&](int day) {
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QModelIndex index = grid->model()->index(row, column);
                // The page also shows the last days of the month before, in its first rows.
                // Skipping those rows for days above 20 avoids clicking, say, the previous month's
                // 30. Small numbers need no such care, as the current month's come first.
                if (row < 2 && day > 20) continue;
                if (index.data(Qt::DisplayRole).toInt() == day) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
                    return;
                }
            }
        }
        ADD_FAILURE() << "no cell for " << day;
    };
    // The refused tap comes first, while the selection is still empty, so any day found in it
    // could only come from this tap.
    tap(12);
    EXPECT_TRUE(calendar.selection().selected().empty()) << "a day after the last result";
    tap(8);
    EXPECT_EQ(month->dayState(QDate(2026, 12, 8)), State::selected);
}

TEST_F(TombraSportsGridWidgetsTest, TypeFilterCell_CheckBoxFollowsSelectionAndClearsOnReuse) {
    TombraSportsTypeFilterTableViewCell cell;
    EXPECT_FALSE(cell.shownCheck());
    for (bool selected : {true, false, true}) {
        cell.setSelected(selected, false);
        EXPECT_EQ(cell.shownCheck(), selected);
        EXPECT_FALSE(cell.checkBox()->pixmap().isNull());
    }
    // Reuse is more than unselecting: an unselected box still draws its empty picture, as the loop
    // checks, whereas a reset cell has no picture until it is configured again.
    cell.prepareForReuse();
    EXPECT_FALSE(cell.shownCheck());
    EXPECT_TRUE(cell.checkBox()->pixmap().isNull());
}

TEST_F(TombraSportsGridWidgetsTest, GridPages_FewerLinesKeepTheLastPagesAndMoreLinesAppendNewOnes) {
    struct Case {
        const char* name;
        std::size_t before;
        std::size_t after;
        // With fewer lines it is the difference between the two counts: five then three drops
        // pages 0 and 1 and keeps 2, 3 and 4. With as many or more it is 0.
        std::size_t firstKept;  // index, among the pages before, of the first page kept
    };
    for (const Case& c : {Case{"five then three", 5, 3, 2}, Case{"two then four", 2, 4, 0}, Case{"three then three", 3, 3, 0},
                          Case{"three then one", 3, 1, 2}}) {
        SCOPED_TRACE(c.name);
        // The view receives the controller by reference, so the owner is declared first and is
        // destroyed after the view.
        const auto owner = std::make_shared<platform::ui::ViewController>();
        TombraSportsGridPagesView view(*owner, TombraSportsGridPagesView::Lines::editable);
        const auto make = [](QWidget* parent) { return new QWidget(parent); };
        view.fitPages(c.before, make);
        // The pages' addresses are remembered to tell a kept page from a rebuilt one, which would
        // otherwise look the same.
        std::vector<QWidget*> before;
        for (int i = 0; i < view.count(); ++i) before.push_back(view.page(i));
        view.fitPages(c.after, make);
        ASSERT_EQ(view.count(), static_cast<int>(c.after));
        for (std::size_t i = 0; i < c.after; ++i) {
            // The index this page would have had before. Going from two lines to four, positions 2
            // and 3 have no earlier page and must hold widgets that were not in the list.
            const std::size_t old = c.firstKept + i;
            if (old < before.size()) {
                EXPECT_EQ(view.page(static_cast<int>(i)), before[old]) << i;
            } else {
                EXPECT_EQ(std::find(before.begin(), before.end(), view.page(static_cast<int>(i))), before.end()) << i;
            }
        }
        view.removeAllPages();
        EXPECT_EQ(view.count(), 0);
    }
}

TEST_F(TombraSportsGridWidgetsTest, GridPages_ABulletTapNamesItsLine_AndOnlyKnownLinesHaveAnIndex) {
    std::vector<TombraSportsBetUIModel> lines(3);
    lines[0].betId = "a";
    lines[1].betId = "b";
    lines[2].betId = "c";
    const auto owner = std::make_shared<platform::ui::ViewController>();
    TombraSportsGridPagesView view(*owner, TombraSportsGridPagesView::Lines::editable);
    view.fitPages(lines.size(), [](QWidget* parent) { return new QWidget(parent); });
    // The selector gets its lines separately from the pages. The bullets exist only after this
    // call, and their order gives each one its line.
    view.selector()->configure(lines, std::string("a"), false);
    std::vector<std::string> chosen;
    QObject::connect(&view, &TombraSportsGridPagesView::lineChosen, [&](const std::string& betId) { chosen.push_back(betId); });
    const auto bullets = view.selector()->bullets();
    ASSERT_EQ(bullets.size(), 3u);
    QTest::mouseClick(bullets[2], Qt::LeftButton);
    // The selector is not configured again after the first tap, so "a" is still its selected line.
    // A tap on the selected line is reported like any other.
    QTest::mouseClick(bullets[0], Qt::LeftButton);
    EXPECT_EQ(chosen, (std::vector<std::string>{"c", "a"}));

    EXPECT_EQ(TombraSportsGridPagesView::indexOf(lines, std::string("b")), 1);
    // An unknown line and no line at all both give an empty result, so callers must handle the
    // absence of an index instead of using a default page.
    EXPECT_EQ(TombraSportsGridPagesView::indexOf(lines, std::string("gone")), std::nullopt);
    EXPECT_EQ(TombraSportsGridPagesView::indexOf(lines, std::nullopt), std::nullopt);
    view.setCurrentIndex(2);
    view.setCurrentIndex(7);  // beyond the pages: nothing changes
    EXPECT_EQ(view.currentIndex(), 2);
}

TEST_F(TombraSportsGridWidgetsTest, MyBetsPage_HeaderAndFooterTakeTheHeightOfWhatTheyShow_BothWays) {
    TombraSportsMyBetsPageView page;
    page.resize(260, 1200);
    page.show();
    // A footer with everything switched on: two report lines, a payment date and both optional
    // parts. The empty footer of the middle case is its opposite, so the heights must change in
    // both directions.
    TombraSportsMyBetsTableFooterUIModel full;
    full.reports = {{"7 / 7", "2", "125 000,00 €", 1.0F}, {"6 / 7", "48", "1 500,50 €", 0.8F}};
    full.limitDate = "Paiement jusqu'au vendredi 12 juin 2026 inclus";
    full.showNoResults = true;
    full.showMoreInfos = true;
    struct Case {
        const char* name;
        TombraSportsGridStatusUIModel status;
        TombraSportsMyBetsTableFooterUIModel footer;
    };
    std::vector<int> headerHeights;
    for (const Case& c : {Case{"cancelled, everything below", TombraSportsGridStatusUIModel::canceled, full},
                          Case{"open, nothing below", TombraSportsGridStatusUIModel::open, {}},
                          Case{"cancelled again", TombraSportsGridStatusUIModel::canceled, full}}) {
        SCOPED_TRACE(c.name);
        page.configure({"line", {}, "0 / 7"}, c.status, c.footer);
        // The height a part asks for at its present width. Wrapping text makes that height depend
        // on the width, and on a page only 260 wide the notice is likely to wrap; parts without
        // such a rule fall back to their size hint.
        const auto wanted = [](QWidget* framing) {
            return framing->hasHeightForWidth() ? framing->heightForWidth(framing->width()) : framing->sizeHint().height();
        };
        const auto fits = [&] {
            for (QWidget* framing : {static_cast<QWidget*>(page.headerView()), static_cast<QWidget*>(page.footerView())}) {
                if (framing->height() != wanted(framing)) return false;
            }
            return true;
        };
        // Resizing one part can call for another layout pass, so equality is awaited instead of
        // being read once. The message gives the actual and the wanted heights of both parts.
        EXPECT_TRUE(testsupport::processEventsUntil(fits)) << "header " << page.headerView()->height() << " for "
                                                           << wanted(page.headerView()) << ", footer "
                                                           << page.footerView()->height() << " for " << wanted(page.footerView());
        headerHeights.push_back(page.headerView()->height());
    }
    EXPECT_GT(headerHeights[0], headerHeights[1]) << "the cancellation notice takes room";
    // Going back to the first state must give the first height again: a header that could only
    // grow, or only shrink, would fail here or on the line above.
    EXPECT_EQ(headerHeights[0], headerHeights[2]);
}

TEST_F(TombraSportsGridWidgetsTest, TypePicto_ATypeWithoutItsPictogramGetsABadgeOfItsInitials) {
    struct Case {
        const char* label;
        const char* initials;
    };
    // The rules seen in the cases: the first letters of at most two words, in capitals, then a
    // number kept whole. "Tombra Foot 12" gives "TF12", "Grand Jeu Foot 15" drops the F and gives
    // "GJ15", and repeated spaces make no empty initial. An empty label gives an empty badge.
    for (const Case& c : {Case{"Tombra Rugby", "TR"}, Case{"Tombra Foot 12", "TF12"}, Case{"tombra  foot   7", "TF7"},
                          Case{"Loto", "L"}, Case{"", ""}, Case{"Grand Jeu Foot 15", "GJ15"}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TombraSportsTypePicto::initials(c.label), QString::fromLatin1(c.initials));
        // A picture at the asked size whether the bundle has the pictogram or not.
        for (const char* picto : {"tombra_3", "tombra_404"}) {
            // The size must hold for both ways of making the picture, since the callers lay out
            // their rows around it.
            const QPixmap shown = TombraSportsTypePicto::pixmap(picto, c.label, 32);
            EXPECT_EQ(shown.size(), QSize(32, 32)) << picto;
        }
    }
    // Drawn once per look: the ink follows a change of look both ways.
    for (const char* picto : {"tombra_3", "tombra_404"}) {
        SCOPED_TRACE(picto);
        setCurrentAppearance(Appearance::light);
        const QImage light = TombraSportsTypePicto::pixmap(picto, "Tombra Rugby", 32).toImage();
        setCurrentAppearance(Appearance::dark);
        const QImage dark = TombraSportsTypePicto::pixmap(picto, "Tombra Rugby", 32).toImage();
        // Going back to light does two things: the picture made next must equal the first one, so
        // a stored dark one may not be served, and the shared appearance is restored for the tests
        // that follow.
        setCurrentAppearance(Appearance::light);
        EXPECT_NE(light, dark);
        EXPECT_EQ(TombraSportsTypePicto::pixmap(picto, "Tombra Rugby", 32).toImage(), light);
    }
    // Both calls use a picture name that has no pictogram, so the label alone makes the
    // difference. A picture stored under its name without the label would make them equal.
    EXPECT_NE(TombraSportsTypePicto::pixmap("tombra_404", "Tombra Foot", 32).toImage(),
              TombraSportsTypePicto::pixmap("tombra_404", "Tombra Rugby", 32).toImage())
        << "a badge per name";
}

TEST_F(TombraSportsGridWidgetsTest, ListRow_TheCancelledMarkTakesTheArrowsPlaceBesideTheTexts_AndReuseRestoresTheRow) {
    // In a column of rows, as the grid lists lay them out.
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    // The column owns the cell through Qt's parent link and deletes it, so the reference stays
    // valid until the end of the test.
    auto& cell = *new TombraSportsOpenGridsTableViewCell(&column);
    rows->addWidget(&cell);
    rows->addStretch(1);
    column.resize(360, 400);
    column.show();
    int taps = 0;
    QObject::connect(&cell, &QAbstractButton::clicked, [&] { ++taps; });
    auto* arrow = cell.findChild<QWidget*>(QStringLiteral("vod.evidavozide.tombrasports.cell.arrow"));
    ASSERT_NE(arrow, nullptr);
    // The same cell goes from cancelled to normal and back, as a recycled row does, so anything
    // left over from the earlier state shows up in the next pass.
    for (bool cancelled : {true, false, true}) {
        SCOPED_TRACE(cancelled);
        TombraSportsGridsListUIModel model;
        model.picto = "tombra_3";
        model.details = "Grille n°12345 – 14/03, a details text long enough to wrap over two lines";
        model.jackpot = "Pactole 100 000 €";
        model.rank = "Rang 1 : 3 gagnants – 1 234,00 €";
        model.isCanceled = cancelled;
        cell.configure(model);
        // The texts and the mark may sit inside nested containers, where their own coordinates
        // cannot be compared. Everything is brought into the cell's coordinates first.
        const auto placed = [&cell](const QWidget* part) { return QRect(part->mapTo(&cell, QPoint()), part->size()); };
        const auto texts = {cell.detailsLabel(), cell.pactoleLabel(), cell.rankLabel()};
        // Laid out once the row holds every text at its wrapped height.
        EXPECT_TRUE(testsupport::processEventsUntil([&] {
            return cell.canceledView()->isVisible() == cancelled &&
                   std::all_of(texts.begin(), texts.end(), [&](ZNTLabel* text) {
                       return cell.rect().contains(placed(text)) && text->height() >= text->heightForWidth(text->width());
                   });
        }));
        EXPECT_EQ(arrow->isVisible(), !cancelled);
        const QRect mark = placed(cell.canceledView());
        if (cancelled) {
            EXPECT_TRUE(cell.rect().contains(mark));
        }
        // Being inside the row is not sufficient: a label can fit there and still be too low for
        // its wrapped lines, so its height is also compared with the height it needs at its width.
        for (ZNTLabel* text : texts) {
            EXPECT_TRUE(cell.rect().contains(placed(text))) << text->objectName().toStdString() << " is cut";
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->objectName().toStdString() << " is squeezed";
            if (cancelled) {
                EXPECT_FALSE(placed(text).intersects(mark)) << text->objectName().toStdString();
            }
        }
        // The counter runs across the passes, so only the increase counts: it goes from 0 to 1 on
        // the normal row and stays there on the cancelled ones.
        const int before = taps;
        QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
        EXPECT_EQ(taps - before, cancelled ? 0 : 1) << "a cancelled grid's row ignores taps";
    }
}

// Whether a button draws a picture with ink in it, rather than an empty icon.
bool drawsAPicture(const QAbstractButton* button) {
    // Rendering at the button's own icon size checks what the user would see. An icon without a
    // picture gives an empty image, the loops do not run and the answer is false.
    const QImage drawn = button->icon().pixmap(button->iconSize()).toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

// The header's five actions: each a picture over its whole title; the quick picks read "flash"
// around their title, remove and duplicate their title alone. A line without actions gets the
// short header.
TEST_F(TombraSportsGridWidgetsTest, HeaderActions_ShowTheirWholeTitleUnderTheirPictureAndReadTheirLabel) {
    using namespace R::string::tombraSports;
    using Action = TombraSportsTableHeaderView::Action;
    struct Case {
        Action action;
        std::string title;
        std::string spoken;
    };
    const Case cases[] = {
        {Action::weighted, tombrasportsGridActionWeighted(), tombrasportsGridActionFlash(tombrasportsGridActionWeighted())},
        {Action::gambling, tombrasportsGridActionGambling(), tombrasportsGridActionFlash(tombrasportsGridActionGambling())},
        {Action::secured, tombrasportsGridActionSecured(), tombrasportsGridActionFlash(tombrasportsGridActionSecured())},
        {Action::remove, tombrasportsGridActionRemove(), tombrasportsGridActionRemove()},
        {Action::duplicate, tombrasportsGridActionDuplicate(), tombrasportsGridActionDuplicate()},
    };
    TombraSportsTableHeaderView header;
    header.resize(390, 104);
    // The five flags ask for all five actions. They have to fit together on a width of 390, which
    // is what makes the title checks below demanding.
    header.configure("Fin de valid. 14/03 à 20h00", TombraSportsBetButtonsUIModel{true, true, true, true, true}, true);
    header.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(header.height(), 104);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The cast both reaches the logo and the subtitle and proves that the action is of the
        // expected button class.
        auto* button = qobject_cast<TombraSportsGridActionButton*>(header.button(c.action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->subtitle()->text(), QString::fromStdString(c.title));
        EXPECT_EQ(button->accessibleName(), QString::fromStdString(c.spoken));
        EXPECT_FALSE(button->logo()->pixmap().isNull()) << "its picture";
        EXPECT_EQ(button->logo()->size(), QSize(44, 44));
        // Compared with the advance of the text itself: the subtitle's text property would stay
        // complete even if the label were too narrow to draw it.
        EXPECT_GE(button->subtitle()->width(), button->subtitle()->fontMetrics().horizontalAdvance(button->subtitle()->text()))
            << "the title is whole";
        EXPECT_LE(button->mapTo(&header, QPoint(0, button->height())).y(), header.height()) << "inside the header";
    }
    // No set of actions is not the same as actions switched off: the header then drops its button
    // area and fixes its own height at 32.
    header.configure("Fin de valid. 14/03 à 20h00", std::nullopt, false);
    EXPECT_EQ(header.height(), 32);
}

// A grid's row lifts off the page by its shadow, below it, not beside its top.
TEST_F(TombraSportsGridWidgetsTest, ListRow_CastsItsShadowBelowIt) {
    QWidget page;
    page.resize(360, 140);
    TombraSportsGridColors::fill(&page, R::color::background_Primary());
    auto* row = new TombraSportsOpenGridsTableViewCell(&page);
    TombraSportsGridsListUIModel model;
    model.details = "Grille n°12 - 7 matchs";
    row->configure(model);
    // Sixteen pixels are left around the row so that the page shows on each side of it. Without
    // that margin the shadow would have nowhere to be drawn.
    row->setGeometry(16, 16, 328, 74);
    page.show();
    QCoreApplication::processEvents();
    const QImage painted = page.grab().toImage();
    const QColor background = TombraSportsGridColors::color(R::color::background_Primary());
    // The row covers y from 16 to 89, so the samples are taken at 92, within the shadow, and at
    // 10, above the row. They share the row's middle column, away from its corners.
    const QColor below = painted.pixelColor(row->geometry().center().x(), row->geometry().bottom() + 3);
    const QColor above = painted.pixelColor(row->geometry().center().x(), row->geometry().top() - 6);
    EXPECT_FALSE(near(below, background)) << "a shade under the row";
    EXPECT_LT(below.lightness(), background.lightness());
    EXPECT_TRUE(near(above, background)) << "the page above it untouched";
}

// A list of grids scrolls up and down only, on a narrow window too: a long section title
// wraps and every row fits the width, so no sideways bar.
TEST_F(TombraSportsGridWidgetsTest, GridsList_FitsTheWidthWithoutASidewaysBar) {
    for (const int width : {320, 390}) {
        SCOPED_TRACE(width);
        TombraSportsGridsListView list(QStringLiteral("vod.evidavozide.tombrasports.results."), nullptr);
        TombraSportsGridsListUIModel grid;
        grid.details = "Grille n°1234 - Tombra Foot 15 - clôture le dimanche 15 mars 2026 à 14h00";
        grid.jackpot = "Cagnotte estimée : 1 250 000 €";
        grid.rank = "Rang 1 : 12 gagnants";
        // Two rows under one section, all with long texts, so that a title or a row that refused
        // to wrap would push the content beyond the narrower window.
        list.showSections({{"Grilles terminées de la semaine précédente, toutes formules confondues", QStringLiteral("row."), {grid, grid}}});
        list.resize(width, 500);
        list.show();
        QCoreApplication::processEvents();
        auto* scroll = list.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // A hidden bar alone proves little, because a bar can be switched off while the content
        // still overflows. The width check after it covers that case.
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << "nothing beyond the right edge";
    }
}

// The play grid's page takes the page colour of each appearance under its rows and below them,
// and its texts keep their colour: in the dark, white on the night blue, never on white.
TEST_F(TombraSportsGridWidgetsTest, PlayGridPage_PaintsThePageColourOfEachAppearance) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::light ? "light" : "dark");
        setCurrentAppearance(appearance);
        platform::ui::Window window;
        window.setFixedSize(390, 700);
        auto screen = std::make_shared<TombraSportsPlayGridRootViewController>();
        // The whole screen is placed in a window because the page colour comes from several
        // layers, and the grab has to include whichever one paints last.
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        TombraSportsPlayGridUIModel model;
        TombraSportsBetUIModel line;
        line.betId = "a";
        line.rows.push_back(TombraSportsRowUIModel{eventRow(3)});
        model.bets = {line};
        model.selectedBetId = "a";
        screen->update(model);
        QCoreApplication::processEvents();
        const QImage painted = window.grab().toImage();
        const QColor page = TombraSportsGridColors::color(R::color::background_Primary());
        // The model has a single match, so a point 500 pixels down a 700 pixel window is well
        // below the rows.
        EXPECT_TRUE(near(painted.pixelColor(200, 500), page)) << "below the rows";
        auto* row = screen->view()->findChild<TombraSportsGridDefaultTableViewCell*>();
        ASSERT_NE(row, nullptr);
        // A point just right of the row's middle and near its top, on the row itself but off its
        // texts. The row must let the page colour through there instead of painting a ground of
        // its own.
        const QPoint beside = row->mapTo(&window, QPoint(row->width() / 2 + 70, 4));
        EXPECT_TRUE(near(painted.pixelColor(beside), page)) << "behind the row";
    }
    setCurrentAppearance(Appearance::light);
}

// The stored draft of a grid pushed with its slide is put on its pages on the next turn of the
// loop, not in the tap's own: the arriving screen is still off screen then, and the slide's first
// step already shows the draft's picks. Pushed without a slide, the pages are built at once.
TEST_F(TombraSportsGridWidgetsTest, PlayGrid_ThePushedDraftIsOnThePagesBeforeTheSlideShowsThem) {
    constexpr std::int64_t kDraw = 8001;
    auto useCase = std::make_shared<FakeTombraSportsPlayGridUseCase>();
    TombraSportsDraftDomainModel draft;
    draft.grid.type.label = "Loto 7";
    draft.grid.numtirInterne = kDraw;
    draft.grid.pariTypeId = 1;
    draft.grid.events.emplace();
    // Three matches with the same outcomes and no percentages, so the page holds three match rows
    // and the position of a row tells which match it is.
    for (std::int64_t id = 1; id <= 3; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
        draft.grid.events->push_back(event);
    }
    TombraSportsDraftBetDomainModel bet;
    bet.id = "B0";
    // The pick is on the middle match and on its middle outcome, so a draft applied to the wrong
    // row or the wrong button would not pass for the right one.
    bet.events.insert_or_assign(2, TombraSportsEventBet::outcomes({"N"}));
    draft.bets = {bet};
    draft.selectedBetId = "B0";
    useCase->draft = draft;
    // The second match's "N", as stored.
    const auto pickShown = [](TombraSportsPlayGridRootViewController& screen) {
        auto* page = screen.currentPage();
        const auto rows = page ? page->findChildren<TombraSportsGridDefaultTableViewCell*>() : QList<TombraSportsGridDefaultTableViewCell*>{};
        return rows.size() == 3 && rows[1]->outcomeButton(1)->isChecked() && !rows[0]->outcomeButton(1)->isChecked();
    };

    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "with its slide" : "without a slide");
        // Real durations: the slide is still under way when the pages are checked.
        testsupport::ShortAnimations animations(1.0);
        platform::ui::Window window;
        window.setFixedSize(390, 700);
        // The stack starts with a plain controller, so the push has a screen to slide over; the
        // first screen of a stack would have nothing to move across.
        auto stack = std::make_shared<platform::ui::NavigationController>(std::make_shared<platform::ui::ViewController>());
        window.setRootViewController(stack);
        window.makeKeyAndVisible();
        auto presenter = std::make_shared<TombraSportsPlayGridPresenter>(
            useCase, std::make_shared<RecordingTombraSportsTrackingRepository>(), std::make_shared<platform::ManualQueue>());
        auto screen = std::make_shared<TombraSportsPlayGridRootViewController>();
        // The presenter and the draw number are set before the push, because the draft is read
        // while the screen appears. Set afterwards, they would come too late for that reading.
        screen->setPresenter(presenter);
        screen->setNumTirInterne(kDraw);

        stack->pushViewController(screen, animated);
        ASSERT_TRUE(screen->data().has_value()) << "the draft is read as the screen appears";
        if (animated) {
            // Nothing may be built between the push and the next turn, and one turn must then be
            // enough. Reading the page before processing events is what separates the two moments.
            EXPECT_EQ(screen->currentPage(), nullptr) << "no page built in the tap's turn";
            QCoreApplication::processEvents();
            EXPECT_TRUE(pickShown(*screen));
            // The incoming screen starts at the right of the window, so a positive x means the
            // slide has not finished. It ends at 0, which is checked once the animations are at
            // rest.
            EXPECT_GT(screen->view()->x(), 0) << "the slide has not shown the screen yet";
        } else {
            EXPECT_TRUE(pickShown(*screen));
        }
        ASSERT_TRUE(testsupport::animationsAtRest());
        EXPECT_TRUE(pickShown(*screen));
        EXPECT_EQ(screen->view()->x(), 0);
    }
}

// A line's number reads on its bullet at 3:1 or more in every state, by day and by night.
TEST_F(TombraSportsGridWidgetsTest, SelectorBullet_TheNumberReadsOnItsDiscInBothAppearances) {
    // Relative luminance of an sRGB colour: each channel is made linear, then weighted for how
    // bright it looks. The contrast below is a ratio from 1, for equal colours, to 21, for black
    // on white: 1.05 / 0.05.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    using State = TombraSportsSelectorBulletState;
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        setCurrentAppearance(appearance);
        for (const State state : {State::current, State::validable, State::unfulfilled}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(appearance)) + "/" + std::to_string(static_cast<int>(state)));
            TombraSportsSelectorCollectionViewCell bullet;
            bullet.configure(8);
            bullet.setState(state);
            const QImage painted = bullet.grab().toImage();
            // Sampled below the square from 8 to 19 that is searched for the number, so the disc's
            // own colour is not mistaken for the ink.
            const QColor disc = painted.pixelColor(14, 24);
            double best = 1;
            for (int y = 8; y < 20; ++y) {
                // Small digits are mostly softened edges, so the best pixel stands for the ink.
                // The start value of 1 is the contrast of a colour with itself, and a bullet
                // without a visible number would stay near it.
                for (int x = 8; x < 20; ++x) best = std::max(best, contrast(painted.pixelColor(x, y), disc));
            }
            EXPECT_GE(best, 3.0);
        }
    }
    setCurrentAppearance(Appearance::light);
}

TEST_F(TombraSportsGridWidgetsTest, PictureButtons_TheStatisticsTheDrawAgainAndTheCalendarsClearButtonsDrawTheirPictures) {
    TombraSportsGridDefaultTableViewCell cell;
    cell.configure(eventRow(3));
    TombraSportsTableHeaderView header;
    const auto today = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};
    TombraSportsCalendarView calendar({today - std::chrono::days{30}, today}, today);
    struct Case {
        const char* name;
        // The buttons belong to the cell, the header and the calendar built above, which must
        // outlive the cases that point at them.
        const QAbstractButton* button;
    };
    for (const Case& c : {Case{"statistics", cell.findChild<QToolButton*>(QStringLiteral("vod.evidavozide.tombragrid.cell.betradar.button"))},
                          Case{"draw again", header.button(TombraSportsTableHeaderView::Action::refreshWeighted)},
                          Case{"clear dates", calendar.view()->findChild<QToolButton*>(QStringLiteral("vod.evidavozide.tombraSports.calendar.delete"))}}) {
        SCOPED_TRACE(c.name);
        // A button that was not found stops the test here, before the drawing check reads through
        // the pointer.
        ASSERT_NE(c.button, nullptr);
        EXPECT_TRUE(drawsAPicture(c.button));
        // These buttons show a picture and no words, so the accessible name is the only text a
        // screen reader can give for them.
        EXPECT_FALSE(c.button->accessibleName().isEmpty());
    }
}

}  // namespace
}  // namespace quorva::test
