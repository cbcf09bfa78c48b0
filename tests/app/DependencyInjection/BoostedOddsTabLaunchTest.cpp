// The boosted-odds tab of the launched app against quorva-backend, as a player uses it: the tab
// from the tab bar, a sport chip, two boosted odds into their cart by their footers' buttons;
// a tap on a boosted odd that a new offer withdrew while the tab stayed open.
#include "tests/app/DependencyInjection/NewOfferWalk.h"
#include "tests/app/DependencyInjection/RowsInView.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferFooterTableViewCell.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOutcome.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewController.h"
#include "app/Feature/SplashScreen/Domain/BoostedOddsRepositoryProtocol.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QPointer>
#include <QtGui/QTextDocument>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorva::test {
namespace {

// Index given to app.tabStack to reach this tab's stack. With another tab's index the cast in
// tab() would give null and listShown() could not turn true.
constexpr std::size_t kBoostedOddsTab = 3;

// Nothing is cached: each method asks the running app again through tab(), so an answer holds only
// until events are next processed. footers(), scrollToFooter() and selectedChip() use tab()
// without a null check, so call them once the tab has been opened and waited for, as the tests do
// with listShown(). The struct keeps a reference, so the AppRun must outlive it.
struct BoostedOddsTabWalk {
    AppRun& app;

    // Looks at the bottom controller of the stack, so a screen pushed on top does not change the
    // answer. Null when the stack is missing, is empty, or starts with another type of controller.
    BoostedOddsViewController* tab() const {
        auto* stack = app.tabStack(kBoostedOddsTab);
        return stack && !stack->viewControllers().empty()
                   ? dynamic_cast<BoostedOddsViewController*>(stack->viewControllers().front().get())
                   : nullptr;
    }
    // tab() is tested again at each poll because it may still be null at first. A visible table is
    // not enough: the tests go on to read data(), so it must hold at least one section.
    bool listShown() {
        return app.runUntil([&] { return tab() && tab()->tableView()->isVisible() && !tab()->data().empty(); });
    }
    // The footers in view, top first.
    std::vector<BoostedOddsOfferFooterTableViewCell*> footers() const {
        // Applies any pending layout first, so that the visible cells and their index paths match
        // the current data.
        tab()->tableView()->layoutIfNeeded();
        // Each footer is kept with its index path because the result is ordered by position in the
        // table, not by the order in which visibleCells() lists the cells.
        std::vector<std::pair<platform::ui::IndexPath, BoostedOddsOfferFooterTableViewCell*>> found;
        for (auto* cell : tab()->tableView()->visibleCells()) {
            auto* footer = dynamic_cast<BoostedOddsOfferFooterTableViewCell*>(cell);
            // Cells of other kinds fail the cast, and a cell without an index path has no place in
            // the order; both are left out.
            const auto at = tab()->tableView()->indexPathForCell(cell);
            if (footer && footer->isVisible() && at) found.emplace_back(*at, footer);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<BoostedOddsOfferFooterTableViewCell*> cells;
        for (const auto& [at, cell] : found) cells.push_back(cell);
        return cells;
    }
    // The footer of that boosted odd, brought into view by the wheel as a player scrolls.
    BoostedOddsOfferFooterTableViewCell* scrollToFooter(std::int64_t marketBonusId) {
        auto* table = tab()->tableView();
        // Sixty turns at most, so a list that keeps moving cannot hold the test forever. The wheel
        // turns only downwards: a footer above the starting position is not found.
        for (int turn = 0; turn < 60; ++turn) {
            for (auto* footer : footers()) {
                // A footer may be listed while only its edge shows. Requiring its centre inside
                // the viewport makes the loop scroll on until at least the middle of it can be
                // seen.
                if (footer->marketBonusId() == marketBonusId && table->viewport()->rect().contains(
                                                                     footer->mapTo(table->viewport(), footer->rect().center()))) {
                    return footer;
                }
            }
            const int before = table->verticalScrollBar()->value();
            const QPointF at(100, 300);
            // Qt counts 120 units of angle for one ordinary wheel step, so -240 is two steps
            // towards the end of the list.
            QWheelEvent notch(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table->viewport(), &notch);
            QCoreApplication::processEvents();
            // An unmoved scroll bar means the end of the list, so the search stops and gives null.
            // The first turn is forgiven: if the bar stays at 0 after turn 0 the loop tries again,
            // and stops if it is still at 0 after turn 1.
            if (table->verticalScrollBar()->value() == before && turn > 0) break;
        }
        return nullptr;
    }
    // Gives -1 when no sport chip is selected, which would also be the answer with no chip
    // selected at all. The tests therefore check the first chip's isSelected as well.
    std::int64_t selectedChip() const {
        for (const auto& chip : tab()->sports()) {
            if (const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type); sport && chip.isSelected) return sport->sportId;
        }
        return -1;
    }
};

TEST(BoostedOddsTabLaunch, ASportChipThenTwoBoostedOddsIntoTheirCartWithoutReloadingTheList) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    BoostedOddsTabWalk walk{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    // A tall window keeps several sections in view together: the two footers are taken from
    // footers() below without any scrolling.
    app.launch->window().resize(390, 2400);

    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.tabbar.item"));
    ASSERT_TRUE(walk.listShown()) << "the offer's boosted odds, one section each";
    auto* tab = walk.tab();
    EXPECT_EQ(walk.selectedChip(), -1);
    EXPECT_TRUE(tab->sports().front().isSelected) << "all sports first";

    // The sport with the most boosted odds of a single sport.
    std::map<std::int64_t, int> perSport;
    for (const auto& section : tab->data()) {
        if (const auto* header = section.elements.front().as<BoostedOddsOfferHeaderUIModel>(); header && header->sportId != 0) {
            ++perSport[header->sportId];
        }
    }
    // max_element on an empty map would return end(), which must not be dereferenced below.
    ASSERT_FALSE(perSport.empty());
    // Compares the counts, not the sport ids. With counts {1: 3, 2: 5, 4: 5} it gives sport 2, the
    // first of the largest, and the filtered list must then have 5 sections.
    const auto busiest = std::max_element(perSport.begin(), perSport.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_GE(busiest->second, 2) << "two boosted odds of one sport in the small offer";
    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.sportFilter_" + std::to_string(busiest->first)));
    // Chip and list are awaited together, so a chip already selected above a list not yet filtered
    // does not pass.
    ASSERT_TRUE(app.runUntil([&] { return walk.selectedChip() == busiest->first && tab->data().size() == static_cast<std::size_t>(busiest->second); }))
        << "only that sport's boosted odds";
    EXPECT_FALSE(tab->sports().front().isSelected);

    // Two footers' buttons: each turns selected at once, and the cart counts both.
    std::vector<QPointer<BoostedOddsOfferFooterTableViewCell>> tapped;
    // The data being filtered does not prove that the cells are laid out, so the footers
    // themselves are awaited.
    ASSERT_TRUE(app.runUntil([&] { return walk.footers().size() >= 2; }));
    for (auto* footer : walk.footers()) {
        if (tapped.size() < 2) tapped.emplace_back(footer);
    }
    // A QPointer turns null when its cell is destroyed, which is how a rebuilt row is noticed
    // after the taps.
    std::vector<QPointer<platform::ui::TableViewCell>> before;
    for (auto* cell : tab->tableView()->visibleCells()) before.emplace_back(cell);
    // Must be created before the taps, as rebuilt() is asked afterwards what happened to the rows
    // since.
    RowsInView rows(tab->tableView());
    for (const auto& footer : tapped) {
        auto* button = footer->outcomeView();
        EXPECT_FALSE(button->isSelected());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // Checked straight after the click, without runUntil: the button may not wait for the
        // cart's answer.
        EXPECT_TRUE(button->isSelected()) << "the button turns at once";
    }
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "2"; })) << "both in the boosted-odds cart";
    for (const auto& footer : tapped) {
        ASSERT_FALSE(footer.isNull()) << "the footers stay the same cells";
        EXPECT_TRUE(footer->outcomeView()->isSelected());
    }
    for (const auto& cell : before) EXPECT_FALSE(cell.isNull()) << "no row was rebuilt by the taps";
    EXPECT_EQ(rows.rebuilt(), std::vector<platform::ui::IndexPath>{}) << "every row stayed in its cell, shown all along";
    // Counts over the whole data, rows out of view included, so a selection shown only by the
    // button, or a third one elsewhere, would fail.
    std::size_t selectedInData = 0;
    for (const auto& section : tab->data()) {
        for (const auto& row : section.elements) {
            if (const auto* footer = row.as<BoostedOddsOfferFooterUIModel>(); footer && footer->isSelected) ++selectedInData;
        }
    }
    EXPECT_EQ(selectedInData, 2u);

    // All sports again from its chip, the two still selected.
    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.sportFilter_-1"));
    ASSERT_TRUE(app.runUntil([&] { return walk.selectedChip() == -1 && tab->sports().front().isSelected; }));
}

TEST(BoostedOddsTabLaunch, TheCombinedCartsIncentiveHelpOpensTheGridWhichItsBackButtonCloses) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());

    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_EQ(sports.tapOutcomesOfEvents(2).size(), 2u);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(2));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"));

    // Two selections of a combined bet: a third one would bring the first boost.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.boost.incentive.button"));
    // The footer label can be on screen before its text is set; the checks below read that text,
    // so it is awaited too.
    ASSERT_TRUE(app.runUntil([&] {
        auto* rows = app.shown("vod.evidavozide.combiBoost.grid.betsCount.value");
        auto* footer = qobject_cast<QLabel*>(app.shown("vod.evidavozide.combiBoost.grid.boost.footer"));
        return rows && footer && !footer->text().isEmpty();
    })) << "the grid with its levels and conditions";
    EXPECT_GE(app.countShown(QStringLiteral("vod.evidavozide.combiBoost.grid.betsCount.value")), 2u);
    // The offer asks odds of 1,50 per selection: the first step and the conditions both say so.
    QTextDocument steps;
    // The label holds rich text. Passing it through a document drops the markup, so tags inside
    // the sentence cannot break the match.
    steps.setHtml(qobject_cast<QLabel*>(app.shown("vod.evidavozide.combiBoost.grid.steps.first"))->text());
    EXPECT_TRUE(steps.toPlainText().contains(QStringLiteral("de cote 1,50 minimum"))) << steps.toPlainText().toStdString();
    EXPECT_TRUE(qobject_cast<QLabel*>(app.shown("vod.evidavozide.combiBoost.grid.boost.footer"))->text().contains(QStringLiteral("au moins 1,50.")));

    ASSERT_TRUE(app.click("vod.evidavozide.combiBoost.grid.back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.combiBoost.grid"); }));
    EXPECT_NE(app.shown("ror.ozerezuzora.ravaz.mycart"), nullptr) << "back on the cart";
}

TEST(BoostedOddsTabLaunch, WithoutBoostedOddsTheEmptyViewsButtonOpensHome) {
    testsupport::BackendProcess backend({"--db-profile", "small", "--db-boosted-odds", "off"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    BoostedOddsTabWalk walk{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());

    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.tabbar.item"));
    // The empty view is awaited first; only then does a hidden list mean that there is nothing to
    // show, rather than a tab still loading.
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozides.boostedodds.empty.nocombi") != nullptr; }));
    EXPECT_FALSE(walk.tab()->tableView()->isVisible()) << "no list";
    EXPECT_FALSE(walk.tab()->sportFilterBar()->isVisible()) << "no chips";

    ASSERT_TRUE(app.click("vod.evidavozides.boostedodds.empty.goToHome"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabBar()->selectedIndex() == 0; })) << "home's tab";
}

// A new offer, installed while the tab stays open, withdraws one boosted odd. The cart refuses
// its footer's tap: the button does not stay selected, the list read again leaves that boosted
// odd out, and the cart stays empty.
TEST(BoostedOddsTabLaunch, ATapOnABoostedOddANewOfferWithdrew_IsRefusedAndTheButtonTurnsBack) {
    testsupport::BackendProcess backend(NewOfferWalk::backendOptions());
    TemporaryDirectory data;
    auto clock = std::make_shared<testsupport::ShiftedClock>();
    // The app and NewOfferWalk share this one clock, so time moved on by the walk is also the time
    // the app reads.
    AppRun app(data.path(), backend.url(), [&](AppEnvironment::Sources& sources) { sources.clock = clock; });
    SportsTabWalk sports{app};
    BoostedOddsTabWalk walk{app};
    NewOfferWalk newOffer{app, *clock, backend.url()};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(app.click("vod.evidavozide.boostedodds.tabbar.item"));
    ASSERT_TRUE(walk.listShown());
    auto* tab = walk.tab();

    ASSERT_NO_FATAL_FAILURE(newOffer.publishAndComeBackLater());
    // The app has taken the new offer once the boosted odds it reads lack one the list still shows.
    const auto boostedOdds = ServiceLocator::require<BoostedOddsRepositoryProtocol>();
    // Zero stands for "none found yet" and ends the wait once replaced.
    std::int64_t withdrawn = 0;
    ASSERT_TRUE(app.runUntil([&] {
        // Filled afresh at each poll, since the repository's content changes when the new offer
        // arrives. With 11 and 13 offered and 11, 12 and 13 listed, withdrawn becomes 12; if
        // several were missing, the last one listed would be kept.
        std::set<std::int64_t> offered;
        for (const auto& combination : boostedOdds->getBoostedOdds()) offered.insert(combination.marketBonusId);
        for (const auto& section : tab->data()) {
            if (!offered.count(section.model.marketBonusId)) withdrawn = section.model.marketBonusId;
        }
        return withdrawn != 0;
    })) << "the list still shows a boosted odd the new offer withdrew";

    // Held by QPointer because the list read again after the refusal may destroy this cell.
    const QPointer<BoostedOddsOfferFooterTableViewCell> footer(walk.scrollToFooter(withdrawn));
    ASSERT_FALSE(footer.isNull()) << "its footer in view";
    auto* button = footer->outcomeView();
    ASSERT_FALSE(button->isSelected());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    const auto listed = [&] {
        for (const auto& section : tab->data()) {
            if (section.model.marketBonusId == withdrawn) return true;
        }
        return false;
    };
    // The removal from the list marks the end of the refusal, so the button, the models and the
    // cart are checked only after it.
    ASSERT_TRUE(app.runUntil([&] { return !listed(); })) << "the withdrawn boosted odd leaves the list";
    // Three outcomes are accepted: the cell was destroyed, it was reused for another boosted odd,
    // or it still shows this one unselected. The order matters, as isNull() guards the calls after
    // it.
    EXPECT_TRUE(footer.isNull() || footer->marketBonusId() != withdrawn || !footer->outcomeView()->isSelected())
        << "its button does not stay selected";
    for (const auto& section : tab->data()) {
        for (const auto& row : section.elements) {
            if (const auto* model = row.as<BoostedOddsOfferFooterUIModel>()) {
                EXPECT_FALSE(model->isSelected);
            }
        }
    }
    // The floating count is text: "2" after two accepted taps in the first test, empty here.
    EXPECT_TRUE(app.floatingCount().isEmpty()) << "the cart took nothing";
}

}  // namespace
}  // namespace quorva::test
