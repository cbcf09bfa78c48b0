#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Labels/CachedText.h"
#include "app/Utils/Labels/CachedTextLabel.h"

#include "designsystem/core/ZNTTextStyle2.h"

#include <QtCore/QMargins>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QTextDocument;

namespace quorva {

// The app-wide label: text rendered through an app text style (font and colour, as attributed
// text) or a design-system style (font only). Interface files pick the style by name.
class ZNTLabel : public CachedTextLabel {
public:
    explicit ZNTLabel(QWidget* parent = nullptr);
    ZNTLabel(std::optional<ZNTDesignSystem::ZNTTextStyle2> textStyle2, std::optional<QColor> textColor,
             bool adjustsFontForContentSizeCategory, QWidget* parent = nullptr);
    ~ZNTLabel() override;

    const std::optional<ZNTTextStyle>& textStyle() const { return m_textStyle; }
    // A style restyles the attributed text shown; none changes nothing on screen.
    void setTextStyle(std::optional<ZNTTextStyle> style);
    const std::optional<ZNTDesignSystem::ZNTTextStyle2>& textStyle2() const { return m_textStyle2; }
    void setTextStyle2(std::optional<ZNTDesignSystem::ZNTTextStyle2> style);

    bool adjustsFontForContentSizeCategory() const { return m_adjustsFont; }
    void setAdjustsFontForContentSizeCategory(bool adjusts) { m_adjustsFont = adjusts; }

    // Characters only, whichever way the text was set; absent when there is none.
    std::optional<QString> text() const;
    void setText(const std::optional<QString>& text);
    const std::optional<AttributedString>& attributedText() const { return m_attributedText; }
    void setAttributedText(const std::optional<AttributedString>& text);

    void setTextColor(const QColor& color);
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_alignment; }

    // The case name of `textStyle`.
    std::optional<std::string> style() const;
    // Looks the name up among the design-system styles first, then the app's.
    void setStyle(const std::optional<std::string>& name);

    // One line, cut with an ellipsis when it does not fit, as a phone's single-line label shows
    // it; `text()` keeps the whole text. Plain text only: a rich text keeps the label's drawing.
    void setElidesToOneLine(bool elides);
    bool elidesToOneLine() const { return m_elides; }
    // A wrapping label asks for the width of its text on one line, and wraps only when its
    // place is narrower (QLabel asks for a width of its own choosing and wraps early in a row).
    void setAsksForOneLine(bool asks);
    bool asksForOneLine() const { return m_asksForOneLine; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The height a wrapped text needs at `width`. Layouts ask for the same widths many times
    // in one pass and each answer lays the whole text out, so the last few answers are kept,
    // each with everything it depends on.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    // The text's size laid out at `width` (-1: on one line), without the label's margins.
    QSize documentSize(int width) const;
    QMargins textMargins() const;

    // Value-initialised when kept slots are made: no member initialisers.
    struct Measure {
        QString text;
        QFont font;
        qint64 pixmap;
        int width;
        int format;
        bool wordWrap;
        int margin;
        int indent;
        QMargins contents;
        int alignment;
        bool operator==(const Measure&) const = default;
    };
    Measure measure(int width) const;
    mutable std::array<std::pair<Measure, int>, 4> m_heights{};
    mutable std::size_t m_nextHeight = 0;

    std::optional<ZNTTextStyle> m_textStyle;
    std::optional<ZNTDesignSystem::ZNTTextStyle2> m_textStyle2;
    std::optional<AttributedString> m_attributedText;
    bool m_adjustsFont = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_rendering = false;
    bool m_elides = false;
    bool m_asksForOneLine = false;
    // A text with what Qt's HTML cannot carry (a raised run) is laid out and drawn from here.
    std::unique_ptr<QTextDocument> m_document;
    // The cut text last drawn and what it was cut for.
    QString m_elidedSource;
    QFont m_elidedFont;
    int m_elidedWidth = -1;
    QString m_elided;
    CachedText m_elidedText;
};

}  // namespace quorva
