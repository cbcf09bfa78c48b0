#pragma once

#include "app/Feature/Menu/Presentation/BaseHelpViewController.h"

namespace quorva {

// How to bet: simple, combined and multiple bets, boosted odds, the slip and its validation.
class HowToBetViewController final : public BaseHelpViewController {
    Q_OBJECT
public:
    HowToBetViewController();

protected:
    void setupContent() override;
};

}  // namespace quorva
