/*
 * Sets up an odds button with a 22-pixel minimum left part and fills its whole rectangle before
 * the base class draws over it.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace quorva {

AdvertOutcome::AdvertOutcome(QWidget* parent) : BaseOutcome(parent) {
    leftSideView()->setMinimumWidth(22);
    outcomeLabel()->setWordWrap(true);
    oddsLabel()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AdvertOutcome::paintEvent(QPaintEvent* event) {
    {
        // Qt allows one active painter per widget, so this scope ends the painter before the base
        // class paints.
        QPainter painter(this);
        painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(Qt::white));
    }
    BaseOutcome::paintEvent(event);
}

}  // namespace quorva
