#pragma once

#include "app/Feature/Menu/Presentation/BaseHelpViewController.h"

namespace quorva {

// Every kind of bet the offer lists, one section each.
class UnderstandOddsViewController final : public BaseHelpViewController {
    Q_OBJECT
public:
    UnderstandOddsViewController();

protected:
    void setupContent() override;
};

}  // namespace quorva
