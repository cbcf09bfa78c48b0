#pragma once

#include "designsystem/ZNTFontRegistry.h"

#include "tests/Support/QtEventLoop.h"

namespace ZNTDesignSystem::testing {

using testsupport::ensureApplication;

// The faces registered once, as the app does at launch.
inline void ensureFonts() {
    ensureApplication();
    for (ZNTFont font : ZNTFonts::allCases) {
        if (!ZNTFontRegistry::isAvailable(font)) {
            ZNTFontRegistry::registerFont(font);
        }
    }
}

}  // namespace ZNTDesignSystem::testing
