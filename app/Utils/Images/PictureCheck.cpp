/*
 * Decides from raw bytes, without decoding pixels, whether a picture is of a known format, and
 * reads the canvas it claims. check picks a walker by the leading signature; the walker follows
 * the format's own length fields, refusing those that run past the end, and hands the dimensions
 * to sized, which applies the limits. SVG is the exception: it is recognised by its text and
 * carries no size. The byte readers do not check bounds, so a walker must prove that enough bytes
 * remain before it calls them.
 */
#include "app/Utils/Images/PictureCheck.h"

#include <algorithm>

namespace quorva {

namespace {

using Format = PictureCheck::Format;
using Checked = platform::Result<PictureCheck::Picture, std::string>;

// Goes through unsigned char because plain char may be signed, and 0xFF would then turn into a
// huge value.
unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

// The low byte comes first: 2C 01 reads as 300, where bigEndian16 would give 11265.
std::uint32_t littleEndian16(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }

std::uint32_t littleEndian24(std::string_view bytes, std::size_t at) {
    return littleEndian16(bytes, at) | byteAt(bytes, at + 2) << 16;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    return littleEndian16(bytes, at) | littleEndian16(bytes, at + 2) << 16;
}

Checked refused(const std::string& why) { return platform::err("picture refused: " + why); }

// Takes 64-bit values so that sums and negated heights are judged in full; narrowing to 32 bits
// happens only after the limits hold.
Checked sized(Format format, std::uint64_t width, std::uint64_t height) {
    if (!PictureCheck::isWithinBounds(width, height)) {
        return refused("it claims a canvas of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
    return platform::ok(PictureCheck::Picture{
        format, PictureCheck::Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}});
}

// Signature, then chunks (length, type, data, checksum) from the header chunk to the end chunk.
Checked checkPng(std::string_view bytes) {
    // Starts past the eight signature bytes that check has matched.
    std::size_t at = 8;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    for (bool first = true;; first = false) {
        // A chunk takes at least 12 bytes: length, type and checksum at four each. `at` stays
        // within the file, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return refused("a PNG chunk is cut short");
        const std::uint32_t length = bigEndian32(bytes, at);
        // Compared by subtraction so that no sum can overflow; the upper limit also keeps 12 +
        // length below within 32 bits.
        if (length > 0x7fffffffu || length > bytes.size() - at - 12) {
            return refused("a PNG chunk claims more bytes than the file holds");
        }
        const auto type = bytes.substr(at + 4, 4);
        if (first) {
            if (type != "IHDR" || length != 13) return refused("a PNG does not start with its header chunk");
            // The chunk's data begins eight bytes in, after length and type, with the width first
            // and then the height.
            width = bigEndian32(bytes, at + 8);
            height = bigEndian32(bytes, at + 12);
        } else if (type == "IHDR") {
            return refused("a PNG has a second header chunk");
        }
        // The checksum is stepped over, not verified.
        at += 12 + length;
        // The only successful exit, so a file without an end chunk is refused; bytes after that
        // chunk are not looked at.
        if (type == "IEND") return sized(Format::png, width, height);
    }
}

// Markers, each segment with its length, up to the first scan; the frame header gives the size.
Checked checkJpeg(std::string_view bytes) {
    // Starts past the two-byte start-of-image marker.
    std::size_t at = 2;
    std::optional<PictureCheck::Size> frame;
    while (true) {
        if (at >= bytes.size() || byteAt(bytes, at) != 0xFF) return refused("a JPEG marker is missing");
        while (at < bytes.size() && byteAt(bytes, at) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return refused("a JPEG is cut short");
        const unsigned marker = byteAt(bytes, at++);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a segment
        // 0x00 marks an escaped data byte, 0xD8 a second start and 0xD9 the end of the image; none
        // of them belongs before the first scan.
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9) return refused("a JPEG marker is out of place");
        if (bytes.size() - at < 2) return refused("a JPEG is cut short");
        // The length includes its own two bytes, so a smaller value is impossible and would keep
        // the walk from moving past the field.
        const std::size_t length = bigEndian16(bytes, at);
        if (length < 2 || length > bytes.size() - at) return refused("a JPEG segment claims more bytes than the file holds");
        // 0xC0 to 0xCF are frame headers except for three: 0xC4 holds Huffman tables, 0xC8 is
        // reserved and 0xCC sets arithmetic coding.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader && !frame) {
            // Eight bytes cover the length (2), precision (1), height (2), width (2) and component
            // count (1).
            if (length < 8) return refused("a JPEG frame header is cut short");
            // A height of 0 is given later, by a marker the readers do not take.
            frame = PictureCheck::Size{bigEndian16(bytes, at + 5), bigEndian16(bytes, at + 3)};
        }
        // The walk stops at the first scan, so the compressed data behind it is not examined.
        if (marker == 0xDA) {
            if (!frame) return refused("a JPEG scan comes before its frame header");
            return sized(Format::jpeg, frame->width, frame->height);
        }
        at += length;
    }
}

// The screen, then blocks: extensions and images, each with its data in counted sub-blocks.
// The canvas is the screen grown to hold every image, as the reader grows it.
Checked checkGif(std::string_view bytes) {
    // Six signature bytes and the seven of the screen descriptor.
    if (bytes.size() < 13) return refused("a GIF is cut short");
    std::uint64_t width = littleEndian16(bytes, 6);
    std::uint64_t height = littleEndian16(bytes, 8);
    std::size_t at = 13;
    // The top flag bit says whether a table follows, and the low three bits give its size: a value
    // of 2 means 8 colours of 3 bytes, 3 << 3 = 24.
    const auto skipColourTable = [&](unsigned flags) {
        if ((flags & 0x80) == 0) return true;
        const std::size_t length = std::size_t{3} << ((flags & 7) + 1);
        if (length > bytes.size() - at) return false;
        at += length;
        return true;
    };
    // A zero length ends the series; running out of bytes before that is a failure.
    const auto skipSubBlocks = [&] {
        while (at < bytes.size()) {
            const std::size_t length = byteAt(bytes, at++);
            if (length == 0) return true;
            if (length > bytes.size() - at) return false;
            at += length;
        }
        return false;
    };
    if (!skipColourTable(byteAt(bytes, 10))) return refused("a GIF colour table runs past the end of the file");
    while (at < bytes.size()) {
        const unsigned block = byteAt(bytes, at++);
        // Leaving the loop at the end of the file is accepted as well, so the trailer is not
        // required.
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {
            if (at >= bytes.size()) return refused("a GIF is cut short");
            ++at;  // label
            if (!skipSubBlocks()) return refused("a GIF extension runs past the end of the file");
        } else if (block == 0x2C) {
            if (bytes.size() - at < 9) return refused("a GIF image descriptor is cut short");
            // An image 20 wide placed at 90 on a screen 100 wide grows the canvas to 110.
            width = std::max<std::uint64_t>(width, littleEndian16(bytes, at) + littleEndian16(bytes, at + 4));
            height = std::max<std::uint64_t>(height, littleEndian16(bytes, at + 2) + littleEndian16(bytes, at + 6));
            const unsigned flags = byteAt(bytes, at + 8);
            at += 9;
            if (!skipColourTable(flags)) return refused("a GIF colour table runs past the end of the file");
            if (at >= bytes.size()) return refused("a GIF is cut short");
            ++at;  // code size
            if (!skipSubBlocks()) return refused("a GIF image runs past the end of the file");
        } else {
            return refused("a GIF holds a block of no known kind");
        }
    }
    return sized(Format::gif, width, height);
}

// File header, then the picture's header, whose size the file must hold.
Checked checkBmp(std::string_view bytes) {
    // Covers the 14-byte file header and the 12 bytes needed to read either kind of size field
    // below.
    if (bytes.size() < 26) return refused("a BMP is cut short");
    const std::uint32_t headerSize = littleEndian32(bytes, 14);
    if (headerSize != 12 && headerSize < 40) return refused("a BMP header is of no known kind");
    if (headerSize > bytes.size() - 14) return refused("a BMP header claims more bytes than the file holds");
    // Checks only where the pixels start, not that all the rows are present.
    if (littleEndian32(bytes, 10) > bytes.size()) return refused("a BMP's pixels begin past the end of the file");
    // The 12-byte header stores its sides as unsigned 16-bit numbers, the longer ones as signed
    // 32-bit.
    if (headerSize == 12) return sized(Format::bmp, littleEndian16(bytes, 18), littleEndian16(bytes, 20));
    const auto width = static_cast<std::int32_t>(littleEndian32(bytes, 18));
    // A negative height stores the rows top down.
    const auto height = static_cast<std::int32_t>(littleEndian32(bytes, 22));
    if (width <= 0) return refused("a BMP claims no width");
    // Widened before negating, since -2147483648 has no positive counterpart in 32 bits. A height
    // of 0 is left for sized to refuse.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    return sized(Format::bmp, static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(rows));
}

// A RIFF container of chunks; the first one gives the canvas.
Checked checkWebp(std::string_view bytes) {
    if (bytes.size() < 20) return refused("a WebP is cut short");
    const std::uint32_t riffSize = littleEndian32(bytes, 4);
    // The RIFF size counts from offset 8, so it includes the four bytes of "WEBP"; bytes beyond it
    // are ignored.
    if (riffSize < 4 || riffSize > bytes.size() - 8) return refused("a WebP claims more bytes than the file holds");
    const std::size_t end = 8 + std::size_t{riffSize};
    std::size_t at = 12;
    std::optional<PictureCheck::Size> canvas;
    while (at < end) {
        if (end - at < 8) return refused("a WebP chunk is cut short");
        const auto type = bytes.substr(at, 4);
        const std::size_t length = littleEndian32(bytes, at + 4);
        at += 8;
        if (length > end - at) return refused("a WebP chunk claims more bytes than the file holds");
        const auto data = bytes.substr(at, length);
        if (!canvas) {
            if (type == "VP8X" && length >= 10) {
                // The extended header stores each side less one in 24 bits, so a stored 99 means
                // 100.
                canvas = PictureCheck::Size{littleEndian24(data, 4) + 1, littleEndian24(data, 7) + 1};
            } else if (type == "VP8 " && length >= 10 && data.substr(3, 3) == "\x9d\x01\x2a") {
                // The low 14 bits are the side; the upper two hold a scaling hint and are masked
                // off.
                canvas = PictureCheck::Size{littleEndian16(data, 6) & 0x3fff, littleEndian16(data, 8) & 0x3fff};
            } else if (type == "VP8L" && length >= 5 && byteAt(data, 0) == 0x2f) {
                // Lossless data packs both sides, each less one, into 14 bits apiece after the
                // signature byte.
                const std::uint32_t bits = littleEndian32(data, 1);
                canvas = PictureCheck::Size{(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
            } else {
                return refused("a WebP does not start with its picture's header");
            }
        }
        // A chunk of 5 bytes advances by 6. The minimum lets the last chunk lack its padding byte
        // without pushing `at` past `end`.
        at += std::min(length + (length & 1), end - at);  // chunks are padded to an even length
    }
    if (!canvas) return refused("a WebP holds no picture");
    return sized(Format::webp, canvas->width, canvas->height);
}

// A heuristic, not an XML parse: after an optional byte order mark and blanks the text must open
// with '<', and "<svg" may come anywhere later, since a declaration or comments can precede it.
bool isSvg(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const auto start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || bytes[start] != '<') return false;
    return bytes.find("<svg") != std::string_view::npos;
}

}  // namespace

bool PictureCheck::isWithinBounds(std::uint64_t width, std::uint64_t height) {
    // The product is computed only after both sides have passed their own limit.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

platform::Result<PictureCheck::Picture, std::string> PictureCheck::check(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return checkPng(bytes);
    if (bytes.starts_with("\xFF\xD8\xFF")) return checkJpeg(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return checkGif(bytes);
    if (bytes.starts_with("BM")) return checkBmp(bytes);
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP") return checkWebp(bytes);
    // Tried last because SVG has no fixed signature and the test may search the whole text.
    if (isSvg(bytes)) return platform::ok(Picture{Format::svg, std::nullopt});
    return refused("not a picture of a format the app shows");
}

const char* PictureCheck::formatName(Format format) {
    switch (format) {
        case Format::png: return "png";
        case Format::jpeg: return "jpeg";
        case Format::gif: return "gif";
        case Format::bmp: return "bmp";
        case Format::webp: return "webp";
        case Format::svg: return "svg";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

}  // namespace quorva
