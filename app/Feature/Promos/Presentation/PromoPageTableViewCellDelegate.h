#pragma once

#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"

namespace quorva {

// Hears a tap on a promotion-page banner.
class PromoPageTableViewCellDelegate {
public:
    virtual ~PromoPageTableViewCellDelegate() = default;
    virtual void didTapPromoPage(const PromoPageUIModel& model) = 0;
};

}  // namespace quorva
