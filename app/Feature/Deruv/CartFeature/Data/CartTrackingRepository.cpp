/*
 * Turns cart events into analytics screens and clicks, and a generated code into a push event as
 * well; it keeps no state beyond its two data sources.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"

namespace quorva {

namespace {

// Gives the click name for a stake key; `other` shares its name with the fallback below.
const char* stakeKeyName(BetInputKeyType key) {
    switch (key) {
    case BetInputKeyType::topStake: return "mise_du_haut";
    case BetInputKeyType::middleStake: return "mise_du_millieu";
    case BetInputKeyType::bottomStake: return "mise_du_bas";
    case BetInputKeyType::other: return "validation";
    }
    // Reached only by a value outside the enumerators. Leaving out a default label lets compilers
    // warn when a new key has no case.
    return "validation";
}

}  // namespace

// Both sources must be set, as the methods call them without a check.
CartTrackingRepository::CartTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                               std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}

void CartTrackingRepository::trackPage() {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(2, {"bulletins", "mon_panier"}, "mon_panier"));
}

void CartTrackingRepository::trackCartError(const std::string& message) {
    m_analyticsDataSource->sendScreen(
        AnalyticsScreenDataModel(5, {}, "erreur_panier", std::vector<AnalyticsCustomValue>{message}));
}

void CartTrackingRepository::trackStakeKey(BetInputKeyType key) {
    m_analyticsDataSource->sendClick({"clavier_mise", "mises_preferentielles"}, 7, stakeKeyName(key));
}

// The total stake goes only with the push event; the screen hit carries the type, the count and
// the date, in that order.
void CartTrackingRepository::trackGeneratedQRCode(const GeneratedCodeTrackingModel& betSlip) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        3, {"bulletins", "mon_panier"}, "valider",
        std::vector<AnalyticsCustomValue>{betSlip.trackingBetType, betSlip.betsCount, betSlip.validityDate}));
    m_batchDataSource->trackEvent("generated_flashcode", betSlip.trackingBetType,
                                  {{"montant", platform::PushValue(betSlip.totalStake)}});
}

}  // namespace quorva
