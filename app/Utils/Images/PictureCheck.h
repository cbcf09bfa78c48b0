#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// What a picture from outside must be before a decoder sees it. A decoder trusts the lengths
// and sizes a file claims: a PNG of 2 KB whose text chunk claims 2 GB made the PNG reader take
// that much memory before it gave up, and a header may claim a canvas of billions of pixels.
// So the file's own structure is walked first, every length kept within the file, and the
// picture's size bounded.
class PictureCheck {
public:
    enum class Format { png, jpeg, gif, bmp, webp, svg };

    // About 200 MB decoded at four bytes a pixel: a 48-megapixel camera picture still passes.
    static constexpr std::uint64_t kMaxPixels = 48ull * 1024 * 1024;
    static constexpr std::uint32_t kMaxSide = 32768;

    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool operator==(const Size&) const = default;
    };

    struct Picture {
        Format format = Format::png;
        // The canvas a decoder fills; absent for a drawing (SVG), whose size is read by its
        // renderer and which may be drawn at any size.
        std::optional<Size> size;
        bool operator==(const Picture&) const = default;
    };

    // The picture's format and size, or why it is refused: a format not listed, a length that
    // runs past the end of the file, a structure cut short, or a size past the bounds.
    static platform::Result<Picture, std::string> check(std::string_view bytes);

    // Whether a canvas of that size is within the bounds.
    static bool isWithinBounds(std::uint64_t width, std::uint64_t height);

    // The name Qt's image readers know the format by.
    static const char* formatName(Format format);
};

}  // namespace quorva
