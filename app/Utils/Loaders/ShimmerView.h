#pragma once

#include "app/Utils/Loaders/ShimmerPhase.h"

#include "platform/core/Clock.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

namespace quorva {

// A placeholder that pulses its opacity while an image loads, in step with every other
// shimmer on screen (one process-wide reference time), shifted by `initialOffset`.
class ShimmerView : public QWidget {
public:
    explicit ShimmerView(QWidget* parent = nullptr);

    // The clock of the shared reference time (the system clock unless set).
    static void setClock(std::shared_ptr<const platform::ClockProtocol> clock);
    static void resetReferenceForTesting();

    int initialOffset = 0;

    virtual void pulse(bool fromOpaque);
    virtual void startAnimation();
    void stopAnimation();

    double alpha() const { return m_alpha; }
    QVariantAnimation* animator() const { return m_animator; }
    std::optional<ShimmerPhase> lastPhase() const { return m_lastPhase; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setAlpha(double alpha);

    QPointer<QVariantAnimation> m_animator;
    double m_alpha = 1;
    std::optional<ShimmerPhase> m_lastPhase;
};

// The loading indicator of the remote-image loader: the shimmer covers the whole image view.
struct ShimmerIndicator {
    ShimmerView* shimmerView;

    void startAnimatingView();
    void stopAnimatingView();
    QWidget* view() const { return shimmerView; }
};

}  // namespace quorva
