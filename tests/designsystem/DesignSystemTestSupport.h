#pragma once

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace ZNTDesignSystem::testing {

// One offscreen widget application for the whole test program.
inline void ensureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "designsystem_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down during static destruction crashes after the tests.
    new QApplication(argc, argv);
}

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
