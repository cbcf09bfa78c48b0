/*
 * Keeps the gallery entries in one process-wide list, created on first use so that registrations
 * made during static initialisation find it ready whatever the order of the source files.
 */
#include "GalleryRegistry.h"

namespace quorva::gallery {

GalleryRegistry& GalleryRegistry::shared() {
    static GalleryRegistry registry;
    return registry;
}

void GalleryRegistry::add(GalleryEntry entry) {
    m_entries.push_back(std::move(entry));
}

}  // namespace quorva::gallery
