/*
 * Turns what happens on the code screens into calls to three tracking services. Clicks all pass
 * through one helper that puts the common chapters in front, while the page view and the display
 * of a code build their own events. A shown code is recorded by two separate calls, one for the
 * push service and one for attribution, so a caller has to make both. Each service pointer may be
 * null, and its events are then dropped.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesTrackingRepository.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

namespace quorva {

namespace {

// Start of the chapter path of every click. A restart of a slip whose tracking type is T is sent
// under menu_ebulletins, mes_qr_codes, T.
const std::vector<std::string> kChapters{"menu_ebulletins", "mes_qr_codes"};

}  // namespace

MyQRCodesTrackingRepository::MyQRCodesTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                                         std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource,
                                                         std::shared_ptr<AdjustServiceProtocol> adjustService)
    : m_analytics(std::move(analyticsDataSource)), m_batch(std::move(batchDataSource)), m_adjust(std::move(adjustService)) {}

// The extra chapters follow the fixed ones in the order given. The header sets level2 to 3 by
// default, and trackShowGrids is the one caller here that passes another value.
void MyQRCodesTrackingRepository::click(const std::string& name, const std::vector<std::string>& extraChapters, int level2) {
    if (!m_analytics) return;
    std::vector<std::string> chapters = kChapters;
    chapters.insert(chapters.end(), extraChapters.begin(), extraChapters.end());
    m_analytics->sendClick(chapters, level2, name);
}

void MyQRCodesTrackingRepository::trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) {
    // An odds-betting slip counts once under its list type, however many bets it holds: a single
    // slip with three bets adds 1 to single, not 3.
    std::int64_t single = 0, combined = 0, multiple = 0, boosted = 0, pool = 0;
    for (const auto& slip : betSlips) {
        if (!slip) continue;
        visitBetSlip(
            *slip,
            [&](const OddsBettingBetSlipDomainModel& odds) {
                switch (odds.betListType) {
                case BetListType::single: ++single; break;
                case BetListType::combined: ++combined; break;
                case BetListType::multiple: ++multiple; break;
                }
            },
            [&](const BoostedOddsBetSlipDomainModel&) { ++boosted; }, [&](const TombraSportsBetSlipDomainModel&) { ++pool; });
    }
    if (!m_analytics) return;
    // The counts travel as a positional list without names, so zeros are sent too and the order
    // must not change. One single and two boosted slips give 1, 0, 0, 2, 0.
    m_analytics->sendScreen(AnalyticsScreenDataModel(
        2, {"bulletins"}, "mes_qr_codes", std::vector<AnalyticsCustomValue>{single, combined, multiple, boosted, pool}));
}

void MyQRCodesTrackingRepository::trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) {
    if (!m_batch) return;
    visitBetSlip(
        betSlip,
        [&](const OddsBettingBetSlipDomainModel& slip) {
            for (const auto& bet : slip.betList) {
                m_batch->trackEvent("displayed_flashcode_leg", std::nullopt,
                                    {{"id_sport", std::to_string(bet.sportId)},
                                     {"id_competition", std::to_string(bet.compId)},
                                     {"id_event", std::to_string(bet.eventId)}});
            }
        },
        [&](const BoostedOddsBetSlipDomainModel& slip) {
            // A boosted bet keeps its event ids on its offers, so its leg event names the sport
            // and competition alone.
            for (const auto& bet : slip.betList) {
                m_batch->trackEvent("displayed_flashcode_leg", std::nullopt,
                                    {{"id_sport", std::to_string(bet.sportId)},
                                     {"id_competition", std::to_string(bet.compId)}});
            }
        },
        [](const TombraSportsBetSlipDomainModel&) {});
    const std::int64_t stake = betSlip.totalStake();
    m_batch->trackEvent("displayed_flashcode", betSlip.trackingBetType(), {{"montant", platform::PushValue(stake)}});
    // The slip is only borrowed by reference and may be gone when the queued block runs, so the
    // block captures the amount by value, along with a shared pointer that keeps the service
    // alive.
    m_batch->queue()->async([batch = m_batch, stake] { batch->incrementTotalStake(static_cast<double>(stake)); });
}

// Takes no slip, since the event carries no detail of what was shown.
void MyQRCodesTrackingRepository::trackDisplayedQRCodeAttribution() {
    if (m_adjust) m_adjust->sendAdjustTrackEvent(AdjustEvent::flashcodeDisplayed);
}

void MyQRCodesTrackingRepository::trackRestart(const BaseBetSlipDomainModel& betSlip) {
    click("repartir_de_ce_pari", {betSlip.trackingBetType()});
}
void MyQRCodesTrackingRepository::trackShare(const BaseBetSlipDomainModel& betSlip) {
    click("partager_mon_qr_code", {betSlip.trackingBetType()});
}
void MyQRCodesTrackingRepository::trackDelete(const BaseBetSlipDomainModel& betSlip) {
    click("supprimer_mon_pari", {betSlip.trackingBetType()});
}
void MyQRCodesTrackingRepository::trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) {
    click("qr_code", {betSlip.trackingBetType()});
}
void MyQRCodesTrackingRepository::trackNotificationsSwitch(bool isOn) {
    // The two switch positions are told apart by the click name, not by a value sent with one
    // name.
    click(isOn ? "activation_alerte_validite_gain" : "desactivation_alerte_validite_gain");
}
void MyQRCodesTrackingRepository::trackPageArrow() { click("fleche"); }
void MyQRCodesTrackingRepository::trackPageSwipe() { click("swipe"); }
void MyQRCodesTrackingRepository::trackScreenshot() { click("screenshot_qr_code"); }
void MyQRCodesTrackingRepository::trackRetry() { click("reessayer", {"erreur_generation_qr_code"}); }
void MyQRCodesTrackingRepository::trackPointsOfSaleMap() { click("carte_des_points_de_vente"); }
// Opening and closing the menu share the same extra chapter and differ in the click name.
void MyQRCodesTrackingRepository::trackMoreActionsShown() { click("plus_d_options", {"plus_d_options"}); }
void MyQRCodesTrackingRepository::trackMoreActionsCancelled() { click("fermer", {"plus_d_options"}); }
// The deeplink itself becomes the last chapter.
void MyQRCodesTrackingRepository::trackShowGrids(const std::string& deeplink) { click("voir_la_grille", {deeplink}, 7); }

}  // namespace quorva
