#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/QRCodeStatus.h"
#include "app/Utils/Consent/PrivacyDomainModels.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// The remote cart service as the code store uses it: posts each slip and reports every outcome
// once, on the main queue, with the very slip object it was given (on success it now carries
// its code image and remote identifier).
class ServiceCartDataSourceProtocol {
public:
    using Completion = std::function<void(QRCodeStatus, std::shared_ptr<BaseBetSlipDomainModel>)>;

    virtual ~ServiceCartDataSourceProtocol() = default;
    virtual void post(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> betSlips, PrivacyOptins consents,
                      Completion completion) = 0;
};

}  // namespace quorva
