#include "app/Utils/Views/MainScreen.h"

#include "widgetshared/AppConstants.h"

#include "tests/Support/QtEventLoop.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorva {
namespace {

// Adopts a window of that height and ends the process with 0 when the app then counts as a
// small screen, 1 otherwise.
[[noreturn]] void adoptAndExit(int height) {
    testsupport::ensureApplication();
    QWidget window;
    window.resize(320, height);
    MainScreen::adopt(window);
    std::_Exit(ZNTWidgetCommon::AppConstants::isSmallScreen() ? 0 : 1);
}

TEST(MainScreen, Adopt_SmallScreenFollowsTheRealWindowHeight) {
    // The flag is computed once per process, and any earlier screen in this process may have
    // read it: each height is judged in a fresh process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int height;
        bool small;
    } cases[] = {{568, true}, {480, true}, {569, false}, {900, false}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.height);
        EXPECT_EXIT(adoptAndExit(item.height), ::testing::ExitedWithCode(item.small ? 0 : 1), "");
    }
}

}  // namespace
}  // namespace quorva
