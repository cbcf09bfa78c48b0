#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QLineEdit>

#include <optional>

namespace quorva {

// A field showing a value chosen elsewhere (a picker) in one of the app's text styles. The
// text set through setStyledText is the source of truth; a later style restyles it.
class ZNTTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit ZNTTextField(QWidget* parent = nullptr);

    std::optional<QString> styledText() const;
    void setStyledText(const std::optional<QString>& text);

    std::optional<ZNTTextStyle> textStyle() const { return m_textStyle; }
    void setTextStyle(std::optional<ZNTTextStyle> style);

    // The style by case name; a name of no style clears the style and keeps the look.
    std::optional<QString> style() const;
    void setStyle(const std::optional<QString>& name);

    // Straight to the shown text, neither styled nor remembered.
    const std::optional<AttributedString>& attributedText() const { return m_shown; }
    void setAttributedText(const std::optional<AttributedString>& text);

private:
    void show(const std::optional<AttributedString>& text);

    std::optional<AttributedString> m_attributedText;
    std::optional<ZNTTextStyle> m_textStyle;
    std::optional<AttributedString> m_shown;
};

}  // namespace quorva
