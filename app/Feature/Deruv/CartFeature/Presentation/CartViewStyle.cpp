/*
 * Turns the app's text styles and colour resources into style sheets, rich text and button looks
 * for Qt widgets. Text goes through textCss, whose declarations html and both setText overloads
 * put into spans; backgrounds and buttons go through color. Nothing is kept between calls, so a
 * widget shows another appearance only once it is filled again.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"

#include "app/Utils/DesignSystem/ColorContrast.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/RichTextLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace quorva::CartViewStyle {

namespace {

// HexArgb writes "#AARRGGBB", so a half-transparent black stays "#80000000" instead of losing its
// alpha.
QString cssColor(const QColor& color) { return color.name(QColor::HexArgb); }

}  // namespace

QString textCss(ZNTTextStyle style) {
    const auto [font, color] = ResourceLookup::fontAndColor(style);
    QString css;
    // A style lacking a font or a colour leaves out that part, and the text inherits it from its
    // surroundings.
    if (font) {
        css += QStringLiteral("font-family:'%1'; font-size:%2px; font-weight:%3;")
                   .arg(font->family())
                   .arg(font->pixelSize() > 0 ? font->pixelSize() : qRound(font->pointSizeF()))
                   .arg(font->weight());
    }
    if (color) css += QStringLiteral("color:%1;").arg(cssColor(*color));
    return css;
}

// A resource that cannot be resolved is drawn magenta, so it shows up on screen instead of
// failing.
QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::magenta)); }

void fill(QWidget& widget, const ColorResource& resource) {
    // A style sheet, as the app's own style sheet would override a palette; it reaches the
    // plain child containers, not the labels and buttons inside.
    widget.setAttribute(Qt::WA_StyledBackground, true);
    // ".QWidget" matches that exact class only, so a subclass needs the wider "QWidget"; labels
    // then match both rules, and the later one keeps them transparent.
    const bool plain = QLatin1String(widget.metaObject()->className()) == QLatin1String("QWidget");
    widget.setStyleSheet(QStringLiteral("%1 { background-color:%2; } QLabel { background-color:transparent; }")
                             .arg(plain ? QStringLiteral(".QWidget") : QStringLiteral("QWidget"), cssColor(color(resource))));
}

void setText(QLabel& label, const QString& text, ZNTTextStyle style, Qt::Alignment alignment) {
    // Rich text carries its colour itself, whatever style sheet the app runs with.
    label.setAlignment(alignment | Qt::AlignVCenter);
    // Escaping keeps "<" and "&" as text, and filling both places in one arg call keeps a "%1"
    // inside the text from being replaced.
    RichTextLabel::setHtml(label, QStringLiteral("<span style=\"%1\">%2</span>").arg(textCss(style), text.toHtmlEscaped()));
}

QString html(const CartStyledText& text) {
    QString body;
    bool right = false;
    for (const auto& run : text.runs) {
        // The alignment sits on the enclosing div, so one right-aligned run moves the whole text
        // to the right.
        right = right || run.rightAligned;
        QString css = textCss(run.style);
        if (run.struckThrough) {
            css += QStringLiteral("text-decoration:line-through;");
        }
        body += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(css, QString::fromStdString(run.text).toHtmlEscaped());
    }
    return QStringLiteral("<div align=\"%1\">%2</div>").arg(right ? "right" : "left", body);
}

void setText(QLabel& label, const CartStyledText& text) {
    RichTextLabel::setHtml(label, html(text));
}

void styleButton(QAbstractButton& button, ZNTTextStyle style, const ColorResource& background, int radius) {
    const auto [font, textColor] = ResourceLookup::fontAndColor(style);
    if (font) button.setFont(*font);
    // White on the light blue of the dark appearance would not be legible: night there.
    const QColor fill = color(background);
    const QColor title =
        ColorContrast::legibleOn(fill, textColor.value_or(Qt::black), color(R::color::content_Night()));
    // The disabled rule replaces the background alone; the title colour of the first rule still
    // holds.
    button.setStyleSheet(QStringLiteral("QAbstractButton { background:%1; color:%2; border:none; border-radius:%3px; }"
                                        "QAbstractButton:disabled { background:%4; }")
                             .arg(cssColor(fill), cssColor(title))
                             .arg(radius)
                             .arg(cssColor(color(R::color::background_Disabled()))));
}

}  // namespace quorva::CartViewStyle
