#include "app/Utils/TextViews/LinkTextView.h"

#include <QtGui/QTextDocument>
#include <QtGui/QAbstractTextDocumentLayout>

#include <cmath>
#include <memory>

namespace quorva {

LinkTextView::LinkTextView(QWidget* parent) : QTextBrowser(parent) {
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    // Handed on once the click's own handling is over: the owner may close the screen, and the
    // text view must not be deleted inside its mouse handler.
    connect(
        this, &QTextBrowser::anchorClicked, this,
        [this](const QUrl& url) {
            if (onTapLink) onTapLink(url);
        },
        Qt::QueuedConnection);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateGeometry(); });
}

void LinkTextView::setSelectable(bool selectable) {
    Qt::TextInteractionFlags flags = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    if (selectable) flags |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    setTextInteractionFlags(flags);
}

void LinkTextView::removeInsets() {
    document()->setDocumentMargin(0);
    setViewportMargins(0, 0, 0, 0);
    updateGeometry();
}

int LinkTextView::heightForWidth(int width) const {
    // Laid out on a copy, so that asking never moves what is shown.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setTextWidth(std::max(0, width - 2 * frameWidth()));
    return static_cast<int>(std::ceil(copy->size().height())) + 2 * frameWidth();
}

QSize LinkTextView::sizeHint() const {
    const int width = this->width() > 0 ? this->width() : 320;
    return {width, heightForWidth(width)};
}

QSize LinkTextView::minimumSizeHint() const { return {0, heightForWidth(width() > 0 ? width() : 320)}; }

void LinkTextView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    const int wanted = heightForWidth(width());
    if (wanted != height()) updateGeometry();
}

}  // namespace quorva
