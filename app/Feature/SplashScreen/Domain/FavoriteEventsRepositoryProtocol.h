#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The favourite-events state the start-up clean-up resets.
class FavoriteEventsRepositoryProtocol {
public:
    virtual ~FavoriteEventsRepositoryProtocol() = default;
    virtual std::optional<std::int64_t> selectedMarketTypeId() const = 0;
    virtual void setSelectedMarketTypeId(std::optional<std::int64_t> marketTypeId) = 0;
};

}  // namespace quorva
