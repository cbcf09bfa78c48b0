#pragma once

#include <functional>
#include <vector>

namespace quorva {

// A tab's root screen that does part of its first showing's work before the player first taps its
// tab: the tab bar runs the steps once the start is over, one at a time on the event loop, so the
// tap only shows what is ready.
class PreparedAhead {
public:
    using Step = std::function<void()>;

    virtual ~PreparedAhead() = default;

    // Whether the tab bar may build this screen's view, and its stack's, before the first showing:
    // false for a screen whose view reads settings that may still change until it is shown.
    virtual bool buildsViewAhead() const = 0;
    // Each step takes a few milliseconds at most: the player may tap between two of them.
    virtual std::vector<Step> stepsAhead() = 0;
};

}  // namespace quorva
