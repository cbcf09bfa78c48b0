#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>

namespace quorva {

TombraSportsMyBetsUIModel TombraSportsMyBetsPresentationMapping::map(const TombraSportsValidatedBetSlipDomainModel& slip,
                                                                     const Clock& clock) {
    const auto& grid = slip.grid;
    TombraSportsMyBetsUIModel model;
    model.gridNumber = grid.gridNumber;
    model.tombraType = grid.type.label;
    model.pactole = grid.pactole;
    model.deeplink = grid.type.deeplink;
    model.validityDate =
        R::string::tombraSports::tombrasportsMybetsGridvalidity(TombraSportsPlayGridUIModel::dateText(grid.validityDate));
    model.bets = mapBets(slip.tombraBets, slip, clock);
    if (!slip.tombraBets.empty()) model.selectedBetId = slip.tombraBets.front().id;
    model.status = status(grid.status);
    model.tableFooter = mapTableFooter(grid);
    return model;
}

std::vector<TombraSportsMyBetsBetUImodel> TombraSportsMyBetsPresentationMapping::mapBets(
    const std::vector<TombraSportsBetSlipBetDomainModel>& bets, const TombraSportsValidatedBetSlipDomainModel& betSlip,
    const Clock& clock) {
    std::vector<TombraSportsMyBetsBetUImodel> mapped;
    mapped.reserve(bets.size());
    for (const auto& bet : bets) mapped.push_back(mapBet(bet, betSlip, TombraSportsGridRowsContext::myBets, clock));
    return mapped;
}

TombraSportsMyBetsBetUImodel TombraSportsMyBetsPresentationMapping::mapBet(const TombraSportsBetSlipBetDomainModel& bet,
                                                                           const TombraSportsValidatedBetSlipDomainModel& betSlip,
                                                                           TombraSportsGridRowsContext status,
                                                                           const Clock& clock) {
    const auto& grid = betSlip.grid;
    return {bet.id,
            TombraSportsGridPresentationMapping::mapRows(bet.id, grid.events, bet.events, status, grid.type.deeplink,
                                                         betSlip.livescores, clock),
            winnerCount(bet, grid)};
}

std::string TombraSportsMyBetsPresentationMapping::winnerCount(const TombraSportsBetSlipBetDomainModel& bet,
                                                               const TombraSportsGridDomainModel& grid) {
    std::int64_t correct = 0;
    for (const auto& event : grid.events.value_or(std::vector<TombraSportsEventDomainModel>{})) {
        if (!event.result) continue;
        if (event.result->isCanceled()) {
            ++correct;
            continue;
        }
        const auto* winning = event.result->winningOutcome();
        const auto entry = bet.events.find(event.eventId);
        if (!winning || entry == bet.events.end()) continue;
        const auto* labels = entry->second.labels();
        if (labels && std::find(labels->begin(), labels->end(), winning->label) != labels->end()) ++correct;
    }
    return std::to_string(correct) + " / " + std::to_string(bet.events.size());
}

std::vector<TombraSportsReportUIModel> TombraSportsMyBetsPresentationMapping::reports(const TombraSportsGridDomainModel& grid) {
    if (!grid.gagnantes || !grid.rapports || !grid.pronostics) return {};
    const auto count = grid.gagnantes->size();
    if (grid.rapports->size() != count || grid.pronostics->size() != count) return {};
    static constexpr float kOpacities[] = {1.0F, 0.8F, 0.6F, 0.5F};
    const std::int64_t events =
        grid.type.eventsCount > 0 ? grid.type.eventsCount : static_cast<std::int64_t>(grid.events ? grid.events->size() : 0);
    std::vector<TombraSportsReportUIModel> rows;
    for (std::size_t i = 0; i < count; ++i) {
        // Payouts are in cents; a rank paying a cent or less shows no amount.
        const double amount = (*grid.rapports)[i] / 100.0;
        rows.push_back({R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue((*grid.pronostics)[i], events),
                        std::to_string((*grid.gagnantes)[i]),
                        (amount > 0.01 ? ZNTDesignSystem::CurrencyFormatter::string(amount, 2) : std::nullopt)
                            .value_or(std::string(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder)),
                        i < 4 ? kOpacities[i] : 1.0F});
    }
    return rows;
}

TombraSportsMyBetsTableFooterUIModel TombraSportsMyBetsPresentationMapping::mapTableFooter(const TombraSportsGridDomainModel& grid) {
    TombraSportsMyBetsTableFooterUIModel footer;
    footer.reports = reports(grid);
    footer.showNoResults = footer.reports.empty() && grid.status == TombraSportsGridStatusDomainModel::resulted;
    footer.showMoreInfos = !footer.reports.empty();
    if (grid.paymentTs) {
        footer.limitDate =
            R::string::tombraSports::tombrasportsMybetsFooterLimitdate(TombraSportsPlayGridUIModel::dateText(*grid.paymentTs));
    }
    return footer;
}

TombraSportsGridStatusUIModel TombraSportsMyBetsPresentationMapping::status(TombraSportsGridStatusDomainModel status) {
    switch (status) {
    case TombraSportsGridStatusDomainModel::open: return TombraSportsGridStatusUIModel::open;
    case TombraSportsGridStatusDomainModel::pending: return TombraSportsGridStatusUIModel::pending;
    case TombraSportsGridStatusDomainModel::canceled: return TombraSportsGridStatusUIModel::canceled;
    case TombraSportsGridStatusDomainModel::resulted: break;
    }
    return TombraSportsGridStatusUIModel::resulted;
}

}  // namespace quorva
