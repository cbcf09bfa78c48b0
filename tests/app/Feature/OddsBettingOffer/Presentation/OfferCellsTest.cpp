/*
 * Builds the cells of the offer list, fills them with row models and checks their texts, geometry,
 * colours and taps. The fixture gets a cell from the helper that the lists use, detaches it from
 * the table, shows it and gives it a recorder as delegate, so that a click can be followed from
 * button to cell to recorder. Several tests configure one widget repeatedly, since a list reuses
 * its cells and nothing of the earlier row may stay. The last test drives a whole list view
 * through two updates and checks which row is redrawn.
 */
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketDescriptionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeLabel.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomePercent.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Lists/OpenBetsSectionHeaderView.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/OutcomeColors.h"
#include "app/Utils/Views/SeparatorTableViewCell.h"
#include "app/Utils/Views/SportIcon.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "tests/app/Feature/OddsBettingOffer/Presentation/OfferListFixtures.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "designsystem/ZNTImages.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Odds are the same for each outcome and the label follows the position, so tests can tell
// outcomes apart by position alone. The result fits both an entry of a two-column row and an
// optional entry of a three-column one.
OutcomeUIModel outcome(std::int64_t pos, bool isValid = true, bool isSelected = false,
                       std::optional<OutcomePercentUIModel> percent = std::nullopt) {
    return {"1,50", "o" + std::to_string(pos), pos, isValid, isSelected, OutcomeWinner::other, std::move(percent)};
}

// Stands in for the screen behind the cells. Each callback appends to its own list and filters
// nothing, so a list's size is the number of calls made and its order is the order of the taps.
struct Taps final : TemplatesTableViewCellDelegate, EventDetailsTableViewCellDelegate, ShowMoreOrLessTableViewCellDelegate {
    void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) override {
        outcomes.push_back({marketId, eventId, pos, isSelected});
    }
    void didTapMoreMarkets(std::int64_t eventId) override { events.push_back(eventId); }
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) override {
        favorites.emplace_back(event.eventId, isFavorite);
    }
    void showMoreOrLessTapped(long long identifier) override { showMore.push_back(identifier); }

    // The market id comes before the event id here, the reverse of the row models: a tap in a row
    // built as {3, 9, ...} is recorded as {9, 3, ...}.
    struct Outcome {
        std::int64_t marketId, eventId, pos;
        bool isSelected;
        bool operator==(const Outcome&) const = default;
    };
    std::vector<Outcome> outcomes;
    std::vector<std::int64_t> events;
    std::vector<std::pair<std::int64_t, bool>> favorites;
    std::vector<long long> showMore;
};

// Holds what a cell needs while a test runs. GoogleTest makes a new fixture for each test, so the
// recorder starts empty every time. Members are built in the order they are declared, which puts
// the fonts call ahead of the table, a widget.
class OfferCellsTest : public ::testing::Test {
protected:
    // The look and the animation switch belong to the process, not to the fixture, so they are set
    // again for each test. With animations off, a frame reaches its final place at once and can be
    // checked right after the call.
    OfferCellsTest() {
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        m_table.resize(390, 800);
        OfferCellsHelper::registerCells(m_table, false);
    }

    // Gets the cell for a row as a list would and returns it as the expected class, or null if the
    // table gave another one, which is why callers assert on it first. The fixture keeps
    // ownership, so the returned pointer is only borrowed and lasts as long as the test.
    template <class Cell>
    Cell* fill(const OfferListRow& row) {
        auto* cell = OfferCellsHelper::cell(row, m_table, {0, 0}, OfferCellDelegates::of(&m_taps));
        // Shown on its own, out of the table, and laid out.
        cell->setParent(nullptr);
        m_cells.emplace_back(cell);
        // The height is the cell's own hint at the time of filling; a test that needs the height
        // for a given width resizes the cell again.
        cell->resize(390, cell->sizeHint().height());
        // A child widget reports itself visible only when its ancestors are shown, and layout
        // requests wait in the event queue. Both steps are needed before visibility or geometry
        // can be checked.
        cell->show();
        QCoreApplication::processEvents();
        return dynamic_cast<Cell*>(cell);
    }

    static QColor textColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

    // The application comes before the first widget.
    bool m_fonts = (ZNTDesignSystem::testing::ensureFonts(), true);
    platform::ui::TableView m_table;
    Taps m_taps;
    // Declared last and so destroyed first: the cells go while the recorder they point to and the
    // table still exist.
    std::vector<std::unique_ptr<platform::ui::TableViewCell>> m_cells;
};

TEST_F(OfferCellsTest, Outcome_FourLooksFromTwoFlags) {
    struct Case {
        bool isValid, isSelected;
        double alpha;
    };
    // The two flags act apart: validity decides whether the button is enabled and how opaque its
    // text is, 1.0 or 0.2, and selection decides the colours and the frame. An invalid outcome can
    // therefore still look selected.
    for (const auto& c : {Case{true, false, 1.0}, Case{true, true, 1.0}, Case{false, false, 0.2}, Case{false, true, 0.2}}) {
        SCOPED_TRACE(testing::Message() << "valid " << c.isValid << ", selected " << c.isSelected);
        BaseOutcome button;
        button.resize(120, 40);
        button.configure("4,44", "1", 3, c.isValid, c.isSelected);
        EXPECT_EQ(button.isEnabled(), c.isValid);
        EXPECT_EQ(button.isSelected(), c.isSelected);
        // rgb() leaves the opacity out, so the colour can be compared for faded text too; the
        // opacity has its own check below, with a margin for the rounding of its stored value.
        EXPECT_EQ(textColor(button.oddsLabel()).rgb(), oddsLabelColor(c.isSelected).rgb());
        EXPECT_EQ(textColor(button.outcomeLabel()).rgb(), outcomeLabelColor(c.isSelected).rgb());
        EXPECT_NEAR(textColor(button.oddsLabel()).alphaF(), c.alpha, 0.01);
        // Selected, the block covers the whole button; otherwise it rests on the left part.
        EXPECT_EQ(button.animatedFrame() == QRectF(button.rect()), c.isSelected);
        EXPECT_EQ(button.outcomeLabel()->objectName(), "vod.evidavozide.home.bet.outcome.label.3");
        EXPECT_EQ(button.oddsLabel()->objectName(), "vod.evidavozide.home.bet.outcome.odds.3");
    }
}

// A label longer than the button's left part shows the lines that fit, the last one cut with an
// ellipsis; one that fits shows whole; the text stays whole either way.
TEST_F(OfferCellsTest, Outcome_ALongLabelShowsTheLinesThatFitTheLastCut) {
    struct Case {
        const char* lib;
        bool cut;
    };
    // At 110 by 40 the short label fits and the other two do not, which covers a single long word
    // as well as a name of two words.
    for (const auto& c : {Case{"Nul", false}, Case{"Tottenham", true}, Case{"Manchester United", true}}) {
        SCOPED_TRACE(c.lib);
        BaseOutcome button;
        button.resize(110, 40);
        button.configure("2,42", c.lib, 3, true, false);
        button.show();
        QCoreApplication::processEvents();
        auto* label = qobject_cast<OutcomeLabel*>(button.outcomeLabel());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.lib);
        const QStringList lines = label->shownLines();
        ASSERT_FALSE(lines.isEmpty());
        const QFontMetrics metrics(label->font());
        // The lines together must fit the label's height, but one line is allowed even where the
        // label is lower than a line, so that some text is always shown.
        EXPECT_LE(static_cast<int>(lines.size()) * metrics.lineSpacing(), std::max(metrics.lineSpacing(), label->contentsRect().height()));
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
        // The ellipsis is looked for at the end of the last line, and its absence matters as much:
        // a label that fits must not carry one.
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut);
        if (!c.cut) {
            EXPECT_EQ(lines.join(' '), c.lib);
        }
    }
}

// A row reuses its buttons for other outcomes at the same size: each one lays its parts out
// for the new texts, as a new button of those texts does.
TEST_F(OfferCellsTest, Outcome_AReusedButtonLaysItsPartsOutForItsNewTexts) {
    struct Case {
        const char* name;
        const char* oddsBefore;
        const char* libBefore;
        const char* odds;
        const char* lib;
    };
    // Each case changes either the label or the odds and keeps the other, so a failure points to
    // the part that was not laid out again.
    const Case cases[] = {{"a longer label", "1,50", "1", "1,50", "Olympiakos"},
                          {"a shorter label", "2,10", "Olympiakos", "2,10", "N"},
                          {"a longer bonus", "2,40", "Boost +5 %", "2,40", "Boost +20 %"},
                          {"wider odds", "1,05", "Draw", "12,50", "Draw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseOutcome reused;
        reused.resize(150, 40);
        reused.configure(c.oddsBefore, c.libBefore, 1, true, false);
        reused.show();
        QCoreApplication::processEvents();
        // No resize follows this call, so nothing but the new texts can cause a new layout. The
        // button made for comparison gets its texts before its size and is laid out for the first
        // time when shown.
        reused.configure(c.odds, c.lib, 2, true, false);
        QCoreApplication::processEvents();
        BaseOutcome fresh;
        fresh.configure(c.odds, c.lib, 2, true, false);
        fresh.resize(150, 40);
        fresh.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(reused.leftSideView()->geometry(), fresh.leftSideView()->geometry());
        EXPECT_EQ(reused.outcomeLabel()->geometry(), fresh.outcomeLabel()->geometry());
        EXPECT_EQ(reused.oddsLabel()->geometry(), fresh.oddsLabel()->geometry());
        EXPECT_EQ(reused.animatedFrame(), fresh.animatedFrame());
        auto* label = qobject_cast<OutcomeLabel*>(reused.outcomeLabel());
        ASSERT_NE(label, nullptr);
        // Equal geometry alone would also hold if both buttons cut the label, so the full text is
        // checked as well.
        EXPECT_EQ(label->shownLines().join(' '), c.lib) << "the whole label";
    }
}

// setSelected takes the new state and whether to animate it. Animations are off in the fixture, so
// the frame is at its end position as soon as the call returns, while the haptic still counts.
TEST_F(OfferCellsTest, Outcome_AnimatedSelectionPlaysOneHapticOnlyWhenEnabled) {
    BaseOutcome button;
    button.resize(120, 40);
    button.configure("2,00", "N", 2, true, false);
    const auto before = HapticFeedback::successCount();
    button.setSelected(true, true);
    EXPECT_EQ(HapticFeedback::successCount(), before + 1);
    EXPECT_EQ(button.animatedFrame(), QRectF(button.rect()));
    button.setSelected(false, true);
    EXPECT_NE(button.animatedFrame(), QRectF(button.rect()));
    button.configure("2,00", "N", 2, false, false);
    button.setSelected(true, true);
    // The total of two is one for selecting and one for deselecting while the button was enabled.
    // Selecting it while disabled adds none, yet the state still changes, as the next check shows.
    EXPECT_EQ(HapticFeedback::successCount(), before + 2);
    EXPECT_TRUE(button.isSelected());
}

// One view goes through three models in a row, so each call must replace what the one before it
// left. At 0 the bar keeps a width of 2 rather than vanishing, at 100 it fills its container, and
// without a model the label is hidden and the bar is empty.
TEST_F(OfferCellsTest, Percent_ZeroGreyMinimumBarFullAtHundredHiddenWithout) {
    OutcomePercent view;
    view.resize(100, 12);
    view.show();
    view.configure(OutcomePercentUIModel{"0%", true, 0});
    EXPECT_EQ(view.label()->text(), "0%");
    EXPECT_EQ(view.barFrame().width(), 2);
    EXPECT_EQ(view.barColor(), ResourceLookup::color(R::color::content_Grey()));
    view.configure(OutcomePercentUIModel{"100%", false, 100});
    EXPECT_EQ(view.barFrame().width(), view.barContainer()->width());
    EXPECT_EQ(view.barColor(), ResourceLookup::color(R::color::content_Secondary()));
    view.configure(std::nullopt);
    EXPECT_TRUE(view.label()->isHidden());
    EXPECT_TRUE(view.barFrame().isEmpty());
}

TEST_F(OfferCellsTest, OutcomeRow_ATapTogglesTheButtonThenTellsTheScreen) {
    // The second outcome starts selected, so the two clicks cover both directions. The recorded
    // flag is the state after the tap: true for the first button, false for the second.
    auto* cell = fill<TwoColumnsTableViewCell>(TwoColumnsOneLineUIModel{3, 9, 5, 90, {outcome(1), outcome(2, true, true)}});
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell->outcomeViews()[0], Qt::LeftButton);
    QTest::mouseClick(cell->outcomeViews()[1], Qt::LeftButton);
    EXPECT_EQ(m_taps.outcomes, (std::vector<Taps::Outcome>{{9, 3, 1, true}, {9, 3, 2, false}}));
    EXPECT_TRUE(cell->outcomeViews()[0]->isSelected());
    // The fourth value of the row, 90, names the cell. The one-column row below has none there,
    // and its cell's name stays empty.
    EXPECT_EQ(cell->objectName(), "vod.evidavozide.match.outcomeline_90");

    // A suspended outcome takes no tap; a row never filled only changes its own look.
    auto* suspended = fill<OneColumnTableViewCell>(OneColumnXLinesUIModel{3, 9, 0, std::nullopt, outcome(4, false)});
    QTest::mouseClick(suspended->outcomeViews()[0], Qt::LeftButton);
    EXPECT_EQ(m_taps.outcomes.size(), 2U);
    EXPECT_TRUE(suspended->objectName().isEmpty());
    TwoColumnsTableViewCell unfilled;
    // The delegate is set and the button is enabled, so the tap could reach the recorder; it stays
    // silent because the cell was given no row and has no ids to send.
    unfilled.delegate = &m_taps;
    unfilled.show();
    unfilled.outcomeViews()[0]->configure("1,20", "1", 1, true, false);
    QTest::mouseClick(unfilled.outcomeViews()[0], Qt::LeftButton);
    EXPECT_TRUE(unfilled.outcomeViews()[0]->isSelected());
    EXPECT_EQ(m_taps.outcomes.size(), 2U);
}

TEST_F(OfferCellsTest, ThreeColumns_AnAbsentEntryHidesItsButtonAndPercentage) {
    auto* cell = fill<ThreeColumnsTableViewCell>(ThreeColumnsOneLineUIModel{
        3, 9, 5, 90,
        {outcome(1, true, false, OutcomePercentUIModel{"20%", false, 20}), std::nullopt,
         outcome(3, true, false, OutcomePercentUIModel{"80%", false, 80})}});
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->outcomeViews()[0]->isVisible());
    EXPECT_FALSE(cell->outcomeViews()[1]->isVisible());
    EXPECT_TRUE(cell->outcomeViews()[2]->isVisible());
    // The percentage is a view beside the button, so hiding the button is not enough: its label
    // and bar have to be cleared too.
    EXPECT_FALSE(cell->percentageViews()[1]->label()->isVisible());
    EXPECT_TRUE(cell->percentageViews()[1]->barFrame().isEmpty());
    EXPECT_EQ(cell->percentageViews()[2]->label()->text(), "80%");
    // The hidden button keeps its column.
    EXPECT_GT(cell->outcomeViews()[2]->x(), cell->width() / 2);
}

// A row as tall as its list measures it shows each label on as many lines as its words need,
// the buttons of the row growing together; a word wider than its line is cut on that line, not
// broken into pieces.
TEST_F(OfferCellsTest, OutcomeRow_LongLabelsTakeTheLinesTheyNeedInARowOfThatHeight) {
    // Returns an optional because a three-column row takes optional entries; the two-column row
    // takes plain ones, hence the dereference there.
    const auto named = [](std::int64_t pos, const char* lib) {
        auto made = outcome(pos);
        made.lib = lib;
        return std::optional<OutcomeUIModel>(made);
    };
    auto* two = fill<TwoColumnsTableViewCell>(
        TwoColumnsOneLineUIModel{3, 9, 5, 90, {*named(1, "Milwaukee Bucks"), *named(2, "Boston Celtics")}});
    auto* three = fill<ThreeColumnsTableViewCell>(ThreeColumnsOneLineUIModel{
        3, 9, 5, 90, {named(1, "Tottenham"), named(2, "Nul"), named(3, "Manchester United")}});
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    const std::vector<OutcomesTableViewCell*> rows{two, three};
    // A phone's width, and narrower by a scroll bar or two.
    for (const int width : {390, 376, 340}) {
        SCOPED_TRACE(width);
        for (OutcomesTableViewCell* cell : rows) {
            const auto& buttons = cell->outcomeViews();
            // The height is asked for the same width the cell then gets, as lines break
            // differently at 340 than at 390 and a height from another width could be too small
            // for the labels.
            cell->resize(width, cell->heightForWidth(width));
            QCoreApplication::processEvents();
            for (BaseOutcome* button : buttons) {
                auto* label = qobject_cast<OutcomeLabel*>(button->outcomeLabel());
                ASSERT_NE(label, nullptr);
                SCOPED_TRACE(label->text().toStdString());
                // The label must be at least as tall as its text asks for at the width it really
                // got, which ties the row's measurement to the layout that follows from it.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                const QStringList words = label->text().split(' ');
                for (const QString& line : label->shownLines()) {
                    // A cut line ends in part of a word, so it is left out. On the other lines
                    // each piece between spaces has to be a whole word of the label, which fails
                    // if "Manchester" were split over two lines.
                    if (line.endsWith(QChar(0x2026))) continue;
                    for (const QString& word : line.split(' ')) EXPECT_TRUE(words.contains(word)) << line.toStdString();
                }
                EXPECT_EQ(button->height(), buttons.front()->height()) << "the row's buttons are as tall";
            }
        }
        auto* milwaukee = qobject_cast<OutcomeLabel*>(two->outcomeViews()[0]->outcomeLabel());
        EXPECT_EQ(milwaukee->shownLines(), QStringList({"Milwaukee", "Bucks"}));
        EXPECT_GT(two->outcomeViews()[0]->height(), 40) << "a name on two lines makes the row taller";
    }
}

TEST_F(OfferCellsTest, Registry_HeightsTitlesAndFallbacks) {
    // Estimates depend on the row type alone, so empty models are enough: three columns give 48, a
    // market section header 46, and the other types tried here 44.
    EXPECT_EQ(OfferCellsHelper::estimatedHeight(ThreeColumnsOneLineUIModel{}), 48);
    EXPECT_EQ(OfferCellsHelper::estimatedHeight(MarketSectionHeaderUIModel{}), 46);
    EXPECT_EQ(OfferCellsHelper::estimatedHeight(TwoColumnsOneLineUIModel{}), 44);
    EXPECT_EQ(OfferCellsHelper::estimatedHeight(SeparatorUIModel{}), 44);
    EXPECT_EQ(OfferCellsHelper::estimatedHeight(EventDetailsUIModel{}), 44);

    auto* title = fill<MarketDescriptionTableViewCell>(MarketDescriptionUIModel{9, "Buteur +1,5", 12, 90});
    ASSERT_NE(title, nullptr);
    // The title puts the market's number, 12, before its text, and the object name ends with the
    // fourth value, 90.
    EXPECT_EQ(title->marketLabel()->text(), "N°12 Buteur +1,5");
    EXPECT_EQ(title->marketLabel()->objectName(), "vod.evidavozide.match.market.typeLabel_90");
    // Rows without a cell of their own get a plain empty one.
    EXPECT_EQ(typeid(*OfferCellsHelper::cell(MarketSectionHeaderUIModel{}, m_table, {0, 0}, {})),
              typeid(platform::ui::TableViewCell));

    // A table registered for the match screen has no event header cell, so the same row that gets
    // a full cell in a list gets a plain one here.
    platform::ui::TableView match;
    OfferCellsHelper::registerCells(match, true);
    EXPECT_EQ(typeid(*OfferCellsHelper::cell(EventDetailsUIModel{}, match, {0, 0}, {})), typeid(platform::ui::TableViewCell));
    // The caller owns the returned header view, and the unique pointer deletes it at the end of
    // the test, before the fixture's table goes.
    std::unique_ptr<OpenBetsSectionHeaderView> header(OfferCellsHelper::sectionHeaderView(m_table, {"DEMAIN", {}}));
    EXPECT_EQ(header->titleLabel()->text(), "DEMAIN");
}

// Each table gets the header cells of its own screen: the match screen's market-type headers,
// or the event headers and separators of the other lists, never both.
TEST_F(OfferCellsTest, Registry_MatchFlagChoosesHeaderCells) {
    struct Case {
        const char* identifier;
        // A reference is enough here, because the object that typeid yields lives until the
        // program ends.
        const std::type_info& cellClass;
        bool inMatch, inOthers;
    };
    const std::vector<Case> cases{
        {"MarketDescriptionTableViewCell", typeid(MarketDescriptionTableViewCell), true, true},
        {"ThreeColumnsTableViewCell", typeid(ThreeColumnsTableViewCell), true, true},
        {"TwoColumnsTableViewCell", typeid(TwoColumnsTableViewCell), true, true},
        {"OneColumnTableViewCell", typeid(OneColumnTableViewCell), true, true},
        {"ShowMoreOrLessTableViewCell", typeid(ShowMoreOrLessTableViewCell), true, true},
        {"PromoPageTableViewCell", typeid(PromoPageTableViewCell), true, true},
        {"MatchMarketSectionTableViewCell", typeid(MatchMarketSectionTableViewCell), true, false},
        {"EventDetailsTableViewCell", typeid(EventDetailsTableViewCell), false, true},
        {"SeparatorTableViewCell", typeid(SeparatorTableViewCell), false, true},
    };
    for (const bool isMatchDetails : {true, false}) {
        platform::ui::TableView table;
        OfferCellsHelper::registerCells(table, isMatchDetails);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.identifier << (isMatchDetails ? " in the match table" : " in a list"));
            // Goes straight to the table by identifier, without the helper's choice of cell for a
            // row, so it is the registration itself that is tested.
            std::unique_ptr<platform::ui::TableViewCell> cell(table.dequeueReusableCell(c.identifier, {0, 0}));
            ASSERT_NE(cell, nullptr);
            // An identifier the table does not know gives a plain cell.
            EXPECT_EQ(typeid(*cell) == c.cellClass, isMatchDetails ? c.inMatch : c.inOthers);
        }
    }
}

TEST_F(OfferCellsTest, EventHeader_TextsStarAndTaps) {
    EventDetails details{3, 100, "Lyon - Nice", "-1", "Football", "Ligue 1", "fr", platform::Date{}, 12, "1N2", 15, false, false};
    auto* cell = fill<EventDetailsTableViewCell>(EventDetailsUIModel{3, details});
    ASSERT_NE(cell, nullptr);
    auto* view = cell->eventInformationsView();
    EXPECT_EQ(view->matchLabel()->text(), "Lyon - Nice");
    EXPECT_EQ(view->detailsLabel()->text(), QString::fromStdString(details.detailsText()));
    EXPECT_EQ(view->moreBetsButton()->text(), "+14 paris");
    EXPECT_TRUE(view->favoriteSwitch()->isVisible());
    EXPECT_FALSE(view->favoriteSwitch()->isOn());

    const auto impacts = HapticFeedback::lightImpactCount();
    QTest::mouseClick(view->favoriteSwitch(), Qt::LeftButton);
    QTest::mouseClick(view->favoriteSwitch(), Qt::LeftButton);
    // The recorder gets the state the star has after each click, first on and then off, together
    // with the event id. Each click also counts as one light impact, whichever way it goes.
    EXPECT_EQ(m_taps.favorites, (std::vector<std::pair<std::int64_t, bool>>{{3, true}, {3, false}}));
    EXPECT_EQ(HapticFeedback::lightImpactCount(), impacts + 2);

    QTest::mouseClick(view->fullViewButton(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(m_taps.events, (std::vector<std::int64_t>{3}));
    // A reused row still carrying another event does not pass the tap on.
    cell->eventId = 4;
    QTest::mouseClick(view->fullViewButton(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(m_taps.events.size(), 1U);

    details.isFavorite = true;
    details.moreMarketCount = 1;
    // Configuring the cell directly is the path of a reused row: the star and the button text must
    // follow the new details, with no new cell made. A count of 1 leaves no further market, so the
    // text turns into "Afficher".
    cell->configure(details);
    EXPECT_TRUE(view->favoriteSwitch()->isOn());
    EXPECT_EQ(view->moreBetsButton()->text(), "Afficher");
}

// A row reused for event after event shows each one's sport pictogram, the same sport again or
// another, as a row made for it would.
TEST_F(OfferCellsTest, EventHeader_AReusedRowShowsTheSportOfEachEvent) {
    EventDetails details{3, 100, "Lyon - Nice", "", "Football", "Ligue 1", "fr", platform::Date{}, 12, "1N2", 1, false, false};
    auto* cell = fill<EventDetailsTableViewCell>(EventDetailsUIModel{3, details});
    ASSERT_NE(cell, nullptr);
    // The order covers a sport repeated, a change to another, and a return to one shown earlier,
    // so a pictogram kept because the sport looks unchanged has to be kept for the right id.
    for (const std::int64_t sportId : {100, 100, 1100, 1100, 100, 999999, 100}) {
        SCOPED_TRACE(sportId);
        details.sportId = sportId;
        cell->configure(details);
        QCoreApplication::processEvents();
        const SportIcon* icon = cell->eventInformationsView()->pictoSportImageView();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->sportId(), sportId);
        // The image is compared with that of a new icon for the same id, so the test needs no list
        // of image names and holds for whichever image an id leads to.
        EXPECT_EQ(icon->imageName(), SportIcon(sportId).imageName());
        EXPECT_EQ(icon->objectName(), QStringLiteral("vod.evidavozide.home.bet.sportimage.%1").arg(sportId));
        EXPECT_TRUE(icon->isVisible());
        // One pictogram at a time in its holder.
        EXPECT_EQ(icon->parentWidget()->findChildren<SportIcon*>().size(), 1);
    }
}

// A row reused for event after event shows each one's flag, or none, and its more-markets
// title in the look's colour with the chevron; a switch of look recolours the title at once.
TEST_F(OfferCellsTest, EventHeader_AReusedRowShowsTheFlagAndMoreMarketsOfEachEvent) {
    EventDetails details{3, 100, "Lyon - Nice", "", "Football", "Ligue 1", "fr", platform::Date{}, 12, "1N2", 15, false, false};
    auto* cell = fill<EventDetailsTableViewCell>(EventDetailsUIModel{3, details});
    ASSERT_NE(cell, nullptr);
    auto* view = cell->eventInformationsView();
    const auto flagImage = [](const std::string& code) {
        return ZNTDesignSystem::ZNTImages::flagIcon(code, QSize(14, 14));
    };
    // Without this check, missing flag images would make the loop expect no flag for "fr" and pass
    // without having compared a picture.
    ASSERT_TRUE(flagImage("fr").has_value());
    for (const std::string code : {"fr", "fr", "", "es", "es", "fr", "", ""}) {
        SCOPED_TRACE("flag \"" + code + "\"");
        details.compFlag = code;
        // The rows without a flag also get a count of 0, and the button must still be visible with
        // a text and an icon.
        details.moreMarketCount = code.empty() ? 0 : 15;
        cell->configure(details);
        QCoreApplication::processEvents();
        const auto expected = flagImage(code);
        EXPECT_EQ(view->flagImage()->isVisible(), expected.has_value());
        // The expected flag goes through a pixmap as well, so both images have had the same
        // conversion before they are compared.
        if (expected) EXPECT_EQ(view->flagImage()->pixmap().toImage(), QPixmap::fromImage(*expected).toImage());
        EXPECT_TRUE(view->moreBetsButton()->isVisible());
        EXPECT_EQ(view->moreBetsButton()->text(), QString::fromStdString(details.moreMarketsText()));
        EXPECT_FALSE(view->moreBetsButton()->icon().isNull());
        EXPECT_EQ(view->moreBetsButton()->palette().color(QPalette::ButtonText),
                  ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor()));
    }
    // The cell is not configured again after the switch, so the title's colour must follow the new
    // look by itself.
    switchAppearance(Appearance::dark);
    EXPECT_EQ(view->moreBetsButton()->palette().color(QPalette::ButtonText),
              ResourceLookup::color(R::color::content_Primary_ZNT(), Appearance::dark).value_or(QColor()));
    // The look is shared by the whole process, and the list view test further down does not set
    // one, so it is put back here.
    switchAppearance(Appearance::light);
}

// The cell flips its own text and state on the tap, without waiting for the screen to fill it
// again, and passes on the identifier of its row, 3. The exact list of one entry rules out a
// second call for the same click.
TEST_F(OfferCellsTest, ShowMoreRow_ATapFlipsTheButtonAndTellsTheScreenOnce) {
    auto* cell = fill<ShowMoreOrLessTableViewCell>(ShowMoreOrLessUIModel{3, ShowMoreState::collapsed});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->objectName(), "vod.evidavozide.sports.showmore_3");
    EXPECT_EQ(cell->showMoreButton()->text(), QString::fromStdString(R::string::home::showMore()));
    QTest::mouseClick(cell->showMoreButton(), Qt::LeftButton);
    EXPECT_EQ(cell->showMoreButton()->text(), QString::fromStdString(R::string::sports::showLess()));
    EXPECT_EQ(cell->showMoreState, ShowMoreState::expanded);
    EXPECT_EQ(m_taps.showMore, (std::vector<long long>{3}));
}

}  // namespace
}  // namespace quorva

namespace quorva::test {
namespace {

// Three events of one day, each a three-way market.
std::vector<EventsSectionUIModel> listOfThree(double firstOdds) {
    platform::ManualClock clock;
    const OfferListDays days(std::shared_ptr<const platform::ClockProtocol>(&clock, [](auto*) {}), "Europe/Paris");
    std::vector<EventDomainModel> events;
    for (std::int64_t id = 1; id <= 3; ++id) {
        events.push_back(offerEvent(id, {offerMarket(id * 10, EventTemplate::threeColumns1Line, 3)}, clock.date()));
    }
    events[0].markets[0].outcomes[0].odds = firstOdds;
    return OddsBettingOfferUIMapping::eventsSections(events, std::nullopt, true, days);
}

TEST(DateSectionedOfferListViewDiff, ANewOddRedrawsOnlyItsRow) {
    ZNTDesignSystem::testing::ensureFonts();
    platform::ui::Animations::setEnabled(false);
    DateSectionedOfferListView view(nullptr);
    // The height leaves room for the rows of the three events, so the changed row is on screen and
    // has a cell to look at.
    view.resize(390, 1600);
    view.show();
    view.updateData(listOfThree(1.5));
    // The first filling is a plain reload, and the header is free again at once.
    EXPECT_FALSE(view.collapsibleHeaderHelper().isHeaderCollapsePaused);
    // This is a copy of the sections; a reference would follow the next update and leave nothing
    // to compare with.
    const auto before = view.data();

    view.updateData(listOfThree(1.75));
    // The change is one reloaded row, drawn with the new odds.
    const auto diff = diffSections(before, view.data());
    // Odds are content and not part of the identity, so going from 1.5 to 1.75 must give one
    // reloaded row and no insertion, deletion or move. Market 10 in the identity below shows that
    // it is the row of event 1.
    EXPECT_FALSE(diff.sections.hasChanges());
    EXPECT_TRUE(diff.insertedRows.empty() && diff.deletedRows.empty() && diff.movedRows.empty());
    ASSERT_EQ(diff.reloadedRows.size(), 1U);
    const auto reloaded = diff.reloadedRows[0];
    EXPECT_EQ(view.data()[reloaded.section].elements[reloaded.row].differenceIdentifier(),
              "ThreeColumnsOneLineUIModel_10_5");
    // The table may still owe a layout after the update; running it now makes sure the cell asked
    // for next is in place with its new text.
    view.tableView()->layoutIfNeeded();
    auto* cell = dynamic_cast<OutcomesTableViewCell*>(
        view.tableView()->cellForRow({static_cast<int>(reloaded.section), static_cast<int>(reloaded.row)}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->outcomeViews()[0]->oddsLabel()->text(), "1,75");
    // The header must be free again after a diffed update too, not just after the first plain
    // reload; otherwise it would stay unable to collapse.
    EXPECT_FALSE(view.collapsibleHeaderHelper().isHeaderCollapsePaused);
}

}  // namespace
}  // namespace quorva::test
