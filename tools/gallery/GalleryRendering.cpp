/*
 * Fixes the process-wide settings that influence drawing, looks up registered entries and turns
 * one state of an entry into a shown, laid-out widget. The environment must be pinned before the
 * application is constructed, because Qt reads its variables then; the style and fonts need the
 * application to exist.
 */
#include "GalleryRendering.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>

namespace quorva::gallery {

void pinEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("TZ", "Europe/Paris", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LANGUAGE", "fr", 1);
    // Makes the C library take up the TZ value set above.
    tzset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("fr_FR"), status);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Paris"));
}

void pinApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    if (auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratRegular, 14)) {
        QApplication::setFont(*font);
    }
}

// The first match wins if a pair is registered twice. The pointer refers into the registry's
// vector, so a later add may invalidate it.
const GalleryEntry* findEntry(const std::string& feature, const std::string& screen) {
    for (const GalleryEntry& entry : GalleryRegistry::shared().entries()) {
        if (entry.feature == feature && entry.screen == screen) return &entry;
    }
    return nullptr;
}

std::unique_ptr<QWidget> renderState(const GalleryEntry& entry, const std::string& state) {
    // The builder must return a widget without a parent, as the caller becomes its sole owner
    // here.
    std::unique_ptr<QWidget> widget(entry.build(state));
    // The width is fixed before adjustSize, so that the height is worked out for the width of the
    // picture.
    widget->setFixedWidth(entry.width);
    widget->show();
    widget->adjustSize();
    QApplication::processEvents();
    // A view that asks for its height once it knows its width settles on the next turn.
    QApplication::processEvents();
    return widget;
}

}  // namespace quorva::gallery
