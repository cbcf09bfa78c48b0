#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

struct TombraSportsBetSlipBetSummaryDomainModel {
    std::int64_t doublesCount = 0;
    std::int64_t triplesCount = 0;
    std::int64_t stake = 0;

    bool operator==(const TombraSportsBetSlipBetSummaryDomainModel&) const = default;
};

struct TombraSportsBetSlipSummaryDomainModel {
    std::int64_t totalStake = 0;

    bool operator==(const TombraSportsBetSlipSummaryDomainModel&) const = default;
};

// One played grid line of a pool-game slip: the picks keyed by the match's event id.
struct TombraSportsBetSlipBetDomainModel {
    std::string id;
    platform::Date creationDate{};
    std::optional<TombraSportsQuickPickMode> quickPickMode;
    std::map<std::int64_t, TombraSportsEventBet> events;
    TombraSportsBetSlipBetSummaryDomainModel summary;

    bool operator==(const TombraSportsBetSlipBetDomainModel&) const = default;
};

// A validated pool-game slip: the played lines of one draw, with its totals and the draw.
class TombraSportsBetSlipDomainModel final : public BaseBetSlipDomainModel {
public:
    TombraSportsBetSlipDomainModel(std::string id, platform::Date validityDate, std::optional<std::string> serviceCartUId,
                                   std::optional<ImageData> qrCodeImageData, platform::Date creationDate,
                                   std::int64_t numtirInterne, std::vector<TombraSportsBetSlipBetDomainModel> bets,
                                   TombraSportsBetSlipSummaryDomainModel summary, TombraSportsGridDomainModel grid)
        : BaseBetSlipDomainModel(std::move(id), validityDate, std::move(qrCodeImageData), std::move(serviceCartUId),
                                 creationDate),
          numtirInterne(numtirInterne),
          bets(std::move(bets)),
          summary(summary),
          grid(std::move(grid)) {}

    BetSlipDomainKind kind() const override { return this; }
    std::int64_t totalStake() const override { return summary.totalStake; }

    const std::int64_t numtirInterne;
    std::vector<TombraSportsBetSlipBetDomainModel> bets;
    const TombraSportsBetSlipSummaryDomainModel summary;
    const TombraSportsGridDomainModel grid;
};

}  // namespace quorva
