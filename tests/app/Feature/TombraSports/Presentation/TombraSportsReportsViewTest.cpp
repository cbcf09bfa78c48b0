// The reports table as it is painted: four lines at most, in the three columns of its titles.
#include "app/Feature/TombraSports/Presentation/TombraSportsReportLineView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace quorva::test {
namespace {

const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.");

class TombraSportsReportsViewTest : public ::testing::Test, public testsupport::WithApplication {
protected:
    // The table sits at the window's top left with no margins, so its coordinates are also the
    // window's.
    TombraSportsReportsViewTest() {
        window.resize(390, 600);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new TombraSportsReportsView(&window);
        layout->addWidget(view);
        // Takes up the spare height, which leaves plain window background under the table for the
        // pixel checks.
        layout->addStretch(1);
        window.setAutoFillBackground(true);
        window.show();
    }

    // Texts differ for each rank, so a value on the wrong line is noticed: index 3 gives "rang 4",
    // "montant 4" and an opacity of 0.7.
    static std::vector<TombraSportsReportUIModel> rows(std::size_t count) {
        std::vector<TombraSportsReportUIModel> made;
        for (std::size_t i = 0; i < count; ++i) {
            const auto n = std::to_string(i + 1);
            made.push_back({"rang " + n, "gagnants " + n, "montant " + n, 1.0F - 0.1F * static_cast<float>(i)});
        }
        return made;
    }

    QWidget window;
    TombraSportsReportsView* view = nullptr;
};

TEST_F(TombraSportsReportsViewTest, FourLinesAtMost_LaterRanksAreNotPainted_AndFewerRanksComeBack) {
    // One view takes all the counts in turn, so lines must be hidden (6 to 2), shown again (2 to
    // 4) and all hidden (4 to 0).
    for (const std::size_t count : {6u, 2u, 4u, 0u}) {
        SCOPED_TRACE(std::to_string(count) + " ranks");
        const auto given = rows(count);
        view->configure(given);
        const std::size_t shown = std::min<std::size_t>(count, 4);
        // Waits for the visible count to match before the window is captured, as the image would
        // otherwise show the previous case.
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            std::size_t visible = 0;
            for (auto* line : view->lines()) visible += line->isVisible() ? 1 : 0;
            return visible == shown;
        }));
        const QImage shot = onScreen(window);
        for (std::size_t i = 0; i < shown; ++i) {
            auto* line = view->lines()[i];
            EXPECT_EQ(line->amountLabel()->text().value_or(QString()), QString::fromStdString(given[i].amount));
            EXPECT_NEAR(line->indicatorOpacity(), given[i].indicatorOpacity, 1e-6);
            EXPECT_TRUE(showsWholeText(window, line->amountLabel(), QString::fromStdString(given[i].amount)));
        }
        // Nothing of the table below its last shown line: the window's own background there.
        const int bottom = shown == 0 ? view->headerView()->geometry().bottom() + 1
                                      : view->lines()[shown - 1]->mapTo(&window, QPoint(0, view->lines()[shown - 1]->height())).y();
        // The bottom left corner lies in the stretch under the table, so it gives the background
        // colour.
        const QColor background = shot.pixelColor(0, shot.height() - 1);
        bool inkBelow = false;
        for (int y = bottom + 1; y < shot.height() && !inkBelow; ++y) {
            for (int x = 0; x < shot.width() && !inkBelow; ++x) inkBelow = !near(shot.pixelColor(x, y), background);
        }
        EXPECT_FALSE(inkBelow) << "painted below line " << shown;
        for (auto* label : view->findChildren<ZNTLabel*>()) {
            if (!label->isVisibleTo(&window)) continue;
            // Index 4 is the fifth rank. With four ranks or fewer this loop has nothing to check.
            for (std::size_t i = 4; i < count; ++i) {
                EXPECT_NE(label->text().value_or(QString()), QString::fromStdString(given[i].amount)) << "rank " << i + 1;
            }
        }
    }
}

TEST_F(TombraSportsReportsViewTest, TitlesAndLinesShareTheColumns_InTheirTextStyles) {
    view->configure(rows(3));
    // Geometry is read only once the layout has given the view its full width.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return view->lines()[0]->isVisible() && view->width() == 390; }));
    const int width = view->width();
    const int rankWidth = static_cast<int>(std::lround(width * 0.24));
    const int winnersWidth = static_cast<int>(std::lround(width * 0.40));
    struct Column {
        const char* suffix;
        int left;
        int width;
    };
    // At 390 wide the rank column is 94 (93.6 rounded) from 14, winners 156 from 108, and the
    // amount 126 from 264. The amount takes what is left, so rounding leaves no gap at the right
    // edge.
    const Column columns[] = {{"rank", 14, rankWidth},
                              {"winners", 14 + rankWidth, winnersWidth},
                              {"amount", 14 + rankWidth + winnersWidth, width - 14 - rankWidth - winnersWidth}};
    EXPECT_EQ(view->headerView()->height(), 24);
    EXPECT_EQ(view->lines()[0]->geometry().top(), 24 + 8) << "the lines start 8 points below the titles";
    for (const auto& column : columns) {
        SCOPED_TRACE(column.suffix);
        auto* title = view->findChild<ZNTLabel*>(kPrefix + column.suffix + QStringLiteral(".title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->geometry().left(), column.left);
        EXPECT_EQ(title->width(), column.width);
        EXPECT_EQ(title->textStyle(), ZNTTextStyle::m_12_bold_darkblue);
        for (auto* line : view->lines()) {
            // Three ranks were given, so the fourth line is hidden and its geometry is not
            // checked.
            if (!line->isVisible()) continue;
            auto* value = line->findChild<ZNTLabel*>(kPrefix + column.suffix + QStringLiteral(".value"));
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->geometry().left(), column.left);
            EXPECT_EQ(value->width(), column.width);
            EXPECT_GE(value->height(), 24);
            EXPECT_EQ(value->textStyle(), ZNTTextStyle::m_12_medium_darkblue);
            EXPECT_TRUE(value->wordWrap());
        }
    }
    // The bar is 5 wide and as high as its line, which keeps it inside the 14 left free before the
    // rank column.
    EXPECT_EQ(view->lines()[0]->indicatorView()->geometry(), QRect(0, 0, 5, view->lines()[0]->height()));
}

TEST_F(TombraSportsReportsViewTest, RanksOnOneLine_TheirColumnWidensForTheWidestRank_TitlesAndLinesAlike) {
    window.resize(318, 600);
    view->setRanksOnOneLine(true);
    auto given = rows(4);
    // Two ranks are long and the other two stay short ("rang 3"), so equal columns on all lines
    // show that the widest text sets the width for the whole table.
    given[0].report = "15 bons sur 15";
    given[1].report = "14 bons sur 15";
    view->configure(given);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return view->lines()[3]->isVisible() && view->width() == 318; }));
    auto* widest = view->lines()[0]->reportLabel();
    // Measured with the label's own font, so the expected width follows whatever font the machine
    // has.
    const int needed = widest->fontMetrics().horizontalAdvance(QStringLiteral("15 bons sur 15"));
    // The usual share is 76 here (76.32 rounded). If the text fitted into that, the column would
    // have no reason to widen and the test would prove nothing.
    ASSERT_GT(needed, static_cast<int>(std::lround(318 * 0.24))) << "the case needs a rank wider than its share";
    auto* title = view->findChild<ZNTLabel*>(kPrefix + QStringLiteral("rank.title"));
    ASSERT_NE(title, nullptr);
    // Laid out again on the event loop.
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return title->width() >= needed && widest->width() >= needed; }))
        << title->width() << " for " << needed;
    // 14 + 76 + 127 = 217, the amount's usual place: the winners column gives up the width that
    // the rank column gains.
    const int amountLeft = 14 + static_cast<int>(std::lround(318 * 0.24)) + static_cast<int>(std::lround(318 * 0.40));
    for (auto* line : view->lines()) {
        EXPECT_FALSE(line->reportLabel()->wordWrap());
        EXPECT_EQ(line->reportLabel()->geometry(), widest->geometry()) << "the rank column is the same on every line";
        // right() is the last pixel inside the title, so the next column starts one further.
        EXPECT_EQ(line->winnersLabel()->geometry().left(), title->geometry().right() + 1) << "winners start after the rank";
        EXPECT_EQ(line->amountLabel()->geometry().left(), amountLeft) << "the amount keeps its place";
        EXPECT_TRUE(showsWholeText(window, line->reportLabel(), line->reportLabel()->text().value_or(QString())));
    }
}

// The first or last column of `label`'s own painting holding ink, in the coordinates of `in`.
int inkEdge(QWidget* label, QWidget* in, bool first) {
    const QImage painted = label->grab().toImage();
    // The corner pixel stands for the background, which holds as long as no glyph reaches it.
    const QColor background = painted.pixelColor(0, 0);
    // Stays -1 for a label without ink. That value is returned unmapped, so callers can tell it
    // from a real position.
    int edge = -1;
    for (int x = 0; x < painted.width(); ++x) {
        for (int y = 0; y < painted.height(); ++y) {
            if (near(painted.pixelColor(x, y), background)) continue;
            // The first edge is set once and then kept, while the last edge moves on with each
            // inked column. One inked pixel settles a column, hence the break.
            if (first && edge < 0) edge = x;
            if (!first) edge = x;
            break;
        }
    }
    return edge < 0 ? -1 : label->mapTo(in, QPoint(edge, 0)).x();
}

// A fifteen-match grid's ranks fill the rank column; the winners' figures still stand apart from
// them, at the widths the table is shown at.
TEST_F(TombraSportsReportsViewTest, ALongRankTextStandsApartFromTheWinnersFigure) {
    // The ranks are nearly the same length and the winners grow from two to five digits, so the
    // gap is tested with short and long figures.
    view->configure({{"15 bons sur 15", "12", "1 234 567,89 €", 1.0F},
                     {"14 bons sur 15", "108", "12 345,67 €", 0.8F},
                     {"13 bons sur 15", "1 512", "567,89 €", 0.6F},
                     {"12 bons sur 15", "15 108", "- -", 0.5F}});
    for (const int width : {320, 358, 390}) {
        SCOPED_TRACE(width);
        window.resize(width, 600);
        // Resizing takes effect through the event loop; measuring earlier would use the previous
        // width.
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return view->lines()[3]->isVisible() && view->width() == width; }));
        for (auto* line : view->lines()) {
            auto* rank = line->findChild<ZNTLabel*>(kPrefix + QStringLiteral("rank.value"));
            auto* winners = line->findChild<ZNTLabel*>(kPrefix + QStringLiteral("winners.value"));
            ASSERT_NE(rank, nullptr);
            ASSERT_NE(winners, nullptr);
            // The text may wrap, so the height it needs at this width must fit into the label.
            EXPECT_LE(rank->heightForWidth(rank->width()), rank->height()) << "the rank text whole";
            // The gap is measured between painted glyphs, since the columns touch and their
            // rectangles would show no space. Both edges are in the line's coordinates, so they
            // can be subtracted.
            const int rankEnd = inkEdge(rank, line, false);
            const int winnersStart = inkEdge(winners, line, true);
            ASSERT_GE(rankEnd, 0);
            ASSERT_GE(winnersStart, 0);
            EXPECT_GE(winnersStart - rankEnd, 6) << rank->text().value_or(QString()).toStdString() << " | "
                                                 << winners->text().value_or(QString()).toStdString();
        }
        // The titles start where the figures under them do.
        auto* title = view->findChild<ZNTLabel*>(kPrefix + QStringLiteral("winners.title"));
        auto* figure = view->lines()[0]->findChild<ZNTLabel*>(kPrefix + QStringLiteral("winners.value"));
        // Title and figure have different parents, so both are mapped to the view. Two pixels are
        // allowed because different first glyphs start at slightly different offsets.
        EXPECT_NEAR(inkEdge(title, view, true), inkEdge(figure, view, true), 2);
    }
}

}  // namespace
}  // namespace quorva::test
