#pragma once

#include <memory>
#include <vector>

namespace platform::ui {

class ViewController;

// Drops the references once control is back in the event loop (as a deferred delete): a screen
// taken off from inside one of its own widgets' signals outlives that signal.
void releaseLater(std::vector<std::shared_ptr<ViewController>> controllers);

}  // namespace platform::ui
