/*
 * Screens what comes back from the service before the app keeps it: one check for the object id,
 * one for the image bytes. Both are pure functions that refuse by return value, and the image
 * check reads no further than the PNG header, so the pixel data is not decoded.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"

namespace quorva {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Reads four bytes, most significant first, as PNG stores them: 00 00 01 2C gives 300. The cast to
// unsigned char keeps a byte such as 0x80 from being sign-extended over the higher bits. The
// caller must make sure that offset + 4 lies inside the view.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

bool ServiceCartAnswerCheck::isPlainIdentifier(std::string_view id) {
    if (id.empty() || id.size() > kMaxObjectIdLength || id == "." || id == "..") return false;
    for (char c : id) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::optional<ServiceCartAnswerCheck::ImageSize> ServiceCartAnswerCheck::pngImageSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length 13, type, width, height, depth, colour type...
    constexpr std::size_t kHeaderEnd = 8 + 8 + 13;
    // At least 29 + 4 = 33 bytes, the header chunk with its checksum, so each fixed offset read
    // below is in range.
    if (bytes.size() > kMaxImageBytes || bytes.size() < kHeaderEnd + 4) return std::nullopt;
    if (bytes.substr(0, 8) != kPngSignature) return std::nullopt;
    if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // The sides follow the signature (8), the chunk length (4) and its type (4), hence offsets 16
    // and 20.
    const ImageSize size{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
    if (size.width == 0 || size.height == 0 || size.width > kMaxImageSide || size.height > kMaxImageSide) {
        return std::nullopt;
    }
    const auto depth = static_cast<unsigned char>(bytes[24]);
    const auto colourType = static_cast<unsigned char>(bytes[25]);
    const bool knownDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    const bool knownColourType = colourType == 0 || colourType == 2 || colourType == 3 || colourType == 4 ||
                                 colourType == 6;
    if (!knownDepth || !knownColourType) return std::nullopt;
    return size;
}

}  // namespace quorva
