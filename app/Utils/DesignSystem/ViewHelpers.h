#pragma once

#include "app/Utils/DesignSystem/ControlState.h"

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <optional>
#include <vector>

class QAbstractButton;

namespace quorva {

class StyledButton;

// Colours and direction of a linear gradient, in the unit square of the painted area; by
// default from the first colour at the top to the last at the bottom.
struct GradientLayer {
    std::vector<QColor> colors;
    QPointF startPoint{0.5, 0.0};
    QPointF endPoint{0.5, 1.0};

    // The brand gradients; a missing colour resource leaves the layer unchanged.
    bool applyBackgroundGradient1();
    bool applyBackgroundGradient2();
    void paint(QPainter& painter, const QRectF& rect) const;
};

// A widget painted with a gradient layer; re-applies its brand gradient on a palette or
// style change (light and dark appearance).
class GradientView : public QWidget {
    Q_OBJECT

public:
    enum class Brand { none, gradient1, gradient2 };
    explicit GradientView(Brand brand = Brand::gradient1, QWidget* parent = nullptr);

    GradientLayer& layer() { return m_layer; }
    void refreshColors();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Brand m_brand;
    GradientLayer m_layer;
};

// A gradient drawn into an image of the rectangle's size at scale 1; absent for an empty
// rectangle.
std::optional<QImage> gradientImage(const std::vector<QColor>& colors, bool isHorizontal, const QRect& frame);

// A template image drawn in `color`: its shape kept, every visible pixel in the colour.
QImage tintedTemplate(const QImage& image, const QColor& color);

// A rounded-rectangle image of the button's size filled with `color`, kept as the button's
// background for `state` (property "backgroundImage.<state>"); nothing for an absent colour.
void setBackgroundColor(QAbstractButton& button, std::optional<QColor> color, ControlState state, double cornerRadius);
std::optional<QImage> backgroundImage(const QAbstractButton& button, ControlState state);

// Sets the title for the state (through the button's own title rules) and lays the button out
// at once, without a fade.
void setTitleAndLayout(StyledButton& button, const std::optional<QString>& title, ControlState state = ControlState::normal);

// Adds `subview` to `parent`, pinned to its edges with the given margins. Each subview is
// pinned on its own: several subviews overlap.
void addSubview(QWidget& parent, QWidget* subview, int leading, int top, int trailing, int bottom);

// A drop shadow given as design tools describe it; the widget draws it (with the spread, when
// there is one) through its graphics effect.
struct Shadow {
    std::optional<QColor> color;
    double opacity = 0;
    double radius = 0;  // blur / 2
    QPointF offset;
    bool rasterize = false;
    double rasterizationScale = 1;
    std::optional<QRectF> path;  // bounds grown by the spread; none for spread 0
};

Shadow applyShadow(QWidget& view, std::optional<QColor> color, bool rasterize, QPointF offset, float opacity,
                   double blur, double spread);

}  // namespace quorva
