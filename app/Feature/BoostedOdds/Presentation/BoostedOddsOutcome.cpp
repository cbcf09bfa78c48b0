#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOutcome.h"

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

namespace quorva {

BoostedOddsOutcome::BoostedOddsOutcome(QWidget* parent) : BaseOutcome(parent) {
    // The base lays its labels out with the base style: lay them out again with ours.
    setupLabels();
}

ZNTTextStyle BoostedOddsOutcome::outcomeTextStyle() const { return ZNTTextStyle::f_14_black_darkblue; }

}  // namespace quorva
