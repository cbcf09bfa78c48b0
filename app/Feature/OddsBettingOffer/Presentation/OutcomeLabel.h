#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QLabel>

namespace quorva {

// The outcome's label on its button: wrapped over as many lines as the button's height holds,
// the last line shown cut with an ellipsis when the label is longer. The text itself stays
// whole (read out, and read by the rows).
class OutcomeLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The lines drawn in the current size.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorva
