#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QTextEdit>

#include <optional>
#include <string>

namespace quorva {

// A multi-line input that shows a grey placeholder while it is empty. The placeholder is a
// second, inert text view behind the text, kept in the input's geometry (font, alignment,
// insets, line padding) so that it sits exactly where typed text will appear. Text and
// placeholder styles can be given by the style's case name, as interface files do.
class PlaceholderTextView : public QTextEdit {
public:
    explicit PlaceholderTextView(QWidget* parent = nullptr);

    // The case name of the text's style. A name of no style clears the stored style and
    // leaves the look as it is.
    std::optional<std::string> style() const;
    void setStyle(const std::optional<std::string>& name);
    const std::optional<ZNTTextStyle>& textStyle() const { return m_textStyle; }

    const std::optional<QString>& placeholder() const { return m_placeholder; }
    // None keeps the placeholder text already shown.
    void setPlaceholder(const std::optional<QString>& placeholder);

    std::optional<std::string> placeholderStyle() const;
    void setPlaceholderStyle(const std::optional<std::string>& name);
    const std::optional<ZNTTextStyle>& placeholderTextStyle() const { return m_placeholderTextStyle; }

    // The layout of the text inside the input; the placeholder follows each change.
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(Qt::Alignment alignment);
    QMargins textContainerInset() const { return m_textContainerInset; }
    void setTextContainerInset(const QMargins& inset);
    double lineFragmentPadding() const { return m_lineFragmentPadding; }
    void setLineFragmentPadding(double padding);

    void setTextColor(const QColor& color);

    // Shows the placeholder (if any) and fits the placeholder view to the input.
    void updatePlaceholderLabel();
    QTextEdit* placeholderSubView() const { return m_placeholderSubView; }
    // True exactly while the text is empty.
    bool isPlaceholderShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void setUpPlaceholder();
    void applyBackground();
    void updatePlaceholderVisibility();
    void keepLayout();
    void resizePlaceholder();
    static void applyLayout(QTextEdit& view, Qt::Alignment alignment, const QMargins& inset, double padding);

    std::optional<ZNTTextStyle> m_textStyle;
    std::optional<QString> m_placeholder;
    std::optional<ZNTTextStyle> m_placeholderTextStyle;
    QTextEdit* m_placeholderSubView = nullptr;
    Qt::Alignment m_textAlignment = Qt::AlignLeft;
    QMargins m_textContainerInset{0, 8, 0, 8};
    double m_lineFragmentPadding = 5;
    bool m_keepingLayout = false;
};

}  // namespace quorva
