/*
 * Draws text as QPainter::drawText would, but keeps the finished line layout between calls so that
 * repainting the same text skips shaping and line breaking. Text or flags it does not lay out
 * itself go to drawText. The widget entries sit on top: the label entry works out the area and
 * flags, the item entry sets the pen, and both refuse styles other than Fusion by returning false,
 * which leaves the drawing to the caller. The cached layout holds neither position nor alignment
 * offsets; these are worked out on each draw.
 */
#include "app/Utils/Labels/CachedText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPicture>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorva {

namespace {

// Flags laid out here; any other goes to drawText.
constexpr int kHandledFlags =
    (static_cast<int>(Qt::AlignHorizontal_Mask) & ~static_cast<int>(Qt::AlignJustify)) |
    static_cast<int>(Qt::AlignVertical_Mask) |
    static_cast<int>(Qt::TextSingleLine | Qt::TextDontClip | Qt::TextExpandTabs | Qt::TextWordWrap |
                     Qt::TextWrapAnywhere | Qt::TextForceLeftToRight);

// Right-to-left painting, line decorations and tabs are left to drawText, as is U+009C, which Qt
// uses to separate alternative versions of a text.
bool handles(const QPainter& painter, int flags, const QString& text) {
    if ((flags & ~kHandledFlags) != 0) return false;
    if (!(flags & Qt::TextForceLeftToRight) && painter.layoutDirection() != Qt::LeftToRight) return false;
    const QFont& font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut()) return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || c == QChar(0x9c); });
}

}  // namespace

CachedText::CachedText() = default;
CachedText::~CachedText() = default;
CachedText::CachedText(CachedText&&) noexcept = default;
CachedText& CachedText::operator=(CachedText&&) noexcept = default;

// Breaks the text into lines starting at the origin and records their total width and height,
// which draw() needs for alignment and clipping.
void CachedText::layOut(const QFont& font, const QRect& rect, int flags, const QString& source) {
    QString text = source;
    const bool singleLine = (flags & Qt::TextSingleLine) != 0;
    for (QChar& c : text) {
        if (c == u'\r' || (singleLine && c == u'\n')) {
            c = u' ';
        } else if (c == u'\n') {
            // QTextLayout breaks a line at this separator, not at a plain newline.
            c = QChar::LineSeparator;
        }
    }
    m_layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    // Left in all cases, because draw() shifts each line by its own width.
    option.setAlignment(Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere) option.setWrapMode(QTextOption::WrapAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    const bool wraps = (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere)) != 0;
    // Without wrapping, a line gets a width of 16777216, so only the separators end it.
    const double lineWidth = wraps ? std::max(0, rect.width()) : double(0x01000000);
    const double leading = QFontMetricsF(font).leading();
    // Lines start on whole pixels, and none is laid out below the rectangle unless unclipped.
    double height = -leading;
    double width = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // The line that reaches the bottom edge is kept and counted in the height; only those
        // after it are left out.
        if (!(flags & Qt::TextDontClip) && height >= rect.height()) break;
    }
    m_layout->endLayout();
    m_width = width;
    m_height = height;
}

void CachedText::draw(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen) return;
    if (!handles(painter, flags, text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QFont& font = painter.font();
    const QPaintDevice* device = painter.device();
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    // Everything the layout depends on is compared, including the device's DPI, which changes the
    // metrics of a font set in points. Position and pen are not: moved or recoloured text uses the
    // same layout.
    if (!m_layout || text != m_text || font != m_font || rect.size() != m_size || flags != m_flags || dpi != m_dpi) {
        layOut(font, rect, flags, text);
        m_text = text;
        m_font = font;
        m_size = rect.size();
        m_flags = flags;
        m_dpi = dpi;
    }
    const QRectF area(rect);
    double y = 0;
    if (flags & Qt::AlignBottom) {
        // Negative when the text is taller than the area: 30 in 20 gives -10 here and -5 when
        // centred, so the top runs over and the clip below cuts it.
        y = area.height() - m_height;
    } else if (flags & Qt::AlignVCenter) {
        y = (area.height() - m_height) / 2;
    }
    double x = 0;
    if (flags & Qt::AlignRight) {
        x = area.width() - m_width;
    } else if (flags & Qt::AlignHCenter) {
        // This x only serves the bounds for the clip test; the lines get their own below.
        x = (area.width() - m_width) / 2;
    }
    const QRectF bounds(area.x() + x, area.y() + y, m_width, m_height);
    const bool clips = !(flags & Qt::TextDontClip) && !area.contains(bounds);
    if (clips) {
        painter.save();
        // Intersecting keeps a clip the caller has already set, and the save and restore pair puts
        // it back.
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // Lines are aligned one by one: in an area 100 wide, centred lines of 60 and 40 start at
        // 20 and 30.
        const double advance = line.horizontalAdvance();
        double lineX = 0;
        if (flags & Qt::AlignRight) {
            lineX = area.width() - advance;
        } else if (flags & Qt::AlignHCenter) {
            lineX = (area.width() - advance) / 2;
        }
        line.draw(&painter, QPointF(area.x() + lineX, area.y() + y));
    }
    if (clips) painter.restore();
}

// False means nothing was drawn and the caller must draw the text itself; empty text counts as
// done. The painter's pen is put back at the end.
bool CachedText::drawItemText(QPainter& painter, const QWidget& widget, const QRect& rect, int flags,
                              const QPalette& palette, QPalette::ColorRole role, const QString& text) {
    if (!isFusion(widget.style())) return false;
    if (text.isEmpty()) return true;
    const QPen saved = painter.pen();
    if (role != QPalette::NoRole) painter.setPen(QPen(palette.brush(role), saved.widthF()));
    draw(painter, rect, flags, text);
    painter.setPen(saved);
    return true;
}

bool CachedText::isFusion(const QStyle* style) {
    // Compares the class name of the actual object, so a style sheet or proxy style wrapped around
    // Fusion does not match and its own drawing is kept.
    return style != nullptr && std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

// Accepts only labels whose look is bare text: a picture, movie, buddy, frame, selectable or
// right-to-left text all need QLabel's own painting. Text in the automatic format is tested for
// markup first.
bool CachedText::isPlainLabel(const QLabel& label, const QString& text) {
    const Qt::TextFormat format = label.textFormat();
    const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    return plain && label.pixmap().isNull() && label.picture().isNull() && label.movie() == nullptr &&
           label.buddy() == nullptr && label.frameShape() == QFrame::NoFrame && !text.isRightToLeft() &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) &&
           isFusion(label.style());
}

bool CachedText::drawLabel(QLabel& label, const QString& text) {
    // Tested before a painter is opened on the label, so after a refusal the caller can paint it
    // in the usual way.
    if (!isPlainLabel(label, text)) return false;
    QPainter painter(&label);
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int align = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, label.alignment()));
    // The indent moves only the edges the text is aligned to: 10 on a top-left label shifts both
    // its left and top edge, and a centred one stays put. QLabel's default of -1 shifts nothing.
    if (const int indent = label.indent(); indent > 0) {
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    // Forcing left to right lets the text pass the direction test in handles() whatever the
    // painter's layout direction.
    const int flags = align | static_cast<int>(Qt::TextExpandTabs | Qt::TextForceLeftToRight) |
                      (label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    QStyleOption option;
    option.initFrom(&label);
    // The result can be dropped, since isPlainLabel() has already made sure of the style.
    drawItemText(painter, label, area, flags, option.palette, label.foregroundRole(), text);
    return true;
}

}  // namespace quorva
