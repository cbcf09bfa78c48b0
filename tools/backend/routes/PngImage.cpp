/*
 * Writes PNG files by hand, with zlib for the compression and checksums. The encoder puts a filter
 * byte before each pixel row, compresses the result, and wraps it in the header, data and end
 * chunks in the order the format demands. The gradient function computes colour pixels from a name
 * and passes them through the same encoder.
 */
#include "routes/PngImage.h"

#include <functional>

#include <zlib.h>

namespace backend {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

// `pixels` must hold width * height * channels bytes, top row first; its size is not compared with
// the dimensions.
std::string encodePng(const std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
    const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (rowBytes + 1));
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type, 0 for none, so a 2 by 2 colour image has 2 * (6 +
        // 1) = 14 raw bytes.
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(pixels.data()) + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    // An upper bound for the buffer; compress2 overwrites it with the length really used, to which
    // the string is then cut.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    compressed.resize(compressedSize);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    // Depth 8, grey (0) or truecolour (2), deflate, no filter, no interlace.
    header += std::string{8, static_cast<char>(channels == 3 ? 2 : 0), 0, 0, 0};

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

std::string gradientPng(const std::string& name, int width, int height) {
    const auto hash = std::hash<std::string>{}(name);
    // The masks keep red and green of the start colour within 0 to 127 and its blue within 96 to
    // 223; the end colour varies only in red, from 128 to 255.
    const std::uint8_t from[3] = {static_cast<std::uint8_t>(hash & 0x7f), static_cast<std::uint8_t>((hash >> 8) & 0x7f),
                                  static_cast<std::uint8_t>(0x60 + ((hash >> 16) & 0x7f))};
    const std::uint8_t to[3] = {static_cast<std::uint8_t>(0x80 + ((hash >> 24) & 0x7f)), 0xA8, 0x6B};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs from 0 in the top left corner to just below 1: the last pixel of a 100 by 100
            // image has (0.99 + 0.99) / 2 = 0.99.
            const double t = (static_cast<double>(x) / width + static_cast<double>(y) / height) / 2;
            for (int c = 0; c < 3; ++c) {
                // The difference is computed as int, so a channel may also fall from start to end.
                pixels[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<std::uint8_t>(from[c] + (to[c] - from[c]) * t);
            }
        }
    }
    return encodePng(pixels, width, height, 3);
}

}  // namespace backend
