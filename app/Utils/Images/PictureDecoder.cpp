/*
 * Decodes picture bytes into a QImage in stages: the structure check, then a Qt reader pinned to
 * the format the check found, then an optional scaling that must be set on the reader before it
 * reads. Reading from a file adds a cap on the file's size and hands the bytes to the same
 * decoding. Each refusal comes back as a text in the result.
 */
#include "app/Utils/Images/PictureDecoder.h"

#include "app/Utils/Images/PictureCheck.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>

namespace quorva {

namespace {

// Megabytes for the largest canvas the check lets through, at up to eight bytes a pixel.
constexpr int kAllocationLimitMegabytes = static_cast<int>(PictureCheck::kMaxPixels * 8 / (1024 * 1024)) + 1;

}  // namespace

platform::Result<QImage, std::string> PictureDecoder::decode(std::string_view bytes, QSize fitting) {
    const auto checked = PictureCheck::check(bytes);
    if (checked.isFailure()) return platform::err(checked.error());
    const auto& picture = checked.value();
    // Wraps the caller's bytes without copying them, so they must stay alive until the read below
    // is done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureCheck::formatName(picture.format));
    // With detection on, Qt could pick a reader by content, other than the one for the checked
    // format.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    QSize size = picture.size ? QSize(static_cast<int>(picture.size->width), static_cast<int>(picture.size->height))
                              : reader.size();
    if (!picture.size) {
        // A drawing draws at any size: one that asks for more than the bounds is drawn smaller.
        if (size.isEmpty()) return platform::err(std::string("picture refused: a drawing of no size"));
        if (!PictureCheck::isWithinBounds(static_cast<std::uint64_t>(size.width()), static_cast<std::uint64_t>(size.height()))) {
            // A drawing of 100000 by 50000 becomes 4096 by 2048. A very thin one could round to a
            // side of 0, hence the minimum of 1.
            size = size.scaled(QSize(4096, 4096), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(size);
        }
    }
    if (!fitting.isEmpty() && (size.width() > fitting.width() || size.height() > fitting.height())) {
        // Replaces a scaled size set above: 4000 by 3000 fitted into 800 by 800 is read at 800 by
        // 600.
        reader.setScaledSize(size.scaled(fitting, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) return platform::err("picture unreadable: " + reader.errorString().toStdString());
    return platform::ok(std::move(image));
}

platform::Result<QImage, std::string> PictureDecoder::decodeFile(const QString& path, QSize fitting) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return platform::err("picture unreadable: " + file.errorString().toStdString());
    if (file.size() > kMaxFileBytes) return platform::err(std::string("picture refused: the file is too large"));
    // Asks for one byte past the limit, so a file that grew after the size test is still caught
    // below.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return platform::err(std::string("picture refused: the file is too large"));
    return decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), fitting);
}

}  // namespace quorva
