/*
 * Supplies drawing and layout helpers for widgets: gradients, button backgrounds stored per state,
 * edge-pinned subviews, shadows and tinted images. GradientLayer holds colours and direction, and
 * both GradientView and gradientImage paint through it. setBackgroundColor and backgroundImage
 * communicate through dynamic properties on the button, so both must build the same name from
 * stateName. Sizes are read at call time, so a button background or a spread shadow must be
 * applied again to fit a resized widget.
 */
#include "app/Utils/DesignSystem/ViewHelpers.h"

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"
#include "app/Utils/DesignSystem/EdgePinningLayout.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ShadowEffect.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLayout>

namespace quorva {
namespace {

bool applyPair(GradientLayer& layer, const ColorResource& start, const ColorResource& end) {
    const auto first = ResourceLookup::color(start);
    if (!first) {
        return false;
    }
    const auto last = ResourceLookup::color(end);
    if (!last) {
        return false;
    }
    // Assigned after both lookups succeed, so a missing colour returns false and leaves the
    // earlier gradient whole.
    layer.colors = {*first, *last};
    return true;
}

const char* stateName(ControlState state) {
    switch (state) {
    case ControlState::normal: return "normal";
    case ControlState::highlighted: return "highlighted";
    case ControlState::disabled: return "disabled";
    case ControlState::selected: return "selected";
    }
    return "normal";
}

}  // namespace

bool GradientLayer::applyBackgroundGradient1() {
    return applyPair(*this, R::color::background_Gradient1_start(), R::color::background_Gradient1_end());
}

bool GradientLayer::applyBackgroundGradient2() {
    return applyPair(*this, R::color::background_Gradient2_start(), R::color::background_Gradient2_end());
}

void GradientLayer::paint(QPainter& painter, const QRectF& rect) const {
    if (colors.empty()) {
        return;
    }
    // The points are fractions of the rectangle: (0, 0.5) in a 200 by 40 rectangle at the origin
    // becomes (0, 20).
    QLinearGradient gradient(rect.left() + startPoint.x() * rect.width(), rect.top() + startPoint.y() * rect.height(),
                             rect.left() + endPoint.x() * rect.width(), rect.top() + endPoint.y() * rect.height());
    for (size_t i = 0; i < colors.size(); ++i) {
        // Stops are evenly spaced, so three colours fall at 0, 0.5 and 1; a single colour sits at
        // 0, which avoids dividing by zero.
        const double at = colors.size() == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(colors.size() - 1);
        gradient.setColorAt(at, colors[i]);
    }
    painter.fillRect(rect, gradient);
}

GradientView::GradientView(Brand brand, QWidget* parent) : QWidget(parent), m_brand(brand) {
    refreshColors();
}

void GradientView::refreshColors() {
    if (m_brand == Brand::gradient1) {
        m_layer.applyBackgroundGradient1();
    } else if (m_brand == Brand::gradient2) {
        m_layer.applyBackgroundGradient2();
    }
    update();
}

void GradientView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
}

void GradientView::changeEvent(QEvent* event) {
    // The layer holds colours already resolved for one appearance, so they are looked up again
    // when the look may have changed.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        refreshColors();
    }
    QWidget::changeEvent(event);
}

std::optional<QImage> gradientImage(const std::vector<QColor>& colors, bool isHorizontal, const QRect& frame) {
    if (frame.isEmpty()) {
        return std::nullopt;
    }
    GradientLayer layer;
    layer.colors = colors;
    // A linear gradient varies along its axis alone, so the shared 0.5 or 0 on the other
    // coordinate has no visible effect.
    layer.startPoint = isHorizontal ? QPointF(0, 0.5) : QPointF(0, 0);
    layer.endPoint = isHorizontal ? QPointF(1, 0.5) : QPointF(0, 1);
    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layer.paint(painter, QRectF(QPointF(0, 0), QSizeF(frame.size())));
    return image;
}

void setBackgroundColor(QAbstractButton& button, std::optional<QColor> color, ControlState state, double cornerRadius) {
    // An absent colour or a button without a size does nothing, and a background stored earlier
    // for the state stays in place.
    if (!color || button.size().isEmpty()) {
        return;
    }
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(image.rect()), cornerRadius, cornerRadius);
    painter.setClipPath(path);
    painter.fillRect(image.rect(), *color);
    painter.end();
    button.setProperty((std::string("backgroundImage.") + stateName(state)).c_str(), image);
    button.update();
}

std::optional<QImage> backgroundImage(const QAbstractButton& button, ControlState state) {
    const QVariant value = button.property((std::string("backgroundImage.") + stateName(state)).c_str());
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.value<QImage>();
}

void setTitleAndLayout(StyledButton& button, const std::optional<QString>& title, ControlState state) {
    button.setTitle(title, state);
    // Activating the layout applies the new title now instead of at the next layout pass;
    // updateGeometry then tells the parent's layout that the hint may have changed.
    if (button.layout()) {
        button.layout()->activate();
    }
    button.updateGeometry();
}

void addSubview(QWidget& parent, QWidget* subview, int leading, int top, int trailing, int bottom) {
    auto* layout = dynamic_cast<EdgePinningLayout*>(parent.layout());
    if (!layout) {
        if (parent.layout()) {
            // One layout per widget: a parent laid out otherwise keeps its layout.
            parent.layout()->addWidget(subview);
            return;
        }
        // Constructing the layout with the parent installs it there, so the next call finds it and
        // pins into the same one.
        layout = new EdgePinningLayout(&parent);
    }
    layout->addPinnedWidget(subview, leading, top, trailing, bottom);
    // A child added to a parent that is already visible stays hidden until it is shown.
    subview->show();
}

Shadow applyShadow(QWidget& view, std::optional<QColor> color, bool rasterize, QPointF offset, float opacity,
                   double blur, double spread) {
    Shadow shadow;
    shadow.color = color;
    shadow.opacity = static_cast<double>(opacity);
    // Half the blur is the standard deviation that ShadowEffect works with: a blur of 8 gives 4.
    shadow.radius = blur / 2;
    shadow.rasterize = rasterize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    shadow.rasterizationScale = rasterize && screen ? screen->devicePixelRatio() : 1.0;
    shadow.offset = offset;
    // Without a spread the path stays absent and the shadow follows the widget's painted shape; a
    // spread of 2 on a 100 by 40 view gives a 104 by 44 rectangle.
    if (spread != 0) {
        shadow.path = QRectF(view.rect()).adjusted(-spread, -spread, spread, spread);
    }
    // Qt deletes the effect installed before, so a repeated call replaces the shadow instead of
    // adding one.
    view.setGraphicsEffect(
        new ShadowEffect(color.value_or(Qt::transparent), shadow.opacity, shadow.radius, offset, shadow.path, &view));
    return shadow;
}

QImage tintedTemplate(const QImage& image, const QColor& color) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn takes the colour from the fill and multiplies its alpha by the image's, so the
    // original colours vanish and the shape remains.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

}  // namespace quorva
