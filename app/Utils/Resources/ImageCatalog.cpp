/*
 * Finds a named image's file in the bundle's Images folder, preferring the svg over a png of that
 * name.
 */
#include "app/Utils/Resources/ImageCatalog.h"

namespace quorva {

std::optional<std::filesystem::path> ImageCatalog::path(const platform::Bundle& bundle, const std::string& name) {
    for (const char* extension : {"svg", "png"}) {
        if (auto found = bundle.pathForResource("Images/" + name, extension)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace quorva
