#pragma once

#include "app/Utils/Labels/CachedText.h"

#include <QtWidgets/QLabel>

#include <optional>
#include <utility>

namespace quorva {

// A label whose plain text is drawn from a layout kept between paints (see CachedText) and
// measured once per text and set-up across all such labels: a list's reused rows take texts
// other rows had, and measuring one lays the whole text out again. Any other content is drawn
// and measured by QLabel. It has no meta-object of its own, so that a label built on it still
// reads as a QLabel.
class CachedTextLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The size hint and minimum size hint from the shared measures; none when QLabel measures.
    std::optional<std::pair<QSize, QSize>> keptHints() const;

    CachedText m_text;
};

}  // namespace quorva
