#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataError.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataModel.h"
#include "platform/core/Result.h"

#include <functional>
#include <string>

namespace quorva {

// What a successful post brought back: the code image and the stored cart's id.
struct ServiceCartPostAnswer {
    std::string qrCodeImageData;  // PNG bytes
    std::string serviceCartUId;
    bool operator==(const ServiceCartPostAnswer&) const = default;
};

class ServiceCartRemoteDataSourceProtocol {
public:
    using GetResult = platform::Result<ServiceCartDataModel, ServiceCartDataError>;
    using GetCompletion = std::function<void(GetResult)>;

    virtual ~ServiceCartRemoteDataSourceProtocol() = default;

    // The stored cart of that id; the completion runs exactly once, on the main queue.
    virtual void getServiceCart(const std::string& id, GetCompletion completion) = 0;
};

}  // namespace quorva
