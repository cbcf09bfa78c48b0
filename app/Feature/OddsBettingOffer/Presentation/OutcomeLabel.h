#pragma once

#include "app/Utils/Labels/CachedText.h"
#include "app/Utils/Labels/CachedTextLabel.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <vector>

namespace quorva {

// The outcome's label on its button: wrapped at word boundaries over as many lines as the
// button's height holds, the last line shown cut with an ellipsis when the label is longer, and
// a word wider than a line cut the same way. The text itself stays whole (read out, and read by
// the rows).
class OutcomeLabel : public CachedTextLabel {
    Q_OBJECT
public:
    using CachedTextLabel::CachedTextLabel;

    // The lines drawn in the current size.
    QStringList shownLines() const;
    // Every line of the text at that width, as drawn.
    int heightForWidth(int width) const override;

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

    // The last height measured, and for what: layouts ask for the same width many times.
    struct Height {
        QString text;
        QFont font;
        int width = -1;
        int height = 0;
    };

    mutable Lines m_lines;
    mutable Height m_height;
    std::vector<CachedText> m_shownLines;
};

}  // namespace quorva
