/*
 * Lays out an outcome button whose name wraps in a left part and whose figure sits at the right.
 * sideWidth is the shared rule: heightForWidth and resizeEvent both use it, so the height asked
 * for matches the width the name really gets.
 */
#include "app/Feature/TombraSports/Presentation/ColumnOutcome.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace quorva {

ColumnOutcome::ColumnOutcome(QWidget* parent) : BaseOutcome(parent) { setupView(); }

void ColumnOutcome::setupView() {
    BaseOutcome::setupView();
    // Wrapping makes the name's height depend on its width, which heightForWidth relies on.
    outcomeLabel()->setWordWrap(true);
    oddsLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QSizePolicy odds = oddsLabel()->sizePolicy();
    odds.setHorizontalPolicy(QSizePolicy::Fixed);
    oddsLabel()->setSizePolicy(odds);
}

QSize ColumnOutcome::minimumSizeHint() const {
    // 4 + 42 + 68 + 16 = 130, the narrowest button that holds the smallest left part.
    return {kInset + 42 + kOddsGap + kOddsRight, BaseOutcome::minimumSizeHint().height()};
}

int ColumnOutcome::sideWidth(int width) const {
    const int room = width - kInset - kOddsGap - kOddsRight;
    // The 18 is the name's side margins, 6 + 12. At width 320 the room is 232, so a name 100 wide
    // gives 118; below width 130 the floor of 42 wins.
    return std::max(42, std::min(outcomeLabel()->sizeHint().width() + 18, room));
}

int ColumnOutcome::heightForWidth(int width) const {
    const int textWidth = std::max(1, sideWidth(width) - 18);
    // The 11 is the name's margins, 5 + 6: text 30 high gives 30 + 11 + 8 = 49, and 20 gives 39,
    // raised to 40.
    return std::max(40, outcomeLabel()->heightForWidth(textWidth) + 11 + 2 * kInset);
}

void ColumnOutcome::resizeEvent(QResizeEvent* event) {
    BaseOutcome::resizeEvent(event);
    // The green part 4 points inside the button, the name inside it (6 left, 12 right, 5 top,
    // 6 bottom); the figure ends 16 points inside the right edge, 68 or more after the part.
    const int side = sideWidth(width());
    leftSideView()->setGeometry(kInset, kInset, side, std::max(0, height() - 2 * kInset));
    outcomeLabel()->setGeometry(6, 5, std::max(0, side - 18), std::max(0, leftSideView()->height() - 11));
    // QRect::right() is the last column inside the part, hence the + 1.
    const int left = leftSideView()->geometry().right() + 1;
    const int right = std::max(left + kOddsGap, width() - kOddsRight);
    oddsLabel()->setGeometry(left, 0, right - left, height());
    if (!isSelected()) setSelected(false, false);
}

}  // namespace quorva
