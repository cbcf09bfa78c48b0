#pragma once

#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepositoryProtocol.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// The adverts cache as the test sets it; a fetch records what it was asked and completes at once.
class FakeAdvertsRepository final : public AdvertsRepositoryProtocol {
public:
    const std::optional<std::vector<AdvertDataModel>>& adverts() const override { return cached; }
    std::shared_ptr<Cancellable> fetchAdverts(const std::optional<std::string>& previewId, const std::string& appVersion,
                                              std::function<void()> completion) override {
        fetches.emplace_back(previewId, appVersion);
        completion();
        return nullptr;
    }

    std::optional<std::vector<AdvertDataModel>> cached;
    std::vector<std::pair<std::optional<std::string>, std::string>> fetches;
};

}  // namespace quorva::test
