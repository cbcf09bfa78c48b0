#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "platform/core/Result.h"
#include "platform/objectstore/NotificationToken.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// The stored slips of every kind, mapped to and from their data models.
class MyQRCodesDataSourceProtocol {
public:
    using WriteResult = platform::Result<platform::Unit, platform::ObjectStoreError>;
    using OnChange = std::function<void(bool deleted, bool inserted)>;

    virtual ~MyQRCodesDataSourceProtocol() = default;

    // In store order; slips that cannot be read back are left out.
    virtual std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> getOddsBettingBetSlips() const = 0;
    virtual std::shared_ptr<OddsBettingBetSlipDataModel> getOddsBettingBetSlip(const std::string& id) const = 0;
    virtual std::unique_ptr<platform::NotificationToken> observeOddsBettingBetSlips(OnChange onChange) = 0;
    virtual std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> getBoostedOddsBetSlips() const = 0;
    virtual std::shared_ptr<BoostedOddsBetSlipDataModel> getBoostedOddsBetSlip(const std::string& id) const = 0;
    virtual std::unique_ptr<platform::NotificationToken> observeBoostedOddsBetSlips(OnChange onChange) = 0;
    virtual std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> getTombraSportsBetSlips() const = 0;
    virtual std::shared_ptr<TombraSportsBetSlipDataModel> getTombraSportsBetSlip(const std::string& id) const = 0;
    virtual std::unique_ptr<platform::NotificationToken> observeTombraSportsBetSlips(OnChange onChange) = 0;

    // Replaces a stored slip with the same id; a slip of an unknown kind is ignored.
    virtual WriteResult save(const BaseBetSlipDataModel& betSlip) = 0;
    virtual void save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) = 0;
    // Deletes the slips of any kind with these ids, then what no longer belongs to anything.
    virtual WriteResult deleteBetSlips(const std::vector<std::string>& ids) = 0;
};

}  // namespace quorva
