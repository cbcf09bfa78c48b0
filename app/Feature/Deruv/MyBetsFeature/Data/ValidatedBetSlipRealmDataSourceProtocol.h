#pragma once

#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"
#include "platform/core/Result.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The player's validated bet slips of the three games. Reads and saves take and give the
// models of my bets; the stored classes stay behind the mappings. Operations taking a
// WriteTransaction are steps of the caller's RealmDB::write.
class ValidatedBetSlipRealmDataSourceProtocol {
public:
    using SaveResult = platform::Result<bool, platform::ObjectStoreError>;
    using WriteResult = platform::Result<platform::Unit, platform::ObjectStoreError>;
    using OnChange = std::function<void(bool deleted, bool inserted)>;

    virtual ~ValidatedBetSlipRealmDataSourceProtocol() = default;

    // In store order; odds-betting slips whose type is not 0, 1 or 2 are left out.
    virtual std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() = 0;
    virtual std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() = 0;
    virtual std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() = 0;
    // The first stored bet on the event, in store order.
    virtual std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBets(std::int64_t eventId) = 0;

    // Whether no slip with that id was stored before, once the write has committed. A result a
    // bet no longer holds is deleted in the same write.
    virtual SaveResult save(const OddsBettingValidatedBetSlipDomainModel& oddsBettingValidatedBetSlip) = 0;
    virtual SaveResult save(const BoostedOddsValidatedBetSlipDomainModel& boostedOddsValidatedBetSlip) = 0;
    virtual SaveResult save(const TombraSportsValidatedBetSlipDataModel& tombraSportsValidatedBetSlip) = 0;
    // One write for the whole list; none for an empty list.
    virtual WriteResult save(const std::vector<OddsBettingValidatedBetSlipDomainModel>& oddsBettingValidatedBetSlips) = 0;
    virtual WriteResult save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>& boostedOddsValidatedBetSlips) = 0;
    virtual WriteResult save(const std::vector<TombraSportsValidatedBetSlipDataModel>& tombraSportsValidatedBetSlips) = 0;

    // The slips, their bets and the bets' results.
    virtual void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) = 0;
    virtual void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) = 0;
    // The slips, then the grid lines nothing lists any more.
    virtual void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids, platform::WriteTransaction& realm) = 0;

    // Changes after registration as (had deletions, had insertions); nullptr without store.
    virtual std::unique_ptr<NotificationTokenProtocol> observeOddsBettingValidatedBetSlips(OnChange onChange) = 0;
    virtual std::unique_ptr<NotificationTokenProtocol> observeBoostedOddsValidatedBetSlips(OnChange onChange) = 0;
    virtual std::unique_ptr<NotificationTokenProtocol> observeTombraSportsValidatedBetSlips(OnChange onChange) = 0;
};

}  // namespace quorva
