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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TombraOutcomeUIModel m_outcome;
};

}  // namespace quorva
