#pragma once

#include <optional>
#include <string>

namespace ZNTDesignSystem {

// Whether the design system draws for the dark look: images with a dark variant
// ("<name>~dark") show it then. The app keeps its appearance here.
bool isDarkAppearance();
void setDarkAppearance(bool dark);

// While it lives, the calling thread draws in the given look whatever the app's: a part of a
// screen that keeps one look in both. Scopes nest.
class AppearanceOverride {
public:
    explicit AppearanceOverride(bool dark);
    ~AppearanceOverride();
    AppearanceOverride(const AppearanceOverride&) = delete;
    AppearanceOverride& operator=(const AppearanceOverride&) = delete;

private:
    std::optional<bool> m_previous;
};

// The name of an image's dark variant, beside the image in its folder.
std::string darkVariantName(const std::string& name);

}  // namespace ZNTDesignSystem
