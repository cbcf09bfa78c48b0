#pragma once

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferButton.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::test {

// Where a widget is on its window.
inline QRect onWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// What a person does on the sports tab of a launched app: the tab, a sport's page, its lists'
// rows and outcome buttons, found on the window and touched with real clicks.
struct SportsTabWalk {
    static constexpr std::size_t kSportsTab = 2;

    AppRun& app;

    platform::ui::ViewController* top() const {
        auto* stack = app.tabStack(kSportsTab);
        return stack ? stack->topViewController() : nullptr;
    }
    SportDetailsViewController* sportPage() const { return dynamic_cast<SportDetailsViewController*>(top()); }
    // The list of the sport page or of the favourites, whichever is on top.
    DateSectionedOfferListView* list() const {
        if (auto* details = sportPage()) return details->listView();
        if (auto* favorites = dynamic_cast<FavoriteEventsViewController*>(top())) return favorites->listView();
        return nullptr;
    }
    // Until the list on top has its rows, laid out.
    bool listLoaded() {
        const bool loaded = app.runUntil([&] {
            auto* shown = list();
            return shown && shown->isVisible() && !shown->loader() && !shown->fullData().empty();
        });
        if (loaded) list()->tableView()->layoutIfNeeded();
        return loaded;
    }
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        if (auto* shown = list()) {
            for (auto* cell : shown->tableView()->visibleCells()) {
                if (auto* typed = dynamic_cast<Cell*>(cell); typed && typed->isVisible()) found.push_back(typed);
            }
        }
        return found;
    }
    // The list a few rows further down, as the wheel moves it; false at its end.
    bool scrollDown() { return wheel(-360); }
    // One turn of the wheel over the rows (negative: down the list); false when the list stayed.
    bool wheel(int angle) {
        auto* table = list()->tableView();
        const int before = table->verticalScrollBar()->value();
        const QPointF at(100, 300);
        QWheelEvent event(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table->viewport(), &event);
        table->layoutIfNeeded();
        return table->verticalScrollBar()->value() != before;
    }

    // The tab bar once the launch is over, the player's consent given, the window tall enough
    // for a whole day of events.
    void reachTheTabs(AppRun::ConsentAnswer answer = AppRun::ConsentAnswer::continueWithoutAccepting) {
        ASSERT_NO_FATAL_FAILURE(app.reachHome(answer));
        app.launch->window().resize(390, 2400);
    }
    bool openTab() {
        return app.click("vod.evidavozide.sports.tabbar.item") && app.runUntil([&] { return app.shown("vod.evidavozide.sports"); });
    }
    // The whole offer of the first sport the tab lists, through its "all offer" row.
    bool openFirstSport() { return openSport(std::nullopt); }
    // The whole offer of the sport `sportId` (the first listed when none), through its "all offer" row.
    bool openSport(std::optional<std::int64_t> sportId) {
        const QString name = QStringLiteral("vod.evidavozide.sports.alloffer_") + (sportId ? QString::number(*sportId) : QString());
        QWidget* row = nullptr;
        if (!app.runUntil([&] {
                // The first listed is the highest on the window: the order the list made its cells
                // in says nothing of where they show (a reload makes them last row first).
                const QRect window = app.launch->window().rect();
                for (auto* cell : app.launch->window().findChildren<QWidget*>()) {
                    if (!cell->isVisible() || !window.contains(onWindow(cell).topLeft())) continue;
                    if (!(sportId ? cell->objectName() == name : cell->objectName().startsWith(name))) continue;
                    if (!row || onWindow(cell).top() < onWindow(row).top()) row = cell;
                }
                return row != nullptr;
            })) {
            return false;
        }
        auto* button = row->findChild<AllOfferButton*>();
        if (!button) return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // The page's chips come after its rows, as a player sees them appear.
        return app.runUntil([&] { return sportPage() != nullptr; }) && listLoaded() && app.runUntil([&] {
                   for (auto* chip : sportPage()->view()->findChildren<QWidget*>("vod.evidavozide.chipFilter.label")) {
                       if (chip->isVisible()) return true;
                   }
                   return false;
               });
    }
    // Taps one enabled outcome of each of `count` events shown, one after the other, each time on
    // the button the list shows after the previous tap, once the floating cart button counts the
    // previous one; the events' ids in order.
    std::vector<std::int64_t> tapOutcomesOfEvents(std::size_t count) {
        std::vector<std::int64_t> events;
        while (events.size() < count) {
            BaseOutcome* next = nullptr;
            for (auto* row : cells<OutcomesTableViewCell>()) {
                if (!row->eventId || std::find(events.begin(), events.end(), *row->eventId) != events.end()) continue;
                for (auto* button : row->outcomeViews()) {
                    if (!next && button->isVisible() && button->isEnabled() && !button->isSelected()) {
                        next = button;
                        events.push_back(*row->eventId);
                    }
                }
                if (next) break;
            }
            if (!next) {
                if (!scrollDown()) return events;
                continue;
            }
            QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
            const QString expected = QString::number(events.size());
            if (!app.runUntil([&] { return app.floatingCount() == expected; })) return events;
            list()->tableView()->layoutIfNeeded();
        }
        return events;
    }
};

}  // namespace quorva::test
