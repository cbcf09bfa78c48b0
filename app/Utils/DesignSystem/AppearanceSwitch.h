#pragma once

#include "app/Utils/Resources/Appearance.h"

namespace quorva {

// Switches the app to light or dark: named colours resolve to the new variant, every window
// tells its screens of the new trait collection, and every widget gets a style change so
// that the colours it keeps are taken again, then repaints.
void switchAppearance(Appearance appearance);

}  // namespace quorva
