#pragma once

#include "app/Utils/Labels/CachedText.h"
#include "app/Utils/Labels/CachedTextLabel.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <vector>

namespace quorva {

// The outcome's label on its button: wrapped over as many lines as the button's height holds,
// the last line shown cut with an ellipsis when the label is longer. The text itself stays
// whole (read out, and read by the rows).
class OutcomeLabel : public CachedTextLabel {
    Q_OBJECT
public:
    using CachedTextLabel::CachedTextLabel;

    // The lines drawn in the current size.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines last laid out and what they were laid out for: a list repaints its rows at each
    // scroll step, and breaking the text again each time was most of a button's paint.
    struct Lines {
        QString text;
        QSize size;
        QFont font;
        QStringList lines;
        bool whole = false;  // the lines say the whole text
    };
    const Lines& lines() const;

    mutable Lines m_lines;
    std::vector<CachedText> m_shownLines;
};

}  // namespace quorva
