/*
 * Resolves colour, image and text style records into Qt values, using the catalogs for colours and
 * files and the registry for fonts. Results are not cached here: each lookup follows the current
 * appearance unless the caller passes one, which the colour and style lookups accept. icon()
 * defers its work by handing the record to a ResourceIconEngine, which calls back into image()
 * when drawn.
 */
#include "app/Utils/DesignSystem/ResourceLookup.h"

#include "app/Utils/DesignSystem/ResourceIconEngine.h"

#include "app/Utils/Resources/ColorCatalog.h"
#include "app/Utils/Resources/ImageCatalog.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"
#include "designsystem/ZNTImages.h"
#include "designsystem/core/ZNTAppearance.h"

namespace quorva {

std::optional<QColor> ResourceLookup::color(const ColorResource& resource, std::optional<Appearance> appearance) {
    const auto value = ColorCatalog::color(resource, appearance.value_or(currentAppearance()));
    if (!value) {
        return std::nullopt;
    }
    return QColor(value->red, value->green, value->blue, value->alpha);
}

std::optional<QImage> ResourceLookup::image(const ImageResource& resource, QSize size) {
    // An image drawn in the page's ink has a light variant for dark pages.
    auto path = currentAppearance() == Appearance::dark
                    ? ImageCatalog::path(*resource.bundle, ZNTDesignSystem::darkVariantName(resource.name))
                    : std::nullopt;
    // Reached in the light look, and in the dark one when there is no dark variant, so an image
    // without a variant shows its ordinary file.
    if (!path) path = ImageCatalog::path(resource);
    if (!path) {
        return std::nullopt;
    }
    const QString file = QString::fromStdString(path->string());
    // An SVG is rendered directly at the requested size, while other formats are decoded and then
    // scaled to fit: a 200 by 100 image asked for at 50 by 50 comes out 50 by 25.
    if (path->extension() != ".svg") {
        QImage image(file);
        if (image.isNull()) {
            return std::nullopt;
        }
        return size.isEmpty() ? image : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return size.isEmpty() ? ZNTDesignSystem::renderSvgAtOwnSize(file) : ZNTDesignSystem::renderSvg(file, size);
}

QIcon ResourceLookup::icon(const ImageResource& resource, QSize size) { return QIcon(new ResourceIconEngine(resource, size)); }

std::pair<std::optional<QFont>, std::optional<QColor>> ResourceLookup::fontAndColor(
    ZNTTextStyle style, std::optional<Appearance> appearance) {
    const ZNTTextStyleAttributes attributes = ZNTTextStyles::attributes(style);
    std::optional<QFont> font = ZNTDesignSystem::ZNTFontRegistry::font(attributes.face, attributes.size);
    std::optional<QColor> color;
    switch (attributes.color.kind) {
    case ZNTTextStyleColor::Kind::systemBlack: color = QColor(Qt::black); break;
    case ZNTTextStyleColor::Kind::systemWhite: color = QColor(Qt::white); break;
    case ZNTTextStyleColor::Kind::named:
        // Named colours are the ones that follow the appearance; the two system colours stay black
        // and white in either look.
        color = ResourceLookup::color(ColorResource{&R::hostingBundle(), std::string(attributes.color.name)}, appearance);
        break;
    }
    return {font, color};
}

}  // namespace quorva
