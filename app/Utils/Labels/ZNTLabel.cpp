/*
 * Shows characters or attributed text in the simplest form that can carry them. Text set while an
 * app style is on becomes attributed text and goes through render(), which picks plain label text,
 * HTML or a QTextDocument; without an app style, setText hands the characters straight to QLabel.
 * While m_document exists, measuring and painting go through it; otherwise they go to
 * CachedTextLabel, apart from the one-line width hint and the elided drawing done here. text()
 * hides QLabel's own, so the code writes QLabel::text() where it wants what the widget holds.
 */
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QStyle>

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/RichTextLabel.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QEvent>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

// A plain label carries one font, one colour and one alignment; an underline, a link, a
// spacing or an indent needs the rich text even over the whole text.
bool showsAsPlainText(TextAttributes attributes) {
    // Works on its own copy: whatever is left once these three are cleared is something a plain
    // label cannot carry.
    attributes.font.reset();
    attributes.foregroundColor.reset();
    attributes.paragraphAlignment.reset();
    return attributes.isEmpty();
}

}  // namespace

ZNTLabel::ZNTLabel(QWidget* parent) : CachedTextLabel(parent) {
    setWordWrap(true);
    // The text colour is the window-text colour wherever the label sits: inside a button or a
    // list row Qt would otherwise draw it in the parent's own text role.
    setForegroundRole(QPalette::WindowText);
}

ZNTLabel::ZNTLabel(std::optional<ZNTDesignSystem::ZNTTextStyle2> textStyle2, std::optional<QColor> textColor,
                   bool adjustsFontForContentSizeCategory, QWidget* parent)
    : ZNTLabel(parent) {
    // Set before setTextStyle2, which reads it when choosing the font.
    m_adjustsFont = adjustsFontForContentSizeCategory;
    if (textColor) {
        setTextColor(*textColor);
    }
    setTextStyle2(textStyle2);
}

// Defined here because the header only declares QTextDocument, and destroying m_document needs the
// full type.
ZNTLabel::~ZNTLabel() = default;

void ZNTLabel::setTextStyle(std::optional<ZNTTextStyle> style) {
    m_textStyle = style;
    if (style && m_attributedText) {
        // Rebuilt from the characters alone, so attributes that came with setAttributedText give
        // way to the style's.
        m_attributedText = styledText(m_attributedText->string(), *style, m_alignment);
        render();
    }
}

// None keeps the current font. m_adjustsFont is read at this moment, so a later change of the flag
// shows at the next style set.
void ZNTLabel::setTextStyle2(std::optional<ZNTDesignSystem::ZNTTextStyle2> style) {
    m_textStyle2 = style;
    if (style) {
        setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(*style, m_adjustsFont));
    }
}

std::optional<QString> ZNTLabel::text() const {
    if (m_textStyle || m_attributedText) {
        if (!m_attributedText) {
            return std::nullopt;
        }
        return m_attributedText->string();
    }
    // Null and empty differ: a null string is reported as absent, an empty one as a present, empty
    // text.
    const QString plain = QLabel::text();
    return plain.isNull() ? std::nullopt : std::optional<QString>(plain);
}

void ZNTLabel::setText(const std::optional<QString>& text) {
    if (m_textStyle) {
        m_attributedText = text ? std::optional<AttributedString>(styledText(*text, *m_textStyle, m_alignment))
                                : std::nullopt;
        render();
        return;
    }
    m_attributedText.reset();
    setTextFormat(Qt::PlainText);
    QLabel::setText(text.value_or(QString()));
}

void ZNTLabel::setAttributedText(const std::optional<AttributedString>& text) {
    m_attributedText = text;
    render();
}

// Sets the role the constructor chose as foreground, in all the palette's colour groups, so a
// disabled label keeps this colour too.
void ZNTLabel::setTextColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void ZNTLabel::setTextAlignment(Qt::Alignment alignment) {
    // Kept as passed for later styledText calls; vertical centring is added for the widget only.
    m_alignment = alignment;
    setAlignment(alignment | Qt::AlignVCenter);
}

std::optional<std::string> ZNTLabel::style() const {
    if (!m_textStyle) {
        return std::nullopt;
    }
    return std::string(ZNTTextStyles::rawValue(*m_textStyle));
}

// At most one of the two styles is left set, and an unknown name clears both. Clearing alone
// touches neither the font nor the text shown; it decides which path the next setText takes.
void ZNTLabel::setStyle(const std::optional<std::string>& name) {
    if (!name) {
        m_textStyle.reset();
        m_textStyle2.reset();
        return;
    }
    if (const auto style2 = ZNTDesignSystem::ZNTTextStyles2::fromRawValue(*name)) {
        m_textStyle.reset();
        setTextStyle2(style2);
        return;
    }
    if (const auto style = ZNTTextStyles::fromRawValue(*name)) {
        m_textStyle2.reset();
        setTextStyle(style);
        return;
    }
    m_textStyle.reset();
    m_textStyle2.reset();
}

void ZNTLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Colours follow the appearance: the style's colour is resolved again.
    if (event->type() == QEvent::StyleChange && m_textStyle && m_attributedText && !m_rendering) {
        // The m_rendering test above keeps a style change raised during render() from starting
        // another one inside it.
        m_attributedText = styledText(m_attributedText->string(), *m_textStyle, m_alignment);
        render();
    }
}

void ZNTLabel::render() {
    m_rendering = true;
    // Dropped first, since measuring and painting prefer the document whenever there is one.
    m_document.reset();
    if (!m_attributedText) {
        // A null string rather than an empty one, so that text() reports no text.
        QLabel::setText(QString());
    } else if (m_attributedText->hasBaselineOffsets()) {
        m_document = std::make_unique<QTextDocument>();
        // A QTextDocument has a margin of its own by default, which would add to the label's
        // margins.
        m_document->setDocumentMargin(0);
        m_document->setDefaultFont(font());
        m_attributedText->writeTo(*m_document);
        // The characters stay the label's text, for whoever reads it; the document draws them.
        setTextFormat(Qt::PlainText);
        QLabel::setText(m_attributedText->string());
        // QLabel::setText returns early for characters it already holds, yet the offsets or fonts
        // may have changed, so the new layout and repaint are asked for here.
        updateGeometry();
        update();
    } else if (m_attributedText->runs().size() <= 1 && showsAsPlainText(m_attributedText->attributesAt(0))) {
        // With one run at most, position 0 speaks for the whole text. An attribute it lacks leaves
        // the label's current font, colour or alignment in place.
        const TextAttributes attributes = m_attributedText->attributesAt(0);
        if (attributes.font) {
            setFont(*attributes.font);
        }
        if (attributes.foregroundColor) {
            setTextColor(*attributes.foregroundColor);
        }
        if (attributes.paragraphAlignment) {
            setAlignment(*attributes.paragraphAlignment | Qt::AlignVCenter);
        }
        setTextFormat(Qt::PlainText);
        QLabel::setText(m_attributedText->string());
    } else {
        const auto& runs = m_attributedText->runs();
        RichTextLabel::setHtml(*this, m_attributedText->toHtml(),
                               std::any_of(runs.begin(), runs.end(), [](const auto& run) { return run.attributes.link.has_value(); }));
    }
    m_rendering = false;
}

void ZNTLabel::setElidesToOneLine(bool elides) {
    m_elides = elides;
    // Turning eliding off does not bring wrapping back; the caller sets it again if it is wanted.
    if (elides) setWordWrap(false);
    updateGeometry();
    update();
}

void ZNTLabel::setAsksForOneLine(bool asks) {
    m_asksForOneLine = asks;
    updateGeometry();
}

QMargins ZNTLabel::textMargins() const {
    // The same inset that paintEvent takes off its drawing area, so measured and drawn text agree.
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

// Needs m_document. It leaves the document laid out at `width`, which paintEvent relies on when it
// draws. Sizes are rounded up, 41.2 to 42, so the last fraction of a pixel is not cut off.
QSize ZNTLabel::documentSize(int width) const {
    m_document->setTextWidth(width);
    return {static_cast<int>(std::ceil(width < 0 ? m_document->size().width() : m_document->idealWidth())),
            static_cast<int>(std::ceil(m_document->size().height()))};
}

QSize ZNTLabel::sizeHint() const {
    const QMargins margins = textMargins();
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (m_document) return documentSize(-1) + around;
    if (!m_asksForOneLine || !wordWrap() || textFormat() != Qt::PlainText || !pixmap().isNull()) {
        return CachedTextLabel::sizeHint();
    }
    const QString shown = QLabel::text();
    qreal widest = 0;
    const QFontMetricsF metrics(font());
    // Each line is measured alone because horizontalAdvance does not break at newlines; the widest
    // one sets the width.
    for (const QString& line : shown.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    // One spare pixel keeps rounding from forcing a wrap: a widest line of 120.3 with 8 of margins
    // asks for 121 + 8 + 1 = 130.
    const int width = static_cast<int>(std::ceil(widest)) + around.width() + 1;
    return {width, heightForWidth(width)};
}

QSize ZNTLabel::minimumSizeHint() const {
    if (m_document) {
        const QMargins margins = textMargins();
        const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        // At width 0 the text breaks wherever it may, so a wrapping label can shrink to about its
        // widest unbreakable piece.
        return (wordWrap() ? documentSize(0) : documentSize(-1)) + around;
    }
    QSize size = CachedTextLabel::minimumSizeHint();
    // A cut text asks for no width of its own: the layout decides, the ellipsis takes the rest.
    if (m_elides) size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 2));
    return size;
}

void ZNTLabel::paintEvent(QPaintEvent* event) {
    if (m_document) {
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // Also lays the document out for the drawing below; a measuring call may have left it at
        // another width.
        const QSize text = documentSize(wordWrap() ? area.width() : -1);
        int top = area.top();
        // An area 40 high with a text of 24 starts the text 8 lower; top alignment leaves it at
        // the area's edge.
        if (alignment() & Qt::AlignVCenter) top += (area.height() - text.height()) / 2;
        else if (alignment() & Qt::AlignBottom) top += area.height() - text.height();
        painter.translate(area.left(), top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        // A document draws uncoloured text in the Text role, while the label's colour sits in its
        // foreground role.
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        m_document->documentLayout()->draw(&painter, context);
        return;
    }
    if (!m_elides || textFormat() != Qt::PlainText || !pixmap().isNull()) {
        CachedTextLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Width, text and font are all the cut depends on. Colour and alignment are passed at each
    // draw, so changing them needs no new cut.
    if (m_elidedWidth != area.width() || m_elidedSource != QLabel::text() || m_elidedFont != font()) {
        m_elidedSource = QLabel::text();
        m_elidedFont = font();
        m_elidedWidth = area.width();
        m_elided = fontMetrics().elidedText(m_elidedSource, Qt::ElideRight, area.width());
    }
    const int flags = static_cast<int>(alignment());
    if (!m_elidedText.drawItemText(painter, *this, area, flags, palette(), foregroundRole(), m_elided)) {
        // Reached only when nothing was drawn above. QWidget:: is needed because style() in this
        // class returns a style name.
        QWidget::style()->drawItemText(&painter, area, flags, palette(), isEnabled(), m_elided, foregroundRole());
    }
}

ZNTLabel::Measure ZNTLabel::measure(int width) const {
    // The values follow the order of Measure's fields. Whatever else comes to affect the height
    // must be added to both, or an outdated height would be returned.
    return {QLabel::text(), font(),          pixmap().cacheKey(), width,           static_cast<int>(textFormat()),
            wordWrap(),     margin(),        indent(),            contentsMargins(), static_cast<int>(alignment())};
}

int ZNTLabel::heightForWidth(int width) const {
    if (m_document) {
        const QMargins margins = textMargins();
        // Held at 0 because documentSize takes a negative width as one line: a width of 6 with
        // margins of 5 and 5 would give -4 and lose the wrapping.
        const int inner = std::max(0, width - margins.left() - margins.right());
        return documentSize(wordWrap() ? inner : -1).height() + margins.top() + margins.bottom();
    }
    const Measure key = measure(width);
    for (const auto& [measured, height] : m_heights) {
        // An unused slot has height 0, so this test keeps it from passing for an answer.
        if (measured == key && height > 0) return height;
    }
    const int height = CachedTextLabel::heightForWidth(width);
    // The slots are filled in turn, 0, 1, 2, 3, then 0 again, so a fifth answer replaces the
    // oldest.
    m_heights[m_nextHeight] = {key, height};
    m_nextHeight = (m_nextHeight + 1) % m_heights.size();
    return height;
}

}  // namespace quorva
