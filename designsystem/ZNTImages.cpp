#include "designsystem/ZNTImages.h"

#include "designsystem/ZNTDesignSystemBundle.h"
#include "designsystem/core/ZNTAppearance.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

namespace ZNTDesignSystem {

std::optional<QImage> renderSvg(const QString& path, QSize size) {
    if (!QFileInfo(path).isFile() || size.isEmpty()) {
        return std::nullopt;
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF drawn = renderer.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(renderer.defaultSize());
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    renderer.render(&painter, target);
    return image;
}

std::optional<QImage> ZNTImages::image(const std::string& name, QSize size) {
    // Names come from offer data: never let one leave the images folder.
    if (name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    const auto file = [](const std::string& fileName) {
        return QString::fromStdString((ZNTDesignSystemBundle::resourcesDirectory() / "Images" / (fileName + ".svg")).string());
    };
    // Pictograms drawn in the page's ink have a light one for dark pages.
    if (isDarkAppearance()) {
        if (auto dark = renderSvg(file(darkVariantName(name)), size)) {
            return dark;
        }
    }
    return renderSvg(file(name), size);
}

std::string ZNTImages::sportIconName(long long sportId) {
    return "Sport/ico_" + std::to_string(sportId) + "_128";
}

std::optional<QImage> ZNTImages::allSportsIcon(QSize size) {
    return image("Sport/ico_allfilter_128", size);
}

std::optional<QImage> ZNTImages::sportIcon(long long sportId, QSize size) {
    if (sportId == 0 || sportId == 1) {
        return allSportsIcon(size);
    }
    if (auto icon = image(sportIconName(sportId), size)) {
        return icon;
    }
    return allSportsIcon(size);
}

std::optional<QImage> ZNTImages::flagIcon(const std::string& code, QSize size) {
    if (code.empty() || code.find('/') != std::string::npos) {
        return std::nullopt;
    }
    return image("Flag/" + code, size);
}

}  // namespace ZNTDesignSystem
