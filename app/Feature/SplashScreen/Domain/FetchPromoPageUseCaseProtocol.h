#pragma once

namespace quorva {

// The promotion-pages download, left to its own schedule.
class FetchPromoPageUseCaseProtocol {
public:
    virtual ~FetchPromoPageUseCaseProtocol() = default;
    virtual void scheduleFetch() = 0;
};

}  // namespace quorva
