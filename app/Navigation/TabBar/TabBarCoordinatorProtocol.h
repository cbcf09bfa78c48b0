#pragma once

namespace quorva {

// The routes the tab bar and its presenter take through the app coordinator.
class TabBarCoordinatorProtocol {
public:
    virtual ~TabBarCoordinatorProtocol() = default;
    // The home tab with no child destination.
    virtual void navigateToHome() = 0;
    // The stored winnings-transfer page.
    virtual void navigateToKowPage() = 0;
};

}  // namespace quorva
