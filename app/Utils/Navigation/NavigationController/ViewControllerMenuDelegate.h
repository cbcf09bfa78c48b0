#pragma once

namespace quorva {

// Opens the side menu; the tab bar controller answers the burger buttons of the tab roots.
class ViewControllerMenuDelegate {
public:
    virtual ~ViewControllerMenuDelegate() = default;
    virtual void onTapMenu() = 0;
};

}  // namespace quorva
