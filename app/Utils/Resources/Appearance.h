#pragma once

namespace quorva {

// Light or dark look; named colours resolve to one of their two values.
enum class Appearance { light, dark };

// The window's current appearance, switched by the dark-mode setting.
Appearance currentAppearance();
void setCurrentAppearance(Appearance appearance);

}  // namespace quorva
