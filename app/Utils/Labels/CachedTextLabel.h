#pragma once

#include "app/Utils/Labels/CachedText.h"

#include <QtWidgets/QLabel>

namespace quorva {

// A label whose plain text is drawn from a layout kept between paints (see CachedText); any
// other content is drawn by QLabel. It has no meta-object of its own, so that a label built on
// it still reads as a QLabel.
class CachedTextLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CachedText m_text;
};

}  // namespace quorva
