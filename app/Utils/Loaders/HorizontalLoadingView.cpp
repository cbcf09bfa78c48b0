/*
 * Draws a loading bar at the top of a host widget and sweeps a coloured stroke across it. show()
 * attaches the bar, and an event filter on the host keeps its width in step. During a sweep,
 * strokeAt() turns elapsed seconds into start and end fractions, which paintEvent() scales to the
 * current width. At rest the stroke spans the full bar.
 */
#include "app/Utils/Loaders/HorizontalLoadingView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <tuple>

namespace quorva {
namespace {

// How far a stroke that starts moving at `begin` and moves for `duration` seconds has got, eased in and out.
double eased(double seconds, double begin, double duration) {
    // Clamping keeps a stroke still outside its own time: with begin 0.25, 0.1 seconds gives a
    // negative ratio and so 0.
    const double t = std::clamp((seconds - begin) / duration, 0.0, 1.0);
    return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
}

}  // namespace

HorizontalLoadingView::HorizontalLoadingView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HorizontalLoadingView::show(QWidget* host) {
    attach(host);
    m_barColor = ResourceLookup::color(R::color::background_Variant_500());
    m_strokeStart = 0;
    m_strokeEnd = 1;
    applyColors();
    QWidget::show();
}

void HorizontalLoadingView::attach(QWidget* host) {
    // Leaves the old host first, or its resizes would still reach this filter. The new host must
    // not be null.
    if (m_host) {
        m_host->removeEventFilter(this);
    }
    m_host = host;
    setParent(host);
    host->installEventFilter(this);
    fitHost();
    raise();
}

void HorizontalLoadingView::fitHost() {
    if (m_host) {
        setGeometry(0, 0, m_host->width(), horizontalLoadingViewHeight);
    }
}

bool HorizontalLoadingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        fitHost();
    }
    return QWidget::eventFilter(watched, event);
}

void HorizontalLoadingView::applyColors() {
    m_strokeColor = ResourceLookup::color(R::color::content_Secondary());
    update();
}

std::pair<double, double> HorizontalLoadingView::strokeAt(double seconds) {
    if (seconds >= kSweepDuration) {
        // The sweep is over: the bar shows its own values again.
        return {0, 1};
    }
    // The end has a head start and a shorter run: at 1 second the start is near 0.37 and the end
    // near 0.98.
    return {eased(seconds, 0.25, 1.75), eased(seconds, 0, 1.1)};
}

void HorizontalLoadingView::showSweepAt(double seconds) {
    std::tie(m_strokeStart, m_strokeEnd) = strokeAt(seconds);
    update();
}

void HorizontalLoadingView::startAnimating() {
    // Drops a sweep still under way, so that two never drive the same stroke.
    stopAnimating();
    auto* sweep = new QObject(this);
    m_sweep = sweep;
    platform::ui::Animations::animate(
        sweep, kSweepDuration,
        [this](double progress) { showSweepAt(progress * kSweepDuration); }, QEasingCurve::Linear,
        [this, sweep](bool) {
            // At the full duration strokeAt() gives 0 to 1, so the bar ends full instead of with
            // the empty stroke that easing would give.
            showSweepAt(kSweepDuration);
            sweep->deleteLater();
        });
}

void HorizontalLoadingView::stopAnimating() {
    // The QPointer is null before the first sweep and after a finished one is destroyed; deleting
    // null does nothing.
    delete m_sweep.data();
    m_strokeStart = 0;
    m_strokeEnd = 1;
    update();
}

void HorizontalLoadingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_barColor) {
        painter.fillRect(rect(), *m_barColor);
    }
    if (m_strokeColor && m_strokeEnd > m_strokeStart) {
        // An 8-point line along the top edge: its lower half covers the bar.
        painter.fillRect(QRectF(m_strokeStart * width(), 0, (m_strokeEnd - m_strokeStart) * width(), height()),
                         *m_strokeColor);
    }
}

void HorizontalLoadingView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        applyColors();
    }
}

}  // namespace quorva
