#pragma once

namespace quorva {

// What the offer refresh asks of the favourite events.
class FavoriteEventsUpdaterProtocol {
public:
    virtual ~FavoriteEventsUpdaterProtocol() = default;
    // Drops the favourites whose events left the offer and refreshes the others. A failed
    // offer read removes nothing.
    virtual void updateFavoriteEvents() = 0;
};

}  // namespace quorva
