// The open-bets tab of the launched app against quorva-backend, as a person uses it: a sport
// chip, two competitions chosen on the filter sheet closed by a swipe, the day chips and the
// scroll, a second tap on the tab back to the top, the tab left and shown again over its former
// rows, an outcome into the cart and an event's match screen.
#include "tests/app/DependencyInjection/SportsTabWalk.h"
#include "tests/app/DependencyInjection/RowsInView.h"

#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewController.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Views/CounterIconView.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TextClick.h"

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"

#include <gtest/gtest.h>

#include <map>

#include <set>

namespace quorva::test {
namespace {

constexpr std::size_t kOpenBetsTab = 1;
constexpr std::int64_t kFootball = 100;

// One notch of a mouse wheel (or a trackpad swipe) over a widget.
void wheel(QWidget* target, QPoint delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

struct OpenBetsTabWalk {
    AppRun& app;

    platform::ui::ViewController* top() const {
        auto* stack = app.tabStack(kOpenBetsTab);
        return stack ? stack->topViewController() : nullptr;
    }
    OpenBetsTabViewController* tab() const {
        auto* stack = app.tabStack(kOpenBetsTab);
        return stack && !stack->viewControllers().empty()
                   ? dynamic_cast<OpenBetsTabViewController*>(stack->viewControllers().front().get())
                   : nullptr;
    }
    // The competitions sheet, while it is presented over the tab's stack.
    OpenBetsFiltersViewController* sheet() const {
        auto* stack = app.tabStack(kOpenBetsTab);
        const auto presented = stack ? stack->presentedViewController() : nullptr;
        auto* navigation = dynamic_cast<platform::ui::NavigationController*>(presented.get());
        auto* screen = navigation ? dynamic_cast<OpenBetsFiltersViewController*>(navigation->topViewController()) : nullptr;
        return screen && screen->view()->isVisible() ? screen : nullptr;
    }
    bool listLoaded() {
        const bool loaded = app.runUntil([&] {
            auto* list = tab() ? tab()->listView() : nullptr;
            return list && list->isVisible() && !list->loader() && !list->fullData().empty() &&
                   !tab()->datesShortcutController().dates().empty();
        });
        if (loaded) tab()->listView()->tableView()->layoutIfNeeded();
        return loaded;
    }
    // The competitions of the events listed.
    std::set<std::string> listedCompetitions() const {
        std::set<std::string> names;
        for (const auto& day : tab()->listView()->fullData()) {
            for (const auto& event : day.events) names.insert(event.model.eventDetails.competition);
        }
        return names;
    }
    std::optional<DateShortcutUIModel> selectedDay() const { return tab()->datesShortcutController().selectedDateShortcut(); }
    // The day whose section has begun at the top edge of the rows, under the header.
    std::optional<platform::Date> topDay() const {
        auto* table = tab()->listView()->tableView();
        const double edge = table->contentInset().top + table->contentOffset().y() + 1;
        const auto& days = tab()->listView()->data();
        std::optional<platform::Date> day;
        for (std::size_t section = 0; section < days.size() && table->rectForHeader(static_cast<int>(section)).top() <= edge; ++section) {
            day = days[section].model.date;
        }
        return day;
    }
};

TEST(OpenBetsTabLaunch, SportCompetitionsBySwipeDaysScrollOutcomeAndMatch) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    OpenBetsTabWalk walk{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());

    ASSERT_TRUE(app.click("vod.evidavozide.openbets.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.openbets") != nullptr; }));
    ASSERT_TRUE(walk.listLoaded()) << "every open event, in day sections, with the day chips";
    auto* tab = walk.tab();
    EXPECT_EQ(tab->competitionCounterIconView()->badge()->isVisible(), false);

    // Football in the sport bar: the bar keeps its chips, only their looks change.
    const auto chips = [&] {
        std::map<QString, QWidget*> found;
        for (auto* chip : tab->view()->findChildren<SportFilterCollectionViewCell*>()) {
            if (chip->isVisible()) found[chip->objectName()] = chip;
        }
        return found;
    };
    const auto before = chips();
    ASSERT_GT(before.size(), 2u);
    ASSERT_TRUE(app.click("vod.evidavozide.openbets.sportFilter_" + std::to_string(kFootball)));
    ASSERT_TRUE(app.runUntil([&] {
        return tab->sportsCompetitionsFilters() && tab->sportsCompetitionsFilters()->at(kFootball).isSportFilterChecked;
    }));
    EXPECT_EQ(chips(), before);
    ASSERT_TRUE(walk.listLoaded());

    // The competitions sheet: two football competitions, each by its name, then a drag down.
    ASSERT_TRUE(app.click(OpenBetsTabViewController::kCompetitionsButtonName));
    ASSERT_TRUE(app.runUntil([&] { return walk.sheet() != nullptr; }));
    // The offer's big European leagues make the top-football group, which heads football.
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* box : walk.sheet()->view()->findChildren<QAbstractButton*>()) {
            if (box->isVisible() && box->objectName().startsWith("vod.evidavozide.openbets.filters.competition.checkbox_topFoot(") &&
                box->objectName().endsWith("_" + QString::number(kFootball))) {
                return true;
            }
        }
        return false;
    })) << "the top-football group";
    std::set<std::string> chosen;
    for (int i = 0; i < 2; ++i) {
        QAbstractButton* box = nullptr;
        std::string name;
        ASSERT_TRUE(app.runUntil([&] {
            for (auto* candidate : walk.sheet()->view()->findChildren<QAbstractButton*>()) {
                const auto id = candidate->objectName();
                if (!candidate->isVisible() || candidate->isChecked() ||
                    !id.startsWith("vod.evidavozide.openbets.filters.competition.checkbox_actual(") ||
                    !id.endsWith("_" + QString::number(kFootball))) {
                    continue;
                }
                for (const auto& section : walk.sheet()->sections()) {
                    for (const auto& row : section.competitions) {
                        if (id.contains(QString::fromStdString(competitionIdText(row.competitionId)) + "_") &&
                            !chosen.count(row.competitionName)) {
                            name = row.competitionName;
                            box = candidate;
                            return true;
                        }
                    }
                }
            }
            return false;
        }));
        // A click in the middle of the competition's name, beside its box.
        QLabel* title = nullptr;
        for (auto* label : box->parentWidget()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == QString::fromStdString(name)) title = label;
        }
        ASSERT_NE(title, nullptr) << name;
        // Where a person would tap once the sheet has stopped sliding: on a loaded machine the
        // click came while it was still moving and landed beside the name.
        ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
        testsupport::clickText(*title);
        chosen.insert(name);
        ASSERT_TRUE(app.runUntil([&] { return checkedCompetitionIds(walk.sheet()->sportsCompetitionsFilters()).size() == chosen.size(); }));
    }
    auto* list = walk.sheet()->view()->findChild<QScrollArea*>("vod.evidavozide.openbets.filters.list");
    ASSERT_NE(list, nullptr);
    QWidget* viewport = list->viewport();
    const QPoint from(viewport->width() / 2, 20);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, 60));
    QTest::mouseMove(viewport, from + QPoint(0, 160));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, 160));
    ASSERT_TRUE(app.runUntil([&] { return walk.sheet() == nullptr; })) << "a swipe down closes the sheet";

    ASSERT_TRUE(app.runUntil([&] { return walk.listedCompetitions() == chosen; })) << "only the chosen competitions";
    EXPECT_EQ(tab->competitionCounterIconView()->countLabel()->text(), "2");
    ASSERT_TRUE(walk.listLoaded());

    // A later enabled day: the list goes to its section.
    const auto dates = tab->datesShortcutController().dates();
    std::optional<std::size_t> later;
    for (std::size_t i = dates.size(); i-- > 0;) {
        if (dates[i].isEnabled && !dates[i].isSelected) later = i;
    }
    if (later) {
        auto* collection = tab->datesShortcutController().collectionView();
        // A swipe along the day bar until the chip is in full view.
        const auto chipInView = [&] {
            collection->layoutIfNeeded();
            auto* cell = collection->cellForItem({0, static_cast<int>(*later)});
            if (!cell || !cell->isVisible()) return static_cast<platform::ui::CollectionViewCell*>(nullptr);
            const QRect inBar(cell->mapTo(collection->viewport(), QPoint()), cell->size());
            return collection->viewport()->rect().contains(inBar) ? cell : nullptr;
        };
        for (int turn = 0; turn < 40 && !chipInView(); ++turn) wheel(collection->viewport(), QPoint(-120, 0));
        auto* chip = chipInView();
        ASSERT_NE(chip, nullptr);
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return walk.topDay() == dates[*later].date; })) << "the list shows the tapped day";
        ASSERT_TRUE(app.runUntil([&] { return walk.selectedDay() && walk.selectedDay()->date == dates[*later].date; }))
            << "the tapped chip stays selected";
        // Back up with the wheel: the chip follows the rows.
        auto* table = tab->listView()->tableView();
        for (int turn = 0; turn < 40 && walk.topDay() != dates.front().date && walk.topDay() == dates[*later].date; ++turn) {
            wheel(table->viewport(), QPoint(0, 240));
            table->layoutIfNeeded();
        }
        ASSERT_TRUE(walk.topDay().has_value());
        ASSERT_TRUE(app.runUntil([&] { return walk.selectedDay() && walk.selectedDay()->date == *walk.topDay(); }))
            << "the selected chip follows the scroll";
    }

    // A second tap on the tab takes the list back to its first row.
    auto* rows = tab->listView()->tableView();
    for (int turn = 0; turn < 3; ++turn) {
        wheel(rows->viewport(), QPoint(0, -240));
        rows->layoutIfNeeded();
    }
    ASSERT_TRUE(app.runUntil([&] { return rows->contentOffset().y() > 0; }));
    ASSERT_TRUE(app.click("vod.evidavozide.openbets.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return rows->contentOffset().y() <= 0; })) << "a re-tap scrolls to the top";
    EXPECT_NE(app.shown(kMenuBurgerButtonIdentifier), nullptr) << "the tab root carries the burger button";

    // Away to the home tab and back: the list is read again with its rows left in view and
    // painted, no loader over them, until the rows read take their place.
    const auto formerLists = tab->listView()->listsReceived();
    ASSERT_TRUE(app.click("vod.evidavozide.home.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return !tab->view()->isVisible(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.openbets.tabbar.item"));
    EXPECT_EQ(tab->listView()->loader(), nullptr) << "the former rows stay in view while the list is read again";
    ASSERT_TRUE(app.runUntil([&] { return tab->view()->isVisible(); }));
    EventDetailsTableViewCell* former = nullptr;
    for (auto* cell : tab->listView()->tableView()->visibleCells()) {
        if (auto* details = dynamic_cast<EventDetailsTableViewCell*>(cell); !former && details && details->isVisible()) former = details;
    }
    ASSERT_NE(former, nullptr);
    {
        // The event's name drawn: its label's box holds the text's colour beside the background's.
        auto* name = former->eventInformationsView()->matchLabel();
        QWidget& window = app.launch->window();
        const QImage painted = window.grab().toImage();
        const QRect box(name->mapTo(&window, QPoint()), name->size());
        std::set<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); y += 2) {
            for (int x = box.left(); x <= box.right(); x += 2) colours.insert(painted.pixel(x, y) & 0xF0F0F0);
        }
        EXPECT_GT(colours.size(), 1u) << "the former rows are painted while the list is read again";
    }
    // Read the same, the list keeps its rows; either way the view hears of it.
    ASSERT_TRUE(app.runUntil([&] { return tab->listView()->listsReceived() != formerLists; })) << "the list read again";
    ASSERT_TRUE(walk.listLoaded());

    // An outcome into the cart, without a reload of the rows.
    BaseOutcome* outcome = nullptr;
    for (auto* cell : tab->listView()->tableView()->visibleCells()) {
        if (auto* row = dynamic_cast<OutcomesTableViewCell*>(cell)) {
            for (auto* button : row->outcomeViews()) {
                if (!outcome && button->isVisible() && button->isEnabled()) outcome = button;
            }
        }
    }
    ASSERT_NE(outcome, nullptr);
    ASSERT_TRUE(testsupport::animationsAtRest());
    RowsInView inView(tab->listView()->tableView());
    QTest::mouseClick(outcome, Qt::LeftButton, {}, outcome->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "1"; }));
    EXPECT_TRUE(outcome->isSelected());
    EXPECT_EQ(inView.rebuilt(), std::vector<platform::ui::IndexPath>{}) << "every row stayed in its cell, shown all along";

    // An event's match screen on the tab's stack.
    EventDetailsTableViewCell* header = nullptr;
    for (auto* cell : tab->listView()->tableView()->visibleCells()) {
        if (auto* details = dynamic_cast<EventDetailsTableViewCell*>(cell); details && details->isVisible()) header = details;
    }
    ASSERT_NE(header, nullptr);
    auto* open = header->eventInformationsView()->fullViewButton();
    QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
    ASSERT_TRUE(app.runUntil([&] {
        auto* match = dynamic_cast<MatchTabsViewController*>(walk.top());
        return match && match->view()->isVisible();
    })) << "the match screen is pushed on the open-bets stack";
}

}  // namespace
}  // namespace quorva::test
