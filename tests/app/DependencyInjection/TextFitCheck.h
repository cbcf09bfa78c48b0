#pragma once

// Texts that their place cuts: a label shown on the window whose text, as the label lays it out,
// is taller than the label's box (a wrapped line lost at the bottom) or wider than it (a line
// running past its edge). A label that cuts its text by design (one line with an ellipsis) is
// left alone.
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cmath>
#include <string>
#include <vector>

namespace quorva::test {

namespace textfit {

// A rounding of the layout's own: a glyph's antialiased edge may touch the box's last pixel.
constexpr int kTolerance = 1;

inline bool elidesByDesign(const QLabel& label) {
    const auto* znt = dynamic_cast<const ZNTLabel*>(&label);
    if (znt && znt->elidesToOneLine()) return true;
    // The text was cut for its place before it was set.
    return label.text().contains(QChar(0x2026)) && !label.wordWrap();
}

inline std::string describe(const QLabel& label, const QSize& needs) {
    QString text = label.textFormat() == Qt::PlainText ? label.text() : QString("(rich text)");
    if (auto* znt = dynamic_cast<const ZNTLabel*>(&label)) text = znt->text().value_or(text);
    if (text.size() > 48) text = text.left(47) + QChar(0x2026);
    const QString name = label.objectName().isEmpty() ? QString::fromLatin1(label.metaObject()->className()) : label.objectName();
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(name, text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(label.width())
        .arg(label.height())
        .toStdString();
}

}  // namespace textfit

// Each label of `window` shown with a text its box cuts, described.
inline std::vector<std::string> cutTexts(QWidget& window) {
    std::vector<std::string> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->width() <= 0 || label->height() <= 0 || !label->pixmap().isNull()) continue;
        if (label->text().trimmed().isEmpty() || textfit::elidesByDesign(*label)) continue;
        const QMargins margins = label->contentsMargins() + QMargins(label->margin(), label->margin(), label->margin(), label->margin());
        const bool rich = label->textFormat() != Qt::PlainText || label->wordWrap();
        QSize needs;
        if (rich) {
            // Wrapped (or rich) text: its height at the label's width.
            needs = QSize(label->width(), label->heightForWidth(label->width()));
            if (needs.height() < 0) needs.setHeight(label->sizeHint().height());
        } else {
            const QFontMetricsF metrics(label->font());
            qreal widest = 0;
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
            needs = QSize(static_cast<int>(std::ceil(widest)) + margins.left() + margins.right() + label->indent() * (label->indent() > 0),
                          static_cast<int>(std::ceil(metrics.height() * lines.size())) + margins.top() + margins.bottom());
        }
        if (needs.height() > label->height() + textfit::kTolerance || needs.width() > label->width() + textfit::kTolerance) {
            cut.push_back(textfit::describe(*label, needs));
        }
    }
    return cut;
}

}  // namespace quorva::test
