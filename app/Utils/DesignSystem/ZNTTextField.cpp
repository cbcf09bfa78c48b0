/*
 * Shows read-only text in a line edit, styled by one of the app's text styles. The field keeps two
 * texts: the one set through setStyledText, which later styles are applied to, and the one on
 * display. Every change of text goes through show(), which copies the first character's font and
 * colour to the widget, as a line edit has one look for its whole text.
 */
#include "app/Utils/DesignSystem/ZNTTextField.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"

namespace quorva {

ZNTTextField::ZNTTextField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
    // The field sits on its screen's background; only the styled text shows.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
}

// Reads the remembered text, which can differ from the shown one after setAttributedText.
std::optional<QString> ZNTTextField::styledText() const {
    if (!m_attributedText) {
        return std::nullopt;
    }
    return m_attributedText->string();
}

void ZNTTextField::setStyledText(const std::optional<QString>& text) {
    if (!text) {
        m_attributedText.reset();
    } else if (!m_textStyle) {
        m_attributedText = AttributedString(*text);
    } else {
        // The qualifier is needed: inside the class, the member styledText() hides the free
        // function.
        m_attributedText = quorva::styledText(*text, *m_textStyle);
    }
    show(m_attributedText);
}

// The style is stored first, so it also applies to text set later. With remembered text, restyling
// displays that text again and replaces anything shown through setAttributedText.
void ZNTTextField::setTextStyle(std::optional<ZNTTextStyle> style) {
    m_textStyle = style;
    if (!style || !m_attributedText) {
        return;
    }
    m_attributedText = quorva::styledText(m_attributedText->string(), *style);
    show(m_attributedText);
}

std::optional<QString> ZNTTextField::style() const {
    if (!m_textStyle) {
        return std::nullopt;
    }
    const auto name = ZNTTextStyles::rawValue(*m_textStyle);
    // Built from pointer and length because a string_view does not promise a terminating zero.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void ZNTTextField::setStyle(const std::optional<QString>& name) {
    const auto style = name ? ZNTTextStyles::fromRawValue(name->toStdString()) : std::nullopt;
    // An absent name and an unknown one end the same way, and show() is not called, so the display
    // stays as it is.
    if (!style) {
        m_textStyle.reset();
        return;
    }
    setTextStyle(style);
}

void ZNTTextField::setAttributedText(const std::optional<AttributedString>& text) {
    show(text);
}

void ZNTTextField::show(const std::optional<AttributedString>& text) {
    // Recorded before the early return, so attributedText() also reports that nothing is shown.
    m_shown = text;
    if (!text) {
        clear();
        return;
    }
    const TextAttributes attributes = text->attributesAt(0);
    // Font and colour are set only when the text carries them; otherwise the widget keeps those of
    // the previous text.
    if (attributes.font) {
        setFont(*attributes.font);
    }
    if (attributes.foregroundColor) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, *attributes.foregroundColor);
        setPalette(palette);
    }
    setText(text->string());
}

}  // namespace quorva
