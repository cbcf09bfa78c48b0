#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsEffect>

#include <optional>

namespace quorva {

// A drop shadow drawn under a widget: the widget's own shape, or a given rectangle (the
// bounds grown by a spread), filled with the colour at the opacity, blurred and offset.
class ShadowEffect final : public QGraphicsEffect {
public:
    ShadowEffect(QColor color, double opacity, double radius, QPointF offset, std::optional<QRectF> path,
                 QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    // How far the blur reaches beyond the shape.
    int blurExtent() const;

    QColor m_color;
    double m_radius;
    QPointF m_offset;
    std::optional<QRectF> m_path;
    // The last shape drawn, before its blur, and the shadow it cast.
    QImage m_shape;
    QImage m_shadow;
};

}  // namespace quorva
