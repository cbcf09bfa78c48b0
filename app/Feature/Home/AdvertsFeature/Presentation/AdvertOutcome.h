#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"

namespace quorva {

// The boosted odds button of an advert: the odds button on the primary background, its
// coloured left part a narrow tab (no outcome label).
class AdvertOutcome : public BaseOutcome {
    Q_OBJECT
public:
    explicit AdvertOutcome(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorva
