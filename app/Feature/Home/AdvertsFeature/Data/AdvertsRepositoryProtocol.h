#pragma once

#include "app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.h"
#include "app/Utils/Helpers/Cancellable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The last adverts list received in this process.
class AdvertsRepositoryProtocol {
public:
    virtual ~AdvertsRepositoryProtocol() = default;
    // None until a download succeeded.
    virtual const std::optional<std::vector<AdvertDataModel>>& adverts() const = 0;
    // Replaces the list on success and keeps it on failure; then the completion, exactly once.
    virtual std::shared_ptr<Cancellable> fetchAdverts(const std::optional<std::string>& previewId,
                                                      const std::string& appVersion,
                                                      std::function<void()> completion) = 0;
};

}  // namespace quorva
