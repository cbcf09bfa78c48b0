#pragma once

#include <filesystem>

namespace ZNTDesignSystem {

// Where the design system's own resources (fonts, colours, images) are read from.
class ZNTDesignSystemBundle {
public:
    static std::filesystem::path resourcesDirectory();
};

}  // namespace ZNTDesignSystem
