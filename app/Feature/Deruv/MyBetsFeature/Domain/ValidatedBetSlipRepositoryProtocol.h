#pragma once

#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "platform/reactive/Publisher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The one entry to the stored validated slips: reads, saves, deletes and observations.
class ValidatedBetSlipRepositoryProtocol {
public:
    using OnChange = std::function<void(bool deleted, bool inserted)>;

    virtual ~ValidatedBetSlipRepositoryProtocol() = default;

    // Store order; empty without store.
    virtual std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() = 0;
    virtual std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() = 0;
    virtual std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() = 0;
    // The stored slips of one game at subscription and after every change of them.
    virtual platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> oddsBettingValidatedBetSlips() = 0;
    virtual platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> boostedOddsValidatedBetSlips() = 0;
    virtual platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>> tombraSportsValidatedBetSlips() = 0;
    // The first stored odds-betting bet on the event.
    virtual std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBet(std::int64_t eventId) = 0;

    // Whether the slip was stored now and not before; false when it could not be stored.
    virtual bool save(const BaseValidatedBetSlipDomainModel& validatedBetSlip) = 0;
    // One write for the whole list.
    virtual void save(const std::vector<OddsBettingValidatedBetSlipDomainModel>& slips) = 0;
    virtual void save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>& slips) = 0;
    virtual void save(const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) = 0;

    // Each in one write: the slips with their bets and results (pool game: with the lines
    // nothing uses any more).
    virtual void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids) = 0;
    virtual void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids) = 0;
    virtual void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids) = 0;

    // The handler on every later change of any game's slips; one token per game observed.
    virtual std::vector<std::unique_ptr<NotificationTokenProtocol>> observeValidatedBetSlips(OnChange onChange) = 0;
};

}  // namespace quorva
