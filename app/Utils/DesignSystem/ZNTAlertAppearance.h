#pragma once

#include "platform/ui/AlertController.h"

namespace quorva {

// The app's face for alerts and action sheets: the design system's fonts and colours in the
// current appearance, light or dark.
namespace ZNTAlertAppearance {

platform::ui::AlertAppearance current();

}  // namespace ZNTAlertAppearance

}  // namespace quorva
