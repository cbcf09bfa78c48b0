/*
 * Delays rendering an image resource until its icon is painted or queried, then answers from an
 * ordinary QIcon. The painting and query overrides all go through drawn(), which renders on first
 * use and again when the current appearance differs from the cached one.
 */
#include "app/Utils/DesignSystem/ResourceIconEngine.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtGui/QPixmap>

namespace quorva {

ResourceIconEngine::ResourceIconEngine(const ImageResource& resource, QSize size) : m_resource(resource), m_size(size) {}

const QIcon& ResourceIconEngine::drawn() {
    const Appearance look = currentAppearance();
    // The slot is filled even when the image is missing, so a null icon is cached too and the
    // lookup is not repeated until the appearance changes.
    if (!m_drawn->has_value() || (*m_drawn)->appearance != look) {
        const auto image = ResourceLookup::image(m_resource, m_size);
        *m_drawn = Drawn{look, image ? QIcon(QPixmap::fromImage(*image)) : QIcon()};
    }
    return (*m_drawn)->icon;
}

void ResourceIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap ResourceIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return drawn().pixmap(size, mode, state);
}

QPixmap ResourceIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
    // A size of 48 at scale 2 asks for 24 at ratio 2; a scale of zero or less counts as 1, which
    // avoids the division.
    return drawn().pixmap(scale > 0 ? size / scale : size, scale > 0 ? scale : 1.0, mode, state);
}

QSize ResourceIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return drawn().actualSize(size, mode, state);
}

QList<QSize> ResourceIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return drawn().availableSizes(mode, state);
}

bool ResourceIconEngine::isNull() { return drawn().isNull(); }

QIconEngine* ResourceIconEngine::clone() const { return new ResourceIconEngine(*this); }

}  // namespace quorva
