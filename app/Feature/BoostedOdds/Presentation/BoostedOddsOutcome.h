#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"

namespace quorva {

// The outcome button of a boosted odd's footer: the bonus text on the left part, the boosted
// odds beside it, the bonus in the offer's display face.
class BoostedOddsOutcome : public BaseOutcome {
    Q_OBJECT
public:
    explicit BoostedOddsOutcome(QWidget* parent = nullptr);

protected:
    ZNTTextStyle outcomeTextStyle() const override;
};

}  // namespace quorva
