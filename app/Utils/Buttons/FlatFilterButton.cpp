#include "app/Utils/Buttons/FlatFilterButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {
namespace {

QImage tinted(const QImage& image, const QColor& color) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

}  // namespace

FlatFilterButton::FlatFilterButton(QWidget* parent)
    : StyledButton(parent),
      m_textStyle(ZNTTextStyle::m_12_semibold_blue),
      m_highlightColor(ResourceLookup::color(R::color::background_Going())) {
    applyStyle();
}

void FlatFilterButton::applyStyle() {
    const auto [font, color] = ResourceLookup::fontAndColor(m_textStyle);
    setTitleColor(color, ControlState::normal);
    if (font) {
        setTitleFont(*font);
    }
    adjustsImageWhenHighlighted = false;
    contentEdgeInsets = QMargins(24, 8, 16, 8);
    imageEdgeInsets = QMargins(-16, 0, 0, 0);
}

void FlatFilterButton::configure(const QString& title, const std::optional<QImage>& image) {
    setTitle(title, ControlState::normal);
    // A template image: drawn in the tint colour.
    const auto tint = titleColor(ControlState::normal);
    setImage(image && tint ? std::optional<QImage>(tinted(*image, *tint)) : image, ControlState::normal);
    if (!image) {
        setTitleColor(m_highlightColor, ControlState::highlighted);
    } else if (m_highlightColor) {
        setImage(tinted(*image, *m_highlightColor), ControlState::highlighted);
        setTitleColor(m_highlightColor, ControlState::highlighted);
    }
}

}  // namespace quorva
