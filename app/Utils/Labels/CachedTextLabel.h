#pragma once

#include "app/Utils/Labels/CachedText.h"

#include <QtWidgets/QLabel>

namespace quorva {

// A label whose plain text is drawn from a layout kept between paints (see CachedText); any
// other content is drawn by QLabel.
class CachedTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CachedText m_text;
};

}  // namespace quorva
