// The notice of an unsupported system, in the launched app over the backend stand-in.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

void onSystem(AppEnvironment::Sources& sources, const std::string& version) {
    sources.readSystemVersion = [version] { return version; };
}

// The tab bar has appeared: whatever it shows on appearing is up.
bool tabBarAppeared(AppRun& app) {
    return app.runUntil([&] {
        const auto* tabs = app.tabBar();
        return tabs && tabs->appearanceState() == platform::ui::AppearanceState::appeared;
    });
}

TEST(ObsolescenceLaunch, AnOldSystemIsToldOnceOverTheTabBar_TheButtonClosesIt_ASupportedOneNever) {
    // The backend's configuration supports releases from 12 on.
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    {
        AppRun app(data.path(), backend.url(), [](auto& sources) { onSystem(sources, "11.4"); });
        ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
        ASSERT_TRUE(tabBarAppeared(app));
        ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.obsolescence.understand") != nullptr; }));
        auto* title = qobject_cast<QLabel*>(app.shown("vod.evidavozide.obsolescence.title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromStdString(R::string::obsolescence::popupTitle()).toUpper());
        ASSERT_TRUE(app.click("vod.evidavozide.obsolescence.understand"));
        EXPECT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.obsolescence.title") == nullptr; }));
        EXPECT_TRUE(app.showsTabBar());
    }
    {
        // The next launch on the same system: already told for this minimum.
        AppRun again(data.path(), backend.url(), [](auto& sources) { onSystem(sources, "11.4"); });
        ASSERT_TRUE(tabBarAppeared(again));
        EXPECT_EQ(again.shown("vod.evidavozide.obsolescence.title"), nullptr);
    }
    TemporaryDirectory fresh;
    AppRun supported(fresh.path(), backend.url(), [](auto& sources) { onSystem(sources, "12"); });
    ASSERT_NO_FATAL_FAILURE(supported.passOnboarding());
    ASSERT_TRUE(tabBarAppeared(supported));
    EXPECT_EQ(supported.shown("vod.evidavozide.obsolescence.title"), nullptr);
}

}  // namespace
}  // namespace quorva::test
