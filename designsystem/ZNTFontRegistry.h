#pragma once

#include "designsystem/core/ZNTFont.h"
#include "designsystem/core/ZNTTextStyle2.h"

#include <QtGui/QFont>

#include <optional>
#include <string>

namespace ZNTDesignSystem {

// Registers the design system's font files with Qt for this process and hands out the
// faces by their PostScript names. Sizes are in pixels (the app's points at ratio 1).
class ZNTFontRegistry {
public:
    // Loads "Fonts/<PostScript name>.<ext>" from the module bundle. Failures are written to
    // the log ("unable to find ...", "unable to register font ...: ...") and leave the face
    // unavailable. Returns whether the face is available afterwards.
    static bool registerFont(ZNTFont font);
    // Every face in declaration order; one failure does not stop the others. After
    // registerFontsInBackground, does nothing: that registration goes on.
    static void registerFonts();
    // Starts registering every face on a thread of its own (once), so that the work overlaps
    // whatever the caller does next; the other functions here wait until it has tried the face
    // they are asked for. Needs the application object.
    static void registerFontsInBackground();

    static bool isAvailable(ZNTFont font);
    // Absent when the face is not registered.
    static std::optional<QFont> font(ZNTFont font, double size);

    // The style's face at its size; when the face is unavailable, the default font sized for
    // the style's relative text style. Desktop text does not scale with a user setting, so
    // `scaled` changes nothing at the default text size.
    static QFont uiFont(ZNTTextStyle2 style, bool scaled = false);
    // The default font at the size of a relative text style (the toolkit's preferred font).
    static QFont preferredFont(ZNTRelativeTextStyle style);

    // Forgets registrations (tests); the application font database keeps the files.
    static void resetForTesting();
};

}  // namespace ZNTDesignSystem
