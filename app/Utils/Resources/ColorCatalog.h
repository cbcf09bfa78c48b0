#pragma once

#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorva {

struct RgbaColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool operator==(const RgbaColor&) const = default;
};

// The named colours of a bundle ("Colors.json": name -> {"light": "#RRGGBB[AA]", "dark": ...}).
class ColorCatalog {
public:
    static constexpr const char* kFileName = "Colors";

    // Absent when the bundle has no such colour.
    static std::optional<RgbaColor> color(const platform::Bundle& bundle, const std::string& name, Appearance appearance);
    static std::optional<RgbaColor> color(const ColorResource& resource, Appearance appearance);
    static std::optional<RgbaColor> parseHex(const std::string& text);
};

}  // namespace quorva
