/*
 * Crops a picture to the search area, turns it grey and has ZXing look for a DataMatrix there.
 */
#include "app/Feature/Scan/Presentation/DataMatrixReader.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

namespace quorva {

std::optional<std::string> DataMatrixReader::read(const QImage& frame, const QRect& area) {
    // An area past the picture's edge is clipped, as copy() would fill the outside part with blank
    // pixels.
    const QRect inside = area.intersected(frame.rect());
    if (inside.isEmpty()) return std::nullopt;
    const QImage grey = frame.copy(inside).convertToFormat(QImage::Format_Grayscale8);
    // The view does not copy the pixels, so grey must outlive the read. Rows are padded to four
    // bytes: a width of 101 has a stride of 104.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::DataMatrix));
    if (!result.isValid()) return std::nullopt;
    const auto& bytes = result.bytes();
    std::string text(bytes.begin(), bytes.end());
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace quorva
