#pragma once

#include "GalleryRegistry.h"

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

namespace quorva::gallery {

// Rendering is pinned so that a changed picture means a changed component: offscreen,
// device-pixel ratio 1, 96 dpi, French locale, Paris time zone. Before the application exists.
void pinEnvironment();
// The Fusion style and the bundled faces; once the application exists.
void pinApplication();
// The entry of that feature and screen, if registered.
const GalleryEntry* findEntry(const std::string& feature, const std::string& screen);
// A state as its picture shows it, in the current appearance: at the entry's width, shown and
// laid out.
std::unique_ptr<QWidget> renderState(const GalleryEntry& entry, const std::string& state);

}  // namespace quorva::gallery
