#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataError.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/QRCodeStatus.h"
#include "app/Utils/Consent/PrivacyDomainModels.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What a successful post brought back: the code image and the stored cart's id.
struct ServiceCartPostAnswer {
    std::string qrCodeImageData;  // PNG bytes
    std::string serviceCartUId;
    bool operator==(const ServiceCartPostAnswer&) const = default;
};

// The outcome of one slip's post; the slip itself is left as it was handed over.
struct ServiceCartSlipAnswer {
    std::string betSlipId;
    QRCodeStatus status = QRCodeStatus::serverFailure;
    // Present on success only.
    std::optional<ServiceCartPostAnswer> code;
    bool operator==(const ServiceCartSlipAnswer&) const = default;
};

// The remote cart service: posts slips to get their point-of-sale codes, and reads stored
// carts back.
class ServiceCartRemoteDataSourceProtocol {
public:
    using GetResult = platform::Result<ServiceCartDataModel, ServiceCartDataError>;
    using GetCompletion = std::function<void(GetResult)>;
    using PostCompletion = std::function<void(ServiceCartSlipAnswer)>;

    virtual ~ServiceCartRemoteDataSourceProtocol() = default;

    // One answer per slip, each once, on the main queue, in the order the answers arrive.
    virtual void post(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips, PrivacyOptins consents,
                      PostCompletion completion) = 0;
    // The stored cart of that id; the completion runs exactly once, on the main queue.
    virtual void getServiceCart(const std::string& id, GetCompletion completion) = 0;
};

}  // namespace quorva
