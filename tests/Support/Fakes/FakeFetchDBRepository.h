#pragma once

#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"

#include <cassert>
#include <utility>
#include <vector>

namespace quorva::test {

// Holds each download until the test completes it.
class FakeFetchDBRepository final : public FetchDBRepositoryProtocol {
public:
    void fetchDatabase(FetchDBCompletion completion) override { pending.push_back(std::move(completion)); }

    // Completes the oldest download in flight.
    void complete(FetchDBDataResult result) {
        assert(!pending.empty());
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        ++completed;
        completion(std::move(result));
    }
    void completeModified(bool modified) { complete(platform::ok(FetchDBDataModel{modified, std::nullopt})); }
    void fail(FetchDBDataError error = FetchDBDataError::network) { complete(platform::err(error)); }

    // Downloads started so far.
    int started() const { return completed + static_cast<int>(pending.size()); }

    std::vector<FetchDBCompletion> pending;
    int completed = 0;
};

}  // namespace quorva::test
