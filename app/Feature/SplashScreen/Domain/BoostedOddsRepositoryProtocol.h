#pragma once

namespace quorva {

// What the offer refresh asks of the boosted-odds repository.
class BoostedOddsRepositoryProtocol {
public:
    virtual ~BoostedOddsRepositoryProtocol() = default;
    // Forgets the cached boosted odds and their sports, so the next read loads the new offer.
    virtual void clearCaches() = 0;
};

}  // namespace quorva
