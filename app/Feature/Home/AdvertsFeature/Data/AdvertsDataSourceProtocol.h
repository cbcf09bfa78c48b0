#pragma once

#include "app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataError.h"
#include "app/Utils/Helpers/Cancellable.h"

#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

using AdvertsResult = platform::Result<std::vector<AdvertDataModel>, AdvertsDataError>;

// The adverts feed of the backend.
class AdvertsDataSourceProtocol {
public:
    virtual ~AdvertsDataSourceProtocol() = default;
    // The completion runs exactly once, on the main queue; a cancelled request answers
    // `noInternet`.
    virtual std::shared_ptr<Cancellable> fetchAdverts(const std::optional<std::string>& previewAdvertId,
                                                      const std::string& appVersion,
                                                      std::function<void(AdvertsResult)> completion) = 0;
};

}  // namespace quorva
