#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Utils/Models/CartDataType.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>

namespace quorva {

// A cart the player validated, as it becomes a point-of-sale slip (the slip takes the cart's id).
struct ValidatedCart {
    CartDataModel cart;
    CartDataType type = CartDataType::none;
    // The k the validation settled on.
    std::int64_t multipleType = 0;
    platform::Date creationDate{};

    bool operator==(const ValidatedCart&) const = default;
};

// Where a validated cart goes. The codes keep the slips: they implement this, so the cart needs
// nothing of theirs.
class CartBetSlipRepositoryProtocol {
public:
    virtual ~CartBetSlipRepositoryProtocol() = default;
    // Inside the caller's write, so the slip is stored together with the cart's deletion.
    virtual void save(const ValidatedCart& validatedCart, platform::WriteTransaction& realm) = 0;
    // Once stored: the expiry reminder, the request for the code and the hits of a new code.
    virtual void didSave(const ValidatedCart& validatedCart) = 0;
};

}  // namespace quorva
