#pragma once

#include "app/Utils/Resources/Appearance.h"

namespace quorva {

// Switches the app to light or dark: named colours resolve to the new variant, the
// application's palette takes the look's background and text colours, every window tells its
// screens of the new trait collection, and every widget gets a style change so that the
// colours it keeps are taken again, then repaints.
void switchAppearance(Appearance appearance);

// The desktop's own look, read from the palette it gave the application (Qt reports no colour
// scheme of its own here): dark when its window colour is darker than its text.
Appearance systemAppearance();

}  // namespace quorva
