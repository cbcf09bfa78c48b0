/*
 * Turns SVG files of the bundle into images, choosing the file by name, sport id or flag code.
 * Lookups by id and code end in image(), which tries the dark variant first under a dark look and
 * then the plain file. Rendering goes through one process-wide cache guarded by a mutex, keyed by
 * path and size and checked against the file's time and length. An absent result means that
 * nothing could be drawn, and callers choose their own fallback.
 */
#include "designsystem/ZNTImages.h"

#include "designsystem/ZNTDesignSystemBundle.h"
#include "designsystem/core/ZNTAppearance.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace ZNTDesignSystem {

namespace {

// Draws the file at `size`, or at its own size when `size` is empty.
std::optional<QImage> draw(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    // An empty size, such as the (-1, -1) of QSize(), selects the file's own size.
    if (size.isEmpty()) {
        size = renderer.defaultSize();
        if (size.isEmpty()) {
            return std::nullopt;
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves its pixels uninitialised, so the margins around the drawing would otherwise
    // hold garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A file without a default size fills the whole image. Otherwise its proportions are kept:
    // 128x128 into 32x24 scales to 24x24 and starts at x = (32 - 24) / 2 = 4, y = 0.
    QSizeF drawn = renderer.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(renderer.defaultSize());
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    renderer.render(&painter, target);
    return image;
}

// The same pictogram is asked for by many rows at once: each file is drawn once per size
// (and again once it changes on disk). The cache starts over when it is full.
std::optional<QImage> drawCached(const QString& path, QSize size) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return std::nullopt;
    }
    // A failed drawing is kept too, as an absent image, so a broken file is not parsed again until
    // its time or length changes.
    struct Drawn {
        qint64 modified = 0;
        qint64 bytes = 0;
        std::optional<QImage> image;
    };
    constexpr std::size_t kMaxEntries = 512;
    static std::mutex mutex;
    static std::map<std::pair<QString, std::pair<int, int>>, Drawn> drawnImages;
    const auto key = std::make_pair(path, std::make_pair(size.width(), size.height()));
    // Read before drawing: if the file changes meanwhile, the entry carries the old stamp and the
    // next call draws again.
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    const qint64 bytes = info.size();
    {
        // The lock is released while drawing, so a slow file does not hold up others. Two threads
        // may then draw the same image, and the later one replaces the entry.
        std::lock_guard lock(mutex);
        if (auto found = drawnImages.find(key);
            found != drawnImages.end() && found->second.modified == modified && found->second.bytes == bytes) {
            return found->second.image;
        }
    }
    auto image = draw(path, size);
    std::lock_guard lock(mutex);
    if (drawnImages.size() >= kMaxEntries) drawnImages.clear();
    drawnImages[key] = Drawn{modified, bytes, image};
    return image;
}

}  // namespace

std::optional<QImage> renderSvg(const QString& path, QSize size) {
    // Refused here because draw() would take an empty size as a request for the file's own.
    if (size.isEmpty()) {
        return std::nullopt;
    }
    return drawCached(path, size);
}

std::optional<QImage> renderSvgAtOwnSize(const QString& path) { return drawCached(path, QSize()); }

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
        // A missing or unreadable dark variant falls through to the plain file.
        if (auto dark = renderSvg(file(darkVariantName(name)), size)) {
            return dark;
        }
    }
    return renderSvg(file(name), size);
}

std::vector<std::string> ZNTImages::names(const std::string& folder) {
    if (folder.find("..") != std::string::npos) return {};
    const auto directory = ZNTDesignSystemBundle::resourcesDirectory() / "Images" / folder;
    // The variant of an empty name is the bare suffix, which lets the loop recognise dark files by
    // their ending.
    const std::string darkSuffix = darkVariantName("");
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range, hence an empty
    // list, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".svg") continue;
        const std::string stem = entry.path().stem().string();
        if (stem.ends_with(darkSuffix)) continue;
        found.push_back(folder + "/" + stem);
    }
    // Directory iteration has no defined order.
    std::sort(found.begin(), found.end());
    return found;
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
    // Absent after this only if the all-sports pictogram cannot be drawn either.
    if (auto icon = image(sportIconName(sportId), size)) {
        return icon;
    }
    return allSportsIcon(size);
}

std::optional<QImage> ZNTImages::flagIcon(const std::string& code, QSize size) {
    // An empty code names no file, and a slash would reach into another folder than Flag.
    if (code.empty() || code.find('/') != std::string::npos) {
        return std::nullopt;
    }
    return image("Flag/" + code, size);
}

}  // namespace ZNTDesignSystem
