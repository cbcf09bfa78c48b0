#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

#include <QtWidgets/QAbstractButton>

namespace quorva {

// One outcome selector of a match: its label, or a check mark once picked, drawn in the colours
// of its style (normal, winner, loser, resulted, live).
class TombraSportGridOutcomeView : public QAbstractButton {
    Q_OBJECT
public:
    explicit TombraSportGridOutcomeView(QWidget* parent = nullptr);

    void configure(const TombraOutcomeUIModel& outcome);
    const TombraOutcomeUIModel& outcome() const { return m_outcome; }
    QSize sizeHint() const override { return {28, 28}; }
    static constexpr double globalDuration = 0.3;
    // Whether a change of the picked state is being animated.
    bool isAnimating() const { return m_animating; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void animateSelection();
    void animateDeselection();
    void animateMark(double scaleFrom, double scaleTo, double labelFrom, double labelTo);

    TombraOutcomeUIModel m_outcome;
    // The outcome shown before, so that only a change of the same outcome animates.
    bool m_hasShown = false;
    bool m_animating = false;
    // What the paint shows while animating.
    double m_imageAlpha = 0;
    double m_imageScale = 1;
    double m_labelAlpha = 1;
};

}  // namespace quorva
