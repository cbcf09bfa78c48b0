#include "app/Utils/Labels/CachedTextLabel.h"

namespace quorva {

void CachedTextLabel::paintEvent(QPaintEvent* event) {
    if (!m_text.drawLabel(*this, text())) QLabel::paintEvent(event);
}

}  // namespace quorva
