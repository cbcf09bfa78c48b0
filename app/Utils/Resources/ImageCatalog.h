#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorva {

// Named images of a bundle: "Images/<name>.svg" (or ".png"), folders included in the name.
class ImageCatalog {
public:
    static std::optional<std::filesystem::path> path(const platform::Bundle& bundle, const std::string& name);
    static std::optional<std::filesystem::path> path(const ImageResource& resource) {
        return path(*resource.bundle, resource.name);
    }
};

}  // namespace quorva
