#include "app/Utils/Resources/Appearance.h"

#include "designsystem/core/ZNTAppearance.h"

namespace quorva {

// One state for the app and its design system, so that their images follow the same look.
Appearance currentAppearance() {
    return ZNTDesignSystem::isDarkAppearance() ? Appearance::dark : Appearance::light;
}

void setCurrentAppearance(Appearance appearance) {
    ZNTDesignSystem::setDarkAppearance(appearance == Appearance::dark);
}

}  // namespace quorva
