#include "app/Feature/OddsBettingOffer/Presentation/OutcomeLabel.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>

namespace quorva {

QStringList OutcomeLabel::shownLines() const { return lines().lines; }

namespace {

// The text broken into lines of `width` at word boundaries; a word too long for a line keeps
// its line, cut with an ellipsis (broken, a name would read as two). Past `most` lines the last
// one takes the rest, cut the same way.
QStringList breakLines(const QString& content, const QFont& font, int width, int most) {
    const QFontMetrics metrics(font);
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Whole words only while another line fits; the last line takes what is left.
        if (lines.size() + 1 == most) {
            const QString rest = content.mid(line.textStart()).trimmed();
            lines << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << metrics.elidedText(content.mid(line.textStart(), line.textLength()).trimmed(), Qt::ElideRight, width);
    }
    layout.endLayout();
    return lines;
}

}  // namespace

const OutcomeLabel::Lines& OutcomeLabel::lines() const {
    const QRect area = contentsRect();
    if (m_lines.size == area.size() && m_lines.text == text() && m_lines.font == font() && !m_lines.lines.isEmpty()) {
        return m_lines;
    }
    const QFontMetrics metrics(font());
    const QString content = text();
    // At least one line, even in a button too low for it.
    const int fitting = std::max(1, area.height() / std::max(1, metrics.lineSpacing()));
    QStringList lines = breakLines(content, font(), area.width(), fitting);
    m_lines.whole = lines.join(QLatin1Char(' ')) == content.simplified();
    m_lines.text = content;
    m_lines.size = area.size();
    m_lines.font = font();
    m_lines.lines = std::move(lines);
    return m_lines;
}

int OutcomeLabel::heightForWidth(int width) const {
    // Measured as drawn: one line for a word wider than the line, cut.
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(1, width - margins.left() - margins.right());
    if (m_height.width != textWidth || m_height.text != text() || m_height.font != font()) {
        const auto count = text().isEmpty() ? 1 : breakLines(text(), font(), textWidth, -1).size();
        m_height = {text(), font(), textWidth, static_cast<int>(std::max<qsizetype>(1, count)) * QFontMetrics(font()).lineSpacing()};
    }
    return m_height.height + margins.top() + margins.bottom();
}

void OutcomeLabel::paintEvent(QPaintEvent* event) {
    const Lines& shown = lines();
    if (shown.whole) {
        CachedTextLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const int height = static_cast<int>(shown.lines.size()) * metrics.lineSpacing();
    int top = area.top() + std::max(0, (area.height() - height) / 2);
    m_shownLines.resize(static_cast<std::size_t>(shown.lines.size()));
    for (qsizetype i = 0; i < shown.lines.size(); ++i) {
        const QRect line(area.left(), top, area.width(), metrics.lineSpacing());
        m_shownLines[static_cast<std::size_t>(i)].draw(painter, line, Qt::AlignCenter, shown.lines[i]);
        top += metrics.lineSpacing();
    }
}

}  // namespace quorva
