/*
 * Draws a thin divider along an edge of a view and keeps it there without the view's help.
 * addCartTableSeparator makes the line as a child of the view and gives it a SeparatorPin, which
 * filters the view's events and places the line again when its size or layout changes.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartTableSeparatorView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include <algorithm>

#include <cmath>

namespace quorva {

namespace {

// The height is in the widget's own units and never below 1: a pixel ratio of 2 gives 0.5, rounded
// up to 1, and a ratio of 3 gives 0, lifted to 1.
int hairline(const QWidget& widget) { return std::max(1, static_cast<int>(std::lround(1.0 / widget.devicePixelRatioF()))); }

// Keeps the separator on its edge of the view as the view is resized.
class SeparatorPin : public QObject {
public:
    // The separator is the pin's parent, so the pin is deleted with it and needs no other owner.
    SeparatorPin(QWidget& view, CartTableSeparatorView& separator, bool onTop)
        : QObject(&separator), m_view(view), m_separator(separator), m_onTop(onTop) {
        view.installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_view && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) place();
        // Returning false lets the view handle the event as usual.
        return false;
    }

private:
    void place() {
        const int height = hairline(m_separator);
        m_separator.setGeometry(0, m_onTop ? 0 : m_view.height() - height, m_view.width(), height);
        m_separator.raise();
    }

    QWidget& m_view;
    CartTableSeparatorView& m_separator;
    bool m_onTop;
};

}  // namespace

CartTableSeparatorView::CartTableSeparatorView(QWidget* parent) : QWidget(parent) {
    // Lets touches on the line reach the row beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize CartTableSeparatorView::sizeHint() const { return {375, hairline(*this)}; }

void CartTableSeparatorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), CartViewStyle::color(R::color::content_Divider()));
}

CartTableSeparatorView* addCartTableSeparator(QWidget& view, bool onTop) {
    auto* separator = new CartTableSeparatorView(&view);
    new SeparatorPin(view, *separator, onTop);
    // A child added to a view already on screen stays hidden until it is shown.
    separator->show();
    return separator;
}

}  // namespace quorva
