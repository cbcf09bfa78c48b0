/*
 * Draws a single line of text inside a size that grows with need but does not shrink while the
 * style stays the same. showFigure() compares style, alignment and text with the stored values,
 * repaints only for what changed, then lets reserve() widen the label. Font measures are taken
 * once per style, so a typed figure of familiar length costs only a multiplication and a repaint.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartDrawnTextAccessibility.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {

namespace {

// Digits, separators, signs and the currency of the cart's figures and placeholders.
constexpr char16_t kFigureSymbols[] = u",. -+%€x\u00a0\u202f";

// Decides whether the quick width estimate holds for a character. The zero check skips the
// terminator of the symbol array.
bool isFigureCharacter(QChar character) {
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9') return true;
    for (const char16_t symbol : kFigureSymbols) {
        if (symbol != 0 && symbol == code) return true;
    }
    return false;
}

}  // namespace

CartFigureLabel::CartFigureLabel(QWidget* parent) : QWidget(parent) {
    // Read as the label it stands for.
    [[maybe_unused]] static const bool readable = (CartDrawnTextAccessibility::install(
        staticMetaObject.className(), QAccessible::StaticText, QAccessible::Name,
        [](const QWidget& label) { return static_cast<const CartFigureLabel&>(label).text(); }), true);
}

void CartFigureLabel::showFigure(const QString& text, ZNTTextStyle style, Qt::Alignment alignment) {
    // The style starts empty, so the first call always enters here and sets the font and measures
    // that the code below relies on.
    if (m_style != style) {
        m_style = style;
        if (const auto font = ResourceLookup::fontAndColor(style).first) setFont(*font);
        update();
        const QFontMetrics metrics(font());
        m_figureAdvance = 0;
        for (char16_t code = u'0'; code <= u'9'; ++code) m_figureAdvance = std::max(m_figureAdvance, metrics.horizontalAdvance(QChar(code)));
        for (const char16_t symbol : kFigureSymbols) {
            if (symbol != 0) m_figureAdvance = std::max(m_figureAdvance, metrics.horizontalAdvance(QChar(symbol)));
        }
        const QMargins margins = contentsMargins();
        m_height = metrics.height() + margins.top() + margins.bottom();
        // Forgets the old width, so that reserve() fixes the size again even when the new style is
        // narrower.
        m_width = 0;
    }
    const Qt::Alignment wanted = alignment | Qt::AlignVCenter;
    if (m_alignment != wanted) {
        m_alignment = wanted;
        update();
    }
    if (m_text != text) {
        m_text = text;
        update();
        CartDrawnTextAccessibility::notifyChanged(*this, m_text);
    }
    reserve(text);
}

void CartFigureLabel::paintEvent(QPaintEvent*) {
    // Before the first showFigure() there is no style to look up, and nothing to draw.
    if (!m_style || m_text.isEmpty()) return;
    // The colour is looked up at each paint, so that a switch of appearance shows.
    const auto color = ResourceLookup::fontAndColor(*m_style).second;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color.value_or(palette().color(QPalette::WindowText)));
    painter.drawText(contentsRect(), static_cast<int>(m_alignment) | Qt::TextSingleLine, m_text);
}

int CartFigureLabel::widthBound(const QString& text) const {
    // With a widest advance of 9 and no margins, "12,50" reserves 5 x 9 = 45 pixels, and so does
    // any other figure of five characters. One letter outside the set makes the whole text be
    // measured instead.
    const bool figure = std::all_of(text.begin(), text.end(), isFigureCharacter);
    const int width = figure ? static_cast<int>(text.size()) * m_figureAdvance : QFontMetrics(font()).horizontalAdvance(text);
    const QMargins margins = contentsMargins();
    return width + margins.left() + margins.right();
}

void CartFigureLabel::reserve(const QString& text) {
    const int needed = widthBound(text);
    // A shorter text leaves the size alone, which spares the surrounding layout a new pass.
    if (needed <= m_width) return;
    m_width = needed;
    setFixedSize(m_width, m_height);
}

}  // namespace quorva
