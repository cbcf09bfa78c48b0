/*
 * Builds the set of colours and fonts that alerts are drawn with, by looking up design-system
 * colours and text styles. A small helper turns one text style into a colour and font pair, and
 * current() calls it for each kind of text. Each lookup has a fallback, so an alert stays readable
 * when a resource is absent. Nothing is cached: every call looks the values up again.
 */
#include "app/Utils/DesignSystem/ZNTAlertAppearance.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QApplication>

namespace quorva::ZNTAlertAppearance {

namespace {

// Writes both results through the references. Font and colour fall back separately, so a style
// with a font but no colour keeps its font and is drawn in black.
void style(ZNTTextStyle textStyle, QColor& color, QFont& font) {
    const auto [styleFont, styleColor] = ResourceLookup::fontAndColor(textStyle);
    font = styleFont.value_or(QApplication::font());
    color = styleColor.value_or(QColor(Qt::black));
}

}  // namespace

platform::ui::AlertAppearance current() {
    platform::ui::AlertAppearance appearance;
    appearance.card = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    appearance.separator = ResourceLookup::color(R::color::content_Divider()).value_or(QColor(Qt::lightGray));
    // This style stands for montserratBold at 16 in content_Reverse1; the message below uses
    // montserratMedium at 14 in content_Reverse2.
    style(ZNTTextStyle::m_16_bold_darkblue, appearance.title, appearance.titleFont);
    style(ZNTTextStyle::m_14_medium_darkblue80, appearance.message, appearance.messageFont);
    style(ZNTTextStyle::m_14_semibold_darkblue, appearance.action, appearance.actionFont);
    style(ZNTTextStyle::m_14_bold_blue, appearance.cancel, appearance.cancelFont);
    // Only the colour of the destructive style is kept; the helper needs somewhere to write the
    // font, which is then dropped.
    QFont destructiveFont;
    style(ZNTTextStyle::m_14_semibold_red, appearance.destructive, destructiveFont);
    return appearance;
}

}  // namespace quorva::ZNTAlertAppearance
