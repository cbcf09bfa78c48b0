#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorva {

// What the app accepts of the remote cart service's answer before it stores or uses it.
class ServiceCartAnswerCheck {
public:
    static constexpr std::size_t kMaxObjectIdLength = 64;
    static constexpr std::size_t kMaxImageBytes = 1024 * 1024;
    static constexpr std::uint32_t kMaxImageSide = 4096;

    struct ImageSize {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool operator==(const ImageSize&) const = default;
    };

    // Letters, digits, ".", "_" and "-", 1 to 64 of them, and not a dot segment ("." or ".."),
    // so the id stays one path segment when it is put back into a URL.
    static bool isPlainIdentifier(std::string_view id);

    // The dimensions of a PNG of at most 1 MB whose signature and header chunk are well formed
    // and whose sides are 1 to 4096 pixels; absent otherwise.
    static std::optional<ImageSize> pngImageSize(std::string_view bytes);
};

}  // namespace quorva
