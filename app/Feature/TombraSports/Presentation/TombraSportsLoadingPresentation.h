#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>

namespace quorva::TombraSportsLoadingPresentation {

// The loading screen over the whole window, faded in; none when it cannot be made.
std::shared_ptr<platform::ui::ViewController> show(platform::ui::ViewController& presenter);
// Fades the loading screen out and forgets it; `completion` runs once it is gone, never when
// there was none.
void dismiss(std::shared_ptr<platform::ui::ViewController>& loader, std::function<void()> completion);

}  // namespace quorva::TombraSportsLoadingPresentation
