/*
 * Keeps a button's title and icon in matching colours. The constructor looks up the highlight
 * colour and applies the text style; configure() then tints the icon with the normal title colour,
 * so it relies on applyStyle() having set that colour.
 */
#include "app/Utils/Buttons/FlatFilterButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"


namespace quorva {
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
    // Without a title colour the image is passed on untinted; without an image, an empty optional
    // is set.
    setImage(image && tint ? std::optional<QImage>(tintedTemplate(*image, *tint)) : image, ControlState::normal);
    if (!image) {
        setTitleColor(m_highlightColor, ControlState::highlighted);
    } else if (m_highlightColor) {
        // With an image, icon and title get their highlight look together, or neither does when
        // the colour is missing.
        setImage(tintedTemplate(*image, *m_highlightColor), ControlState::highlighted);
        setTitleColor(m_highlightColor, ControlState::highlighted);
    }
}

}  // namespace quorva
