#pragma once

namespace quorva {

// The stored pool-game drafts, as far as the start-up clean-up uses them.
class TombraSportsDraftCleaningProtocol {
public:
    virtual ~TombraSportsDraftCleaningProtocol() = default;
    // Deletes the drafts whose expiry is not after the server's now; no write when none is.
    virtual void deleteExpiredDrafts() = 0;
};

}  // namespace quorva
