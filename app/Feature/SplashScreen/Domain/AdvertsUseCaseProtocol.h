#pragma once

#include "app/Utils/Helpers/Cancellable.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

// What the start-up chain asks of the adverts.
class AdvertsUseCaseProtocol {
public:
    virtual ~AdvertsUseCaseProtocol() = default;
    // The adverts download, with the preview identifier a launcher link left (if any) and the
    // app version; the repository keeps what arrives. The completion runs exactly once, also
    // after a cancel, whatever the result.
    virtual std::shared_ptr<Cancellable> fetchAdverts(const std::string& appVersion, std::function<void()> completion) = 0;
};

}  // namespace quorva
