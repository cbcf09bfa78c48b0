#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <optional>
#include <string>

namespace quorva {

// Finds a DataMatrix, and no other symbology, inside one area of a picture.
class DataMatrixReader {
public:
    // The text of the code inside `area` (picture coordinates); none when there is none.
    static std::optional<std::string> read(const QImage& frame, const QRect& area);
};

}  // namespace quorva
