#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The favourites screen's market-type choice, which the start-up clean-up resets.
class FavoriteMarketTypeSelectionProtocol {
public:
    virtual ~FavoriteMarketTypeSelectionProtocol() = default;
    virtual std::optional<std::int64_t> selectedMarketTypeId() const = 0;
    virtual void setSelectedMarketTypeId(std::optional<std::int64_t> marketTypeId) = 0;
};

}  // namespace quorva
