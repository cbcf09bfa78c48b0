#pragma once

class QWidget;

namespace quorva {

// On the desktop the app's main window stands for the phone's main screen.
class MainScreen {
public:
    // Hands the window's height, in points, to the values computed from the screen's bounds
    // (AppConstants.isSmallScreen); called once the window has its size, before any screen
    // reads them.
    static void adopt(const QWidget& window);
};

}  // namespace quorva
