#pragma once

#include "app/Utils/Resources/Appearance.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

namespace quorva::gallery {

// One picture of the gallery: <feature>/<screen>.<state>.png, drawn in each appearance.
struct GalleryEntry {
    std::string feature;
    std::string screen;
    std::vector<std::string> states;
    // Builds the widget for a state; the current appearance is already set.
    std::function<QWidget*(const std::string& state)> build;
    int width = 390;
};

class GalleryRegistry {
public:
    static GalleryRegistry& shared();
    void add(GalleryEntry entry);
    const std::vector<GalleryEntry>& entries() const { return m_entries; }

private:
    std::vector<GalleryEntry> m_entries;
};

// Registers at static-initialisation time: `static GalleryRegistration r{{...}};`
struct GalleryRegistration {
    explicit GalleryRegistration(GalleryEntry entry) { GalleryRegistry::shared().add(std::move(entry)); }
};

}  // namespace quorva::gallery
