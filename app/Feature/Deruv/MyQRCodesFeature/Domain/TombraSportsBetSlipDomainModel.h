/*
 * Holds a slip joined with the grid of its draw, in the form that mapping and presentation code
 * read. The constructor takes finished parts and only stores them: it neither derives the summary
 * from the lines nor compares the grid with the draw number. Code that handles slips through the
 * base class gets the concrete type back from the kind.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsBetSlipBetDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated pool-game slip: the played lines of one draw, with its totals and the draw.
class TombraSportsBetSlipDomainModel final : public BaseBetSlipDomainModel {
public:
    // The base constructor takes the image before the cart id, the reverse of the order here.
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

    // Built from this, so it must not outlive the slip.
    BetSlipDomainKind kind() const override { return this; }
    std::int64_t totalStake() const override { return summary.totalStake; }

    const std::int64_t numtirInterne;
    // Not const, unlike its neighbours: changing a line leaves the summary as it was.
    std::vector<TombraSportsBetSlipBetDomainModel> bets;
    const TombraSportsBetSlipSummaryDomainModel summary;
    const TombraSportsGridDomainModel grid;
};

}  // namespace quorva
