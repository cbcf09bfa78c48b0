#include "widgetshared/AppConstants.h"

#include <atomic>
#include <cmath>

namespace ZNTWidgetCommon::AppConstants {

namespace {

constexpr double kSmallScreenMaximumHeight = 568.0;

// NaN until the app tells the screen height.
std::atomic<double>& screenHeight() {
    static std::atomic<double> height{std::nan("")};
    return height;
}

}  // namespace

bool isIPad() {
    // The desktop build never runs on a tablet.
    static const bool value = false;
    return value;
}

bool isSmallScreen() {
    static const bool value = isSmallScreenHeight(screenHeight().load());
    return value;
}

double tableBottomInset() {
    static const double value = 120.0;
    return value;
}

void setScreenHeight(double heightInPoints) { screenHeight().store(heightInPoints); }

bool isSmallScreenHeight(double heightInPoints) {
    // NaN (height never set) compares false.
    return heightInPoints <= kSmallScreenMaximumHeight;
}

}  // namespace ZNTWidgetCommon::AppConstants
