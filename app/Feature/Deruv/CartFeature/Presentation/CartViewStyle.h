#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <QtCore/QString>
#include <QtGui/QColor>

class QLabel;
class QWidget;
class QAbstractButton;

namespace quorva {

// The few drawing helpers the cart's rows share: colours and text styles from the bundle,
// resolved at each call so that an appearance switch shows at the next fill.
namespace CartViewStyle {

QColor color(const ColorResource& resource);
// Paints the widget's background with the colour.
void fill(QWidget& widget, const ColorResource& resource);
// The font and colour of an app text style, as style-sheet declarations.
QString textCss(ZNTTextStyle style);
// Plain text in an app text style.
void setText(QLabel& label, const QString& text, ZNTTextStyle style, Qt::Alignment alignment = Qt::AlignLeft);
// Rich text from styled runs (strike-through and right alignment included).
QString html(const CartStyledText& text);
void setText(QLabel& label, const CartStyledText& text);
// A flat button in an app text style on a colour, with rounded corners.
void styleButton(QAbstractButton& button, ZNTTextStyle style, const ColorResource& background, int radius = 5);

}  // namespace CartViewStyle

}  // namespace quorva
