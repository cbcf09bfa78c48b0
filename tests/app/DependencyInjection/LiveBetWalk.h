#pragma once

// A live bet reached as a player reaches it against quorva-backend: a single bet of 2 € on the
// first sport's first event, its code shown once so the slip stays in my bets, the event's score
// published by the backend, then a tap on the bet's title opening the event's live details. The
// backend must let each sport's first event kick off within the half hour
// (`--db-first-kickoff-minutes`), and the tabs be reached already.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/TextClick.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quorva::test {

struct LiveBetWalk {
    static constexpr const char* kBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader";
    static constexpr const char* kBadgedBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader.badge";
    // The bet's event line in its slip on my bets.
    static constexpr const char* kEventInformation = "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.eventinformationlabel";

    AppRun& app;
    std::string backendUrl;
    std::int64_t event = 0;

    void placeTheBet() {
        SportsTabWalk sports{app};
        ASSERT_TRUE(sports.openTab());
        ASSERT_TRUE(sports.openFirstSport());
        const auto events = sports.tapOutcomesOfEvents(1);
        ASSERT_EQ(events.size(), 1u);
        event = events.front();

        ASSERT_NO_FATAL_FAILURE(app.enterASingleStake("2"));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
        ASSERT_TRUE(app.runUntil([&] {
            auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
            return image && !image->pixmap().isNull();
        }));
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
        ASSERT_TRUE(app.click(kBadgedBetsTab));
        ASSERT_TRUE(app.runUntil([&] { return app.shown(kEventInformation); }));
    }

    void publishTheScore(const std::string& score) {
        const auto path = "/livescore/pac/" + std::to_string(event) + ".json";
        ASSERT_TRUE(testsupport::backendCall(backendUrl + path, platform::HttpMethod::put, score));
    }

    // The bet's row tapped in the middle of its title, where a person taps it, on my bets.
    void openTheLiveDetails(DetailsLiveTabsViewController*& screen) {
        QWidget* row = app.shown(kEventInformation);
        while (row && !row->objectName().startsWith(QStringLiteral("ror.ozerezuzora.ravaz.mybets.bet."))) row = row->parentWidget();
        ASSERT_NE(row, nullptr);
        auto* title = row->findChild<QLabel*>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel"));
        ASSERT_NE(title, nullptr);
        testsupport::clickText(*title);
        ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.detailsLive"); }));
        screen = app.screen<DetailsLiveTabsViewController>();
        ASSERT_NE(screen, nullptr);
    }
};

}  // namespace quorva::test
