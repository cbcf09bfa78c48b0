/*
 * Recovers the bytes encoded in a DataMatrix image, so tests can compare content instead of
 * pixels. It checks the PNG header, joins and inflates the image data, strips each row's filter
 * byte and hands the grey pixels to the barcode reader.
 */
#pragma once

// Must precede the ZXing headers, which are preprocessed with it.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Reads back a code image as the backend writes it (8-bit greyscale PNG, rows unfiltered) and
// decodes its DataMatrix with zxing-cpp; absent when either step fails.
inline std::optional<std::string> decodeDataMatrixPng(const std::string& png) {
    const auto be32 = [&png](std::size_t at) {
        std::uint32_t value = 0;
        // The cast prevents sign extension of bytes above 127. Bytes 0, 0, 1, 2 give 258.
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    // 33 bytes are the 8-byte signature plus the 25-byte header chunk, which keeps the fixed
    // offsets up to 25 in bounds.
    if (png.size() < 33 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return std::nullopt;
    const int width = static_cast<int>(be32(16));
    const int height = static_cast<int>(be32(20));
    if (png[24] != 8 || png[25] != 0) return std::nullopt;
    std::string compressed;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = be32(at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IDAT") compressed += png.substr(at + 8, length);
        // Length, type and checksum take 12 bytes besides the data: the 13-byte header moves from
        // 8 to 33.
        at += 12 + length;
    }
    // Every row has one filter byte before its pixels, so 10 by 10 pixels need 110 bytes.
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (width + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (width + 1);
        // Any other filter stores differences, not plain pixel values.
        if (raw[row] != 0) return std::nullopt;
        pixels.insert(pixels.end(), raw.begin() + row + 1, raw.begin() + row + 1 + width);
    }
    const auto result = ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), width, height, ZXing::ImageFormat::Lum),
                                           ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::DataMatrix));
    if (!result.isValid()) return std::nullopt;
    const auto& bytes = result.bytes();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace quorva::test
