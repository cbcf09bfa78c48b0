/*
 * Declares the store-backed side of MyQRCodesDataSourceProtocol. Each of the three slip kinds gets
 * a read of its whole list, a read by id and a change observer, while saving and deleting work
 * across the kinds. RealmObjectObserving is inherited privately, so its functions stay out of this
 * class's public interface.
 */
#pragma once

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Data/Source/Store/RealmObjectObserving.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSourceProtocol.h"

#include <memory>

namespace quorva {

class MyQRCodesDataSource final : public MyQRCodesDataSourceProtocol, private RealmObjectObserving {
public:
    explicit MyQRCodesDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper);

    std::vector<std::shared_ptr<OddsBettingBetSlipDataModel>> getOddsBettingBetSlips() const override;
    std::shared_ptr<OddsBettingBetSlipDataModel> getOddsBettingBetSlip(const std::string& id) const override;
    std::unique_ptr<platform::NotificationToken> observeOddsBettingBetSlips(OnChange onChange) override;
    std::vector<std::shared_ptr<BoostedOddsBetSlipDataModel>> getBoostedOddsBetSlips() const override;
    std::shared_ptr<BoostedOddsBetSlipDataModel> getBoostedOddsBetSlip(const std::string& id) const override;
    std::unique_ptr<platform::NotificationToken> observeBoostedOddsBetSlips(OnChange onChange) override;
    std::vector<std::shared_ptr<TombraSportsBetSlipDataModel>> getTombraSportsBetSlips() const override;
    std::shared_ptr<TombraSportsBetSlipDataModel> getTombraSportsBetSlip(const std::string& id) const override;
    std::unique_ptr<platform::NotificationToken> observeTombraSportsBetSlips(OnChange onChange) override;
    WriteResult save(const BaseBetSlipDataModel& betSlip) override;
    // Writes within the transaction the caller passes in, so a slip can be stored together with
    // other changes. Unlike the overload above, it hands back no result.
    void save(const BaseBetSlipDataModel& betSlip, platform::WriteTransaction& realm) override;
    WriteResult deleteBetSlips(const std::vector<std::string>& ids) override;

private:
    // Shared and const through this pointer, so one helper can serve other owners too.
    std::shared_ptr<const DeleteRealmBetChildrenHelper> m_deleteHelper;
};

}  // namespace quorva
