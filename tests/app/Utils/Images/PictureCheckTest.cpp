// What a picture from outside must be before a decoder sees it.
#include "app/Utils/Images/PictureCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

using Format = PictureCheck::Format;
using Size = PictureCheck::Size;

// Each cast keeps the low byte of its shift, highest byte first: 300 becomes 00 00 01 2C.
std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string littleEndian16(std::uint32_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

// The low half goes first, and littleEndian16 ignores the bits above its 16.
std::string littleEndian32(std::uint32_t value) { return littleEndian16(value) + littleEndian16(value >> 16); }

// A chunk whose length field says `claimed` bytes, holding `data` (the checksum is not read).
std::string pngChunk(const std::string& type, const std::string& data, std::optional<std::uint32_t> claimed = std::nullopt) {
    // `claimed` changes the length field alone, never the data. The fields around the data take 4
    // + 4 + 4 bytes, so an empty chunk is 12 bytes long.
    return bigEndian32(claimed.value_or(static_cast<std::uint32_t>(data.size()))) + type + data + "CRC!";
}

// `between` is placed after the header and before the pixel data, where a test can insert chunks
// of its own.
std::string png(std::uint32_t width, std::uint32_t height, const std::string& between = "") {
    // The length 5 is needed because the literal holds NUL bytes; without it the string would end
    // after two.
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + std::string("\x08\x02\0\0\0", 5)) +
           between + pngChunk("IDAT", "pixels") + pngChunk("IEND", "");
}

std::string jpeg(std::uint32_t width, std::uint32_t height) {
    // The height is written before the width. The segment's length, 0x0B, counts itself and what
    // follows: 2 + 1 + 2 + 2 + 4 = 11.
    const std::string frame = std::string("\xFF\xC0\x00\x0B\x08", 5) + static_cast<char>(height >> 8) +
                              static_cast<char>(height) + static_cast<char>(width >> 8) + static_cast<char>(width) +
                              std::string("\x01\x01\x11\x00", 4);
    return std::string("\xFF\xD8\xFF\xE0\x00\x04JF", 8) + frame + std::string("\xFF\xDA\x00\x02", 4) + "scan" + "\xFF\xD9";
}

std::string gif(std::uint32_t width, std::uint32_t height, std::uint32_t frameLeft = 0) {
    // The 0x80 flag announces a palette of two colours, the six bytes that follow. The image then
    // starts with a "," and its own position and size, separate from the screen's, which lets
    // `frameLeft` push it past the edge.
    return "GIF89a" + littleEndian16(width) + littleEndian16(height) + std::string("\x80\0\0", 3) + std::string(6, '\x7f') +
           "," + littleEndian16(frameLeft) + littleEndian16(0) + littleEndian16(width) + littleEndian16(height) +
           std::string("\0\x02\x02\x44\x01\0;", 7);
}

std::string bmp(std::int32_t width, std::int32_t height) {
    // The headers take 14 + 40 = 54 bytes, the pixel offset, and 24 bytes of pixels make the 78 of
    // the size field. Those pixels stay the same whatever size is asked for. A negative height,
    // meaning rows stored from the top, keeps its bits through the cast.
    return "BM" + littleEndian32(78) + littleEndian32(0) + littleEndian32(54) + littleEndian32(40) +
           littleEndian32(static_cast<std::uint32_t>(width)) + littleEndian32(static_cast<std::uint32_t>(height)) +
           std::string(28, '\0') + std::string(24, '\x10');
}

std::string webpExtended(std::uint32_t width, std::uint32_t height) {
    // The canvas is stored as size minus one in three bytes, so 16 is written as 15 and 16777216
    // is the largest that fits.
    const std::string canvas = std::string(4, '\0') + littleEndian32(width - 1).substr(0, 3) + littleEndian32(height - 1).substr(0, 3);
    const std::string chunks = "VP8X" + littleEndian32(10) + canvas;
    // The RIFF size counts the "WEBP" tag and the chunks but not the eight bytes before them: 4 +
    // 18 = 22.
    return "RIFF" + littleEndian32(static_cast<std::uint32_t>(4 + chunks.size())) + "WEBP" + chunks;
}

TEST(PictureCheck, PassesTheFormatsTheAppShowsWithTheirSizes) {
    // The size reported is the area needed, not always the header's figures: a GIF image 2 wide
    // placed at 10 needs 12, and a BMP height of -2 counts as 2. An SVG reports no size even when
    // it states one.
    const struct {
        const char* name;
        std::string bytes;
        PictureCheck::Picture picture;
    } cases[] = {
        {"PNG", png(300, 200), {Format::png, Size{300, 200}}},
        {"PNG with text", png(3, 2, pngChunk("tEXt", std::string("Comment\0hello", 13))), {Format::png, Size{3, 2}}},
        {"PNG with bytes after its end", png(3, 2) + "trailing", {Format::png, Size{3, 2}}},
        {"JPEG", jpeg(640, 480), {Format::jpeg, Size{640, 480}}},
        {"GIF", gif(2, 1), {Format::gif, Size{2, 1}}},
        {"GIF whose image lies past the screen", gif(2, 1, 10), {Format::gif, Size{12, 1}}},
        {"BMP", bmp(4, 2), {Format::bmp, Size{4, 2}}},
        {"BMP stored top down", bmp(4, -2), {Format::bmp, Size{4, 2}}},
        {"WebP", webpExtended(16, 9), {Format::webp, Size{16, 9}}},
        {"SVG", "\xEF\xBB\xBF  <?xml version=\"1.0\"?><svg width=\"40\" height=\"20\"/>", {Format::svg, std::nullopt}},
        {"a camera's 48 megapixels", jpeg(8000, 6000), {Format::jpeg, Size{8000, 6000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = PictureCheck::check(c.bytes);
        // The message is evaluated only when the assertion fails, so error() is not called on a
        // success.
        ASSERT_TRUE(checked.isSuccess()) << checked.error();
        EXPECT_EQ(checked.value(), c.picture);
    }
}

TEST(PictureCheck, RefusesLengthsPastTheFileAndCanvasesPastTheBounds) {
    // The length field says 0x7f000000 while about a thousand bytes follow, so the claim must be
    // compared with what is left in the file.
    const std::string textClaimingTwoGigabytes = pngChunk("tEXt", "Comment\0" + std::string(1000, 'a'), 0x7f000000);
    // Whole files for the rows that cut them. Taking 12 bytes off the PNG removes its empty end
    // chunk entirely; taking one leaves that chunk a byte short.
    const std::string fullPng = png(3, 2);
    const std::string fullJpeg = jpeg(3, 2);
    // The JPEG's first 19 bytes end inside its frame segment, which covers bytes 8 to 20, and the
    // GIF's first 26 end inside its image descriptor. Sides are bounded as well as lengths: 10000
    // x 10000 is refused here, while the 48 megapixels of 8000 x 6000 pass above. The GIF placed
    // at 60000 would need 60002 x 60000.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"PNG whose text chunk claims 2 GB", png(1, 1, textClaimingTwoGigabytes)},
        {"PNG whose chunk claims past 2^31", png(1, 1, pngChunk("zTXt", "x", 0xfffffff0))},
        {"PNG without its end chunk", fullPng.substr(0, fullPng.size() - 12)},
        {"PNG cut inside its end chunk", fullPng.substr(0, fullPng.size() - 1)},
        {"PNG whose first chunk is not its header", std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IEND", "")},
        {"PNG of 40000 x 40000", png(40000, 40000)},
        {"PNG of 10000 x 10000", png(10000, 10000)},
        {"PNG of no width", png(0, 5)},
        {"JPEG whose segment claims past the file", std::string("\xFF\xD8\xFF\xE1\xFF\xF0", 6) + "exif"},
        {"JPEG cut before its scan", fullJpeg.substr(0, 19)},
        {"JPEG scan before its frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)},
        {"JPEG of 65535 x 65535", jpeg(65535, 65535)},
        {"GIF of 65535 x 65535", gif(65535, 65535)},
        {"GIF image far past its screen", gif(2, 60000, 60000)},
        {"GIF cut inside its image", gif(2, 1).substr(0, 26)},
        {"BMP of 30000 x 30000", bmp(30000, 30000)},
        {"BMP of no width", bmp(-4, 2)},
        {"WebP canvas of 16 million squared", webpExtended(16777216, 16777216)},
        {"WebP claiming more than the file", "RIFF" + littleEndian32(1000) + "WEBPVP8X" + littleEndian32(10) + std::string(10, '\0')},
        {"PPM", "P6 100000 100000 255\n"},
        {"icon", std::string("\0\0\1\0\1\0", 6) + std::string(40, '\0')},
        {"text", "hello"},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = PictureCheck::check(c.bytes);
        // Only the refusal is checked, not its message, so rewording an error does not break this
        // test.
        EXPECT_TRUE(checked.isFailure());
    }
}

}  // namespace
}  // namespace quorva
