#pragma once

#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace testsupport {

// The middle of the text a label shows, where a person's finger lands on it (not the label's
// middle: a wide label's text may end well before it).
inline QPoint middleOfText(const QLabel& label) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        document.setHtml(label.text());
    } else {
        document.setPlainText(label.text());
    }
    const QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) document.setTextWidth(area.width());
    const QSize text(std::min(qCeil(document.idealWidth()), area.width()), std::min(qCeil(document.size().height()), area.height()));
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), text, area).center();
}

// A left click in the middle of the label's text, given to the widget a mouse there would hit
// (a label over which clicks pass hands them to what is under it).
inline void clickText(QLabel& label) {
    QWidget* window = label.window();
    const QPoint inWindow = label.mapTo(window, middleOfText(label));
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, inWindow));
}

}  // namespace testsupport
