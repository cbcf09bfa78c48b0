/*
 * Draws a widget's pixmap over a blurred, tinted and offset silhouette of it. draw() builds an
 * alpha mask from the pixmap or the fixed rectangle, blurs and tints it, and reuses the result
 * while the unblurred mask stays equal. boundingRectFor has to reserve the area that draw()
 * covers, so both take their padding from blurExtent().
 */
#include "app/Utils/DesignSystem/ShadowEffect.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorva {
namespace {

// One running-sum box blur of the alpha channel along rows or columns.
void boxBlur(QImage& alpha, int radius, bool horizontal) {
    const int width = alpha.width();
    const int height = alpha.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<int> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    // Pixels are reached through one pointer and strides: scanLine() checks for sharing on every call.
    uchar* const pixels = alpha.bits();
    const qsizetype stride = alpha.bytesPerLine();
    const qsizetype step = horizontal ? 1 : stride;
    for (int l = 0; l < lines; ++l) {
        uchar* const start = pixels + (horizontal ? l * stride : l);
        auto at = [&](int i) -> uchar& { return start[i * step]; };
        // The line is copied first because the output overwrites pixels that the running sum still
        // has to subtract.
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
        int sum = 0;
        // Pixels beyond the ends count as zero while the divisor stays the full window, so edges
        // fade: with radius 1, the values 90, 90, 90 become 60, 90, 60.
        for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = static_cast<uchar>(sum / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0) sum -= line[static_cast<std::size_t>(out)];
            if (in < length) sum += line[static_cast<std::size_t>(in)];
        }
    }
}

// Three box blurs come close to a Gaussian of the given standard deviation.
void gaussianBlur(QImage& alpha, double sigma) {
    // A box of radius r has variance r(r+1)/3, so three passes add up to r(r+1); setting that
    // equal to sigma squared and solving for r gives this formula. Sigma 4 gives 3.53, rounded to
    // 4.
    const int box = static_cast<int>(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0));
    if (box < 1) return;
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, box, true);
        boxBlur(alpha, box, false);
    }
}

}  // namespace

ShadowEffect::ShadowEffect(QColor color, double opacity, double radius, QPointF offset, std::optional<QRectF> path,
                           QObject* parent)
    : QGraphicsEffect(parent), m_color(color), m_radius(radius), m_offset(offset), m_path(path) {
    // The opacity multiplies the colour's own alpha: a half-transparent colour at opacity 0.5
    // casts at about a quarter.
    m_color.setAlphaF(m_color.alphaF() * std::clamp(opacity, 0.0, 1.0));
}

// A radius of 4 reserves 12 pixels, which matches three passes of box radius 4, each spreading the
// shape by 4.
int ShadowEffect::blurExtent() const { return static_cast<int>(std::ceil(3 * m_radius)); }

QRectF ShadowEffect::boundingRectFor(const QRectF& rect) const {
    const double extent = blurExtent();
    // `rect` may be in the parent's coordinates; the path is in the widget's own.
    const QRectF shape = (m_path ? m_path->translated(rect.topLeft()) : rect).translated(m_offset);
    return rect.united(shape.adjusted(-extent, -extent, extent, extent));
}

void ShadowEffect::draw(QPainter* painter) {
    QPoint sourceOffset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &sourceOffset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    if (m_color.alpha() > 0) {
        const int extent = blurExtent();
        const QRect shape = m_path ? m_path->toAlignedRect() : QRect(sourceOffset, source.size() / source.devicePixelRatio());
        QImage alpha(shape.size() + QSize(2 * extent, 2 * extent), QImage::Format_Alpha8);
        alpha.fill(0);
        {
            QPainter mask(&alpha);
            if (m_path) {
                mask.fillRect(QRectF(*m_path).translated(-shape.topLeft() + QPoint(extent, extent)), Qt::black);
            } else {
                mask.drawPixmap(QRect(QPoint(extent, extent), shape.size()), source);
            }
        }
        // The same shape casts the same shadow: it is blurred again only when the shape changed.
        if (m_shadow.isNull() || alpha != m_shape) {
            // QImage shares pixels until one copy is written, so the blur detaches `alpha` and
            // m_shape keeps the unblurred mask that the next draw compares with.
            m_shape = alpha;
            gaussianBlur(alpha, m_radius);
            QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
            shadow.fill(m_color);
            {
                QPainter tint(&shadow);
                // DestinationIn scales the solid fill by the blurred mask's alpha, which turns the
                // mask into a coloured shadow.
                tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                tint.drawImage(0, 0, alpha);
            }
            m_shadow = shadow;
        }
        // Takes back the margin added around the shape, so that a zero offset leaves the shadow
        // centred under it.
        painter->drawImage(QPointF(shape.topLeft() - QPoint(extent, extent)) + m_offset, m_shadow);
    }
    painter->drawPixmap(sourceOffset, source);
}

}  // namespace quorva
