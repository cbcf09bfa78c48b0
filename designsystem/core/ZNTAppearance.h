#pragma once

#include <string>

namespace ZNTDesignSystem {

// Whether the design system draws for the dark look: images with a dark variant
// ("<name>~dark") show it then. The app keeps its appearance here.
bool isDarkAppearance();
void setDarkAppearance(bool dark);

// The name of an image's dark variant, beside the image in its folder.
std::string darkVariantName(const std::string& name);

}  // namespace ZNTDesignSystem
