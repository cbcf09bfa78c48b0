#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsDraftDataModel.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The stored pool-game drafts that the start-up purge and the play-grid flow remove.
class TombraSportsDraftSourceProtocol {
public:
    virtual ~TombraSportsDraftSourceProtocol() = default;

    // Drafts whose expiration date is at or before the server-corrected now, in store order.
    virtual std::vector<TombraSportsDraftDataModel> getExpiredDrafts() = 0;
    // Deletes the drafts (missing ones skipped), then the lines nothing lists any more.
    virtual void deleteDrafts(const std::vector<std::int64_t>& numtirInternes, platform::WriteTransaction& realm) = 0;
};

}  // namespace quorva
