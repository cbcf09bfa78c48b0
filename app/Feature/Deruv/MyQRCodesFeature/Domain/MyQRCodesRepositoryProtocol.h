#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/QRCodeStatus.h"
#include "platform/core/Result.h"
#include "platform/objectstore/NotificationToken.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// The stored point-of-sale codes, and the generation of their images with each outcome stored
// and reported.
class MyQRCodesRepositoryProtocol {
public:
    using WriteResult = platform::Result<platform::Unit, platform::ObjectStoreError>;
    using Progress = std::function<void(QRCodeStatus, std::shared_ptr<BaseBetSlipDomainModel>)>;

    virtual ~MyQRCodesRepositoryProtocol() = default;

    // Odds-betting slips first, then boosted odds, then pool game.
    virtual std::shared_ptr<BaseBetSlipDataModel> getBetSlip(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<BaseBetSlipDataModel>> getBetSlips() const = 0;
    virtual WriteResult save(const BaseBetSlipDataModel& betSlip) = 0;
    // Inside a caller's write, so a slip can be stored together with another change.
    virtual void save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) = 0;
    virtual WriteResult deleteBetSlips(const std::vector<std::string>& ids) = 0;
    // Returns at once; every outcome is stored (on success) and reported to the progress functions.
    virtual void generateQRCodes(std::vector<std::shared_ptr<BaseBetSlipDomainModel>> betSlips, Progress progress) = 0;
    // Tokens of the kinds that could be observed, odds betting first.
    virtual std::vector<std::unique_ptr<platform::NotificationToken>> observeBetSlips(
        std::function<void(bool deleted, bool inserted)> onChange) = 0;
};

}  // namespace quorva
