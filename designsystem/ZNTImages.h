#pragma once

#include <QtCore/QSize>
#include <QtGui/QImage>

#include <optional>
#include <string>
#include <vector>

namespace ZNTDesignSystem {

// Sport and flag pictograms of the design system's bundle ("Images/Sport", "Images/Flag"),
// drawn from SVG at the size asked.
class ZNTImages {
public:
    static constexpr int kDefaultSide = 128;

    // "Sport/ico_allfilter_128"
    static std::optional<QImage> allSportsIcon(QSize size = {kDefaultSide, kDefaultSide});
    // Ids 0 and 1, and ids without a pictogram, give the all-sports pictogram.
    static std::optional<QImage> sportIcon(long long sportId, QSize size = {kDefaultSide, kDefaultSide});
    // "Flag/<code>", the code unchanged; absent when there is no such flag.
    static std::optional<QImage> flagIcon(const std::string& code, QSize size = {32, 24});

    // The image named "<folder>/<name>" of the bundle (its dark variant, when it has one, while
    // the look is dark), or absent.
    static std::optional<QImage> image(const std::string& name, QSize size);
    // The names of the bundle's images in that folder ("Flag" gives "Flag/fr", ...), dark
    // variants left out, in file-name order: for drawing them ahead of their first showing.
    static std::vector<std::string> names(const std::string& folder);
    // The name a sport id asks for ("Sport/ico_2100_128"), before any fallback.
    static std::string sportIconName(long long sportId);
};

// Draws an SVG file into a transparent image of the given size (aspect kept, centred).
std::optional<QImage> renderSvg(const QString& path, QSize size);
// The same at the file's own size; absent when it gives none.
std::optional<QImage> renderSvgAtOwnSize(const QString& path);

}  // namespace ZNTDesignSystem
