/*
 * Abstract interface for two analytics calls, a page view and a click, so that the use case needs
 * no knowledge of the sender.
 */
#pragma once

#include "app/Utils/Navigation/Destinations/PromoCategory.h"

#include <string>

namespace quorva {

// The promotions screen's web-analytics hits.
class PromosTrackingRepositoryProtocol {
public:
    virtual ~PromosTrackingRepositoryProtocol() = default;
    virtual void trackPromosPage(PromoCategory category) = 0;
    virtual void trackPromoClick(const std::string& title, bool isActive, PromoCategory category) = 0;
};

}  // namespace quorva
