#pragma once

#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "tests/Support/BackendCall.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorva::test {

// A control route of the backend.
inline int backendPost(const std::string& url, const std::string& path) {
    const auto answer = testsupport::backendCall(url + path, platform::HttpMethod::post);
    return answer ? answer->statusCode : 0;
}

// Bets that the backend settles, as a player makes and follows them. The soonest event of the
// offer settles in the second results file with a winner, so its first market's first two
// outcomes, bet on apart, make one won slip and one lost. The app takes the new results when it
// comes back after a stay in the background long enough to start again (the backend's
// "splash_refreshSessionMinutes=0").
struct SettledBetsWalk {
    static constexpr const char* kBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader";
    static constexpr const char* kBadgedBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader.badge";

    AppRun& app;

    // Two single slips of 2 on the two sides, each validated and its code shown once, which
    // keeps it in my bets; the bet-slip area closed after each.
    void betOnBothSidesOfTheSoonestMarket() {
        // The open-bets tab lists every event by its start: the soonest comes first.
        ASSERT_TRUE(app.click("vod.evidavozide.openbets.tabbar.item"));
        OpenBetsTabViewController* tab = nullptr;
        ASSERT_TRUE(app.runUntil([&] {
            auto* stack = app.tabStack(1);
            tab = stack && !stack->viewControllers().empty()
                      ? dynamic_cast<OpenBetsTabViewController*>(stack->viewControllers().front().get())
                      : nullptr;
            return tab && tab->listView() && tab->listView()->isVisible() && !tab->listView()->fullData().empty();
        }));
        const auto firstOutcome = [&](std::size_t position) -> BaseOutcome* {
            OutcomesTableViewCell* top = nullptr;
            auto* table = tab->listView()->tableView();
            table->layoutIfNeeded();
            for (auto* cell : table->visibleCells()) {
                auto* row = dynamic_cast<OutcomesTableViewCell*>(cell);
                if (row && row->isVisible() && (!top || row->mapTo(table, QPoint()).y() < top->mapTo(table, QPoint()).y())) top = row;
            }
            return top && position < top->outcomeViews().size() ? top->outcomeViews()[position] : nullptr;
        };

        for (std::size_t side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            BaseOutcome* outcome = nullptr;
            ASSERT_TRUE(app.runUntil([&] {
                outcome = firstOutcome(side);
                return outcome && outcome->isVisible() && outcome->isEnabled();
            }));
            QTest::mouseClick(outcome, Qt::LeftButton, {}, outcome->rect().center());
            ASSERT_NO_FATAL_FAILURE(app.enterASingleStake("2"));
            ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

            // Its code, shown once, keeps the slip in my bets.
            QWidget* show = nullptr;
            ASSERT_TRUE(app.runUntil([&] {
                std::size_t actions = 0;
                for (auto* widget : app.launch->window().findChildren<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton")) {
                    if (widget->isVisible()) {
                        ++actions;
                        show = widget;
                    }
                }
                return actions == side + 1;
            })) << "one code per validated slip";
            // The newest code heads the list.
            for (auto* widget : app.launch->window().findChildren<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton")) {
                if (widget->isVisible() && widget->mapToGlobal(QPoint()).y() < show->mapToGlobal(QPoint()).y()) show = widget;
            }
            QTest::mouseClick(show, Qt::LeftButton, {}, show->rect().center());
            ASSERT_TRUE(app.runUntil([&] {
                auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
                return image && !image->pixmap().isNull();
            }));
            ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
            ASSERT_NO_FATAL_FAILURE(closeTheBetSlipArea());
        }
    }

    // The backend publishes the results; the player leaves the app and comes back.
    void settleAndComeBack(const std::string& backendUrl) {
        ASSERT_EQ(backendPost(backendUrl, "/_test/databases/results-next"), 204);
        ASSERT_EQ(backendPost(backendUrl, "/_test/databases/results-next"), 204);
        QWidget& window = app.launch->window();
        window.showMinimized();
        ASSERT_TRUE(app.runUntil([&] { return window.isMinimized(); }));
        window.showNormal();
        window.activateWindow();
        ASSERT_TRUE(app.runUntil([&] { return app.splash() != nullptr; })) << "the app starts again";
        ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
    }

    // The bet-slip area's my-bets page, by the floating button and the page's tab.
    void openMyBets() {
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
        ASSERT_TRUE(app.runUntil([&] { return app.shown(kBetsTab) || app.shown(kBadgedBetsTab); }));
        ASSERT_TRUE(app.click(app.shown(kBadgedBetsTab) ? kBadgedBetsTab : kBetsTab));
    }

    void closeTheBetSlipArea() {
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
        ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat") && app.floatingCount().isEmpty(); }));
    }

    // The statuses of the bets shown on the my-bets page (a single slip shows its bet open).
    std::multiset<std::string> shownResults() {
        const QString prefix = QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.status.");
        std::multiset<std::string> results;
        QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
        if (!page) return results;
        for (auto* widget : page->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->objectName().startsWith(prefix)) {
                results.insert(widget->objectName().mid(prefix.size()).toStdString());
            }
        }
        return results;
    }
};

}  // namespace quorva::test
