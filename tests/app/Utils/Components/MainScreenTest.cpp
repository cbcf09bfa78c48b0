#include "app/Utils/Views/MainScreen.h"

#include "widgetshared/AppConstants.h"

#include "tests/Support/QtEventLoop.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The flag is computed once per process; this test process reads it nowhere else.
TEST(MainScreen, Adopt_SmallScreenFollowsTheRealWindowHeight) {
    testsupport::ensureApplication();
    QWidget window;
    window.resize(320, 568);
    MainScreen::adopt(window);
    EXPECT_TRUE(ZNTWidgetCommon::AppConstants::isSmallScreen());
}

}  // namespace
}  // namespace quorva
