#pragma once

#include "app/Feature/Menu/Presentation/BaseHelpViewController.h"

namespace quorva {

// How the pool game works: its formulas, the outcome labels, the rules changes, filling a grid
// and what it costs.
class UnderstandTombraSportsViewController final : public BaseHelpViewController {
    Q_OBJECT
public:
    UnderstandTombraSportsViewController();

protected:
    void setupContent() override;
};

}  // namespace quorva
