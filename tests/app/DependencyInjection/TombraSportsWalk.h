#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPageView.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorva::test {

// The visible children of a kind under a widget.
template <class W>
std::vector<W*> visibleUnder(QWidget* under) {
    std::vector<W*> found;
    if (!under) return found;
    for (auto* widget : under->findChildren<W*>()) {
        if (widget->isVisible()) found.push_back(widget);
    }
    return found;
}

// The screen of a type on top of what the window presents.
template <class Screen>
Screen* presentedScreen(AppRun& app) {
    for (auto shown = app.launch->window().rootViewController(); shown; shown = shown->presentedViewController()) {
        const auto* stack = dynamic_cast<platform::ui::NavigationController*>(shown.get());
        if (auto* top = stack ? dynamic_cast<Screen*>(stack->topViewController()) : nullptr) return top;
    }
    return nullptr;
}

// The pool game as a player goes through it: the tab's open grids, a grid played and validated,
// and the validated slip opened from the bet-slip area's my bets.
struct TombraSportsWalk {
    static constexpr std::size_t kPoolTab = 4;
    static constexpr const char* kBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader";
    static constexpr const char* kBadgedBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader.badge";

    AppRun& app;

    // The tab's first page, once it lists grids.
    TombraSportsOpenGridsViewController* openTheTab() {
        if (!app.click("vod.evidavozide.tombrasports.tabbar.item")) return nullptr;
        TombraSportsOpenGridsViewController* openGrids = nullptr;
        const bool listed = app.runUntil([&] {
            openGrids = app.screen<TombraSportsOpenGridsViewController>();
            return openGrids && !openGrids->data().empty();
        });
        return listed ? openGrids : nullptr;
    }

    TombraSportsPlayGridRootViewController* playGrid() {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsPlayGridRootViewController*>(stack->topViewController()) : nullptr;
    }

    std::vector<TombraSportsGridDefaultTableViewCell*> playRows() {
        auto* grid = playGrid();
        return visibleUnder<TombraSportsGridDefaultTableViewCell>(grid && grid->currentPage() ? grid->currentPage() : nullptr);
    }

    // From the open tab: the seven-match grid, a single on each match, validated, and its code
    // shown once, which keeps the slip in my bets. The code page is left by its back button.
    void playAndValidateTheSevenMatchGrid() {
        ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
        ASSERT_TRUE(app.runUntil([&] { return playGrid() && playGrid()->data() && playRows().size() == 7; }));
        for (std::size_t match = 0; match < 7; ++match) {
            auto* button = playRows()[match]->outcomeButton(0);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            ASSERT_TRUE(app.runUntil([&] { return playRows().size() == 7 && playRows()[match]->outcomeButton(0)->isChecked(); }));
        }
        auto* validate = app.shown("vod.evidavozide.tombragrid.validate.button");
        ASSERT_NE(validate, nullptr);
        ASSERT_TRUE(app.runUntil([&] { return validate->isEnabled(); }));
        ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.validate.button"));

        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
        ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"); }));
        ASSERT_TRUE(app.runUntil([&] { return validatedSlips().size() == 1; })) << "the shown code is copied into my bets";
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    }

    static std::vector<TombraSportsValidatedBetSlipDataModel> validatedSlips() {
        return ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>()->getTombraSportsValidatedBetSlips();
    }

    TombraSportsMyBetsRootViewController* myBets() { return presentedScreen<TombraSportsMyBetsRootViewController>(app); }

    TombraSportsMyBetsPageView* myBetsPage() { return myBets() ? myBets()->currentPage() : nullptr; }

    // In the bet-slip area on its my-bets page: the slip's grids button opens pool-game my bets,
    // shown once its line's seven matches are.
    void openTheSlipFromMyBets() {
        ASSERT_TRUE(app.runUntil([&] { return app.shown(kBetsTab) || app.shown(kBadgedBetsTab); }));
        ASSERT_TRUE(app.click(app.shown(kBadgedBetsTab) ? kBadgedBetsTab : kBetsTab));
        // The grid's button of the my-bets page (the code list has its own).
        QWidget* showGrid = nullptr;
        ASSERT_TRUE(app.runUntil([&] {
            QWidget* betsPage = app.shown("ror.ozerezuzora.ravaz.mybets");
            const auto buttons = betsPage ? betsPage->findChildren<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.showgrid")
                                          : QList<QWidget*>{};
            showGrid = nullptr;
            for (auto* button : buttons) {
                if (button->isVisible()) showGrid = button;
            }
            return showGrid != nullptr;
        }));
        QTest::mouseClick(showGrid, Qt::LeftButton, {}, showGrid->rect().center());
        ASSERT_TRUE(app.runUntil([&] {
            return myBets() && myBets()->myGrid() && myBets()->myGrid()->bets.size() == 1 && myBetsPage() &&
                   visibleUnder<TombraSportsGridDefaultTableViewCell>(myBetsPage()).size() == 7;
        })) << "screen " << (myBets() != nullptr) << ", model " << (myBets() && myBets()->myGrid()) << ", page "
            << (myBetsPage() != nullptr) << ", rows "
            << (myBetsPage() ? visibleUnder<TombraSportsGridDefaultTableViewCell>(myBetsPage()).size() : 0u);
        EXPECT_TRUE(app.shown("vod.evidavozide.tombraSports.myBets"));
    }

    void closeMyBets() {
        ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.myBets.back"));
        ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.myBets"); }));
    }

    // The player leaves the app and comes back after a stay long enough for it to start again
    // (the backend's "splash_refreshSessionMinutes=0"), which downloads the databases anew.
    void leaveAndComeBack() {
        QWidget& window = app.launch->window();
        window.showMinimized();
        ASSERT_TRUE(app.runUntil([&] { return window.isMinimized(); }));
        window.showNormal();
        window.activateWindow();
        ASSERT_TRUE(app.runUntil([&] { return app.splash() != nullptr; })) << "the app starts again";
        ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
    }
};

}  // namespace quorva::test
