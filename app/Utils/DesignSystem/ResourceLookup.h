#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <optional>
#include <utility>

namespace quorva {

// Qt objects from the typed resource records, looked up again on every call so that a
// switch of appearance shows at the next use.
class ResourceLookup {
public:
    // Absent when the bundle has no such colour; the appearance defaults to the current one.
    static std::optional<QColor> color(const ColorResource& resource, std::optional<Appearance> appearance = std::nullopt);
    // Drawn at `size`, or at the file's own size when `size` is empty; absent when missing.
    static std::optional<QImage> image(const ImageResource& resource, QSize size = {});
    // The same image as an icon, drawn when first painted (null when missing).
    static QIcon icon(const ImageResource& resource, QSize size);

    // The style's face at its size (absent when the face is unavailable) and its colour
    // (absent when the colour resource is missing).
    static std::pair<std::optional<QFont>, std::optional<QColor>> fontAndColor(
        ZNTTextStyle style, std::optional<Appearance> appearance = std::nullopt);
};

}  // namespace quorva
