#pragma once

#include "platform/core/Result.h"

#include <QtCore/QSize>
#include <QtGui/QImage>

#include <string>
#include <string_view>

namespace quorva {

// Decodes a picture from outside (a download, a file the player picked) once PictureCheck has
// passed it: by the reader of its own format only, with the reader's allocation bounded too.
class PictureDecoder {
public:
    // Files larger than this are not read at all.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // The picture, scaled down to fit `fitting` when it is larger and `fitting` is not empty
    // (a JPEG is then decoded at the smaller size); why it is refused otherwise.
    static platform::Result<QImage, std::string> decode(std::string_view bytes, QSize fitting = {});
    // The same for a file, read whole first.
    static platform::Result<QImage, std::string> decodeFile(const QString& path, QSize fitting = {});
};

}  // namespace quorva
