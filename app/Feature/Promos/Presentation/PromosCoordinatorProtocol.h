#pragma once

#include "app/Feature/Promos/Domain/PromoActionType.h"

#include "platform/core/Url.h"

#include <variant>

namespace quorva {

namespace PromosDestination {
// Opens a promotion's link the way its type says.
struct PromoAction {
    PromoActionType actionType = PromoActionType::deeplink;
    platform::Url actionUrl;
    bool operator==(const PromoAction&) const = default;
};
}  // namespace PromosDestination

using PromosCoordinatorDestination = std::variant<PromosDestination::PromoAction>;

// Opens the links of promotions and promotion banners.
class PromosCoordinatorProtocol {
public:
    virtual ~PromosCoordinatorProtocol() = default;
    virtual void navigate(const PromosCoordinatorDestination& destination) = 0;
    virtual void openWebView(const platform::Url& url) = 0;
};

}  // namespace quorva
