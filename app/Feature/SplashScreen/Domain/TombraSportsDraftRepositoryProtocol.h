#pragma once

namespace quorva {

// The stored pool-game drafts, as far as the start-up clean-up uses them.
class TombraSportsDraftRepositoryProtocol {
public:
    virtual ~TombraSportsDraftRepositoryProtocol() = default;
    // Deletes the drafts whose expiration is at or before the server-corrected now.
    virtual void deleteExpiredDrafts() = 0;
};

}  // namespace quorva
