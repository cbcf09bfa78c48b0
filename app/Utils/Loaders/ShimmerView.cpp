/*
 * Fades a filled rectangle in and out by chaining one-way animations: each one that runs to its
 * end starts the opposite one. Starting a shimmer measures the time since a start shared by the
 * whole process, which the first shimmer to start sets, and enters the fade at the matching point.
 * Shimmers started at different moments therefore stay in step.
 */
#include "app/Utils/Loaders/ShimmerView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {
namespace {

struct Reference {
    std::shared_ptr<const platform::ClockProtocol> clock = std::make_shared<platform::SystemClock>();
    std::optional<platform::TimePoint> start;
};

Reference& reference() {
    static Reference r;
    return r;
}

// Must stay the time ShimmerPhase takes to cross 50 hundredths at 25 per second, or shimmers
// started at different times drift apart.
constexpr int kFadeMilliseconds = 2000;

}  // namespace

ShimmerView::ShimmerView(QWidget* parent) : QWidget(parent) { setObjectName("shimmer"); }

// The start is dropped because a time read from the old clock can't be compared with the new one.
// The clock must not be null: startAnimation calls it unchecked.
void ShimmerView::setClock(std::shared_ptr<const platform::ClockProtocol> clock) {
    reference().clock = std::move(clock);
    reference().start.reset();
}

void ShimmerView::resetReferenceForTesting() { reference().start.reset(); }

void ShimmerView::pulse(bool fromOpaque) {
    if (m_animator) {
        m_animator->stop();
        // Deleted later, not here, because pulse usually runs inside this animator's own finished
        // signal.
        m_animator->deleteLater();
    }
    setAlpha(fromOpaque ? 1.0 : 0.0);
    auto* animator = new QVariantAnimation(this);
    animator->setDuration(kFadeMilliseconds);
    animator->setEasingCurve(QEasingCurve::InOutQuad);
    animator->setStartValue(fromOpaque ? 1.0 : 0.0);
    animator->setEndValue(fromOpaque ? 0.0 : 1.0);
    connect(animator, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setAlpha(value.toDouble()); });
    QPointer<ShimmerView> self(this);
    connect(animator, &QVariantAnimation::finished, this, [self, fromOpaque] {
        if (self) self->pulse(!fromOpaque);
    });
    m_animator = animator;
    animator->start();
}

void ShimmerView::startAnimation() {
    auto& ref = reference();
    const auto now = ref.clock->now();
    if (!ref.start) {
        ref.start = now;
    }
    const ShimmerPhase phase = ShimmerPhase::at(now - *ref.start, initialOffset);
    m_lastPhase = phase;
    pulse(phase.fromOpaque);
    // pulse is virtual, so an override may leave no animator to position.
    if (m_animator) {
        // At time zero with offset 0 the phase is 20 hundredths, 0.4 of the fade, so the animation
        // starts at 800 ms.
        m_animator->setCurrentTime(static_cast<int>(phase.fractionComplete * kFadeMilliseconds));
    }
}

void ShimmerView::stopAnimation() {
    if (m_animator) {
        // Stopped without finishing, so no further pulse is scheduled.
        m_animator->disconnect(this);
        m_animator->stop();
        m_animator->deleteLater();
        // Cleared by hand since deleteLater keeps the object alive until the event loop runs, and
        // animator() would still return it.
        m_animator = nullptr;
    }
}

void ShimmerView::setAlpha(double alpha) {
    m_alpha = alpha;
    update();
}

void ShimmerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_alpha);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Ternary()).value_or(QColor(Qt::lightGray)));
}

void ShimmerIndicator::startAnimatingView() {
    shimmerView->show();
    shimmerView->startAnimation();
}

void ShimmerIndicator::stopAnimatingView() {
    shimmerView->hide();
    shimmerView->stopAnimation();
}

}  // namespace quorva
