/*
 * Translates what happens on the my-bets pages into analytics screens, clicks and impressions. The
 * tracking methods choose the chapters, the numeric argument and the page or click name, then pass
 * them to the analytics data source at once; nothing is queued or remembered here. The static
 * label functions derive the text parts from domain values, and the displayed texts are folded
 * before they are sent. The literal labels are part of the reported data, so rewording one changes
 * what is reported.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"

#include "platform/webanalytics/TextFolding.h"

#include <algorithm>
#include <type_traits>

namespace quorva {

namespace {

const char* kFrench = "fr_FR";

// Replaces spaces one for one, so two spaces in a row give two underscores. Other white space is
// left alone.
std::string spacesAsUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// No filter means that the full list is shown, which has a label of its own.
std::string filterLabel(std::optional<MyBetsFilterUIModel> filter) {
    if (!filter) return "tous_les_paris";
    switch (*filter) {
    case MyBetsFilterUIModel::ongoing: return "en_cours";
    case MyBetsFilterUIModel::resulted: return "termines";
    case MyBetsFilterUIModel::won: return "gagnes";
    }
    // Reached only by a value outside the listed enumerators; it keeps the function returning a
    // label in that case too.
    return "tous_les_paris";
}

// Groups the six statuses into three click names: settled bets, live matches and matches still to
// come. A match that is finished but has no result yet counts as live, not as settled.
std::string matchClickName(MyBetsUIBetStatus status) {
    switch (status) {
    case MyBetsUIBetStatus::canceled:
    case MyBetsUIBetStatus::lost:
    case MyBetsUIBetStatus::won: return "match_resultat";
    case MyBetsUIBetStatus::live:
    case MyBetsUIBetStatus::finishedWithoutResult: return "match_live";
    case MyBetsUIBetStatus::ongoing: return "match_30min_avant";
    }
    return "match_30min_avant";
}

}  // namespace

// The visitor is compiled once for each alternative of the variant, and the type tests pick the
// branch at compile time.
std::string MyBetsTrackingRepository::betTypeLabel(const BetSlipType& betSlipType) {
    return std::visit(
        [](const auto& type) -> std::string {
            using T = std::decay_t<decltype(type)>;
            if constexpr (std::is_same_v<T, BetSlipType::OddsBetting>) {
                switch (type.betListType) {
                case BetListType::single: return "simple";
                case BetListType::combined: return "combine";
                case BetListType::multiple: return "multiple";
                }
                return "simple";
            } else if constexpr (std::is_same_v<T, BetSlipType::TombraSport>) {
                return type.analyticIdentifier;
            } else {
                // Takes every alternative not tested above. A new slip type added to the variant
                // would compile without a warning and be reported under this label until it gets
                // its own branch.
                return "cotes_boostees";
            }
        },
        betSlipType.value);
}

// Pool slips are handled first because their label depends only on whether a resulted date is
// present; they report neither won nor lost. For the other slips the overall result status
// decides.
std::string MyBetsTrackingRepository::statusLabel(const BaseValidatedBetSlipDomainModel& betSlip) {
    if (const auto* pool = std::get_if<TombraSportsValidatedBetSlipDomainModel>(&betSlip.slip)) {
        return pool->resultedDate ? "grille resultee" : "pari en attente";
    }
    switch (betSlip.resultStatus()) {
    case BetSlipResultStatus::ongoing: return "pari en attente";
    case BetSlipResultStatus::canceled: return "pari annule";
    case BetSlipResultStatus::lost: return "pari perdant";
    case BetSlipResultStatus::won: return "pari gagnant";
    }
    return "pari en attente";
}

// Only bets with a won result count on the left, while lost, canceled and still open bets count in
// the total. With one won, one lost and one open bet the label is "1/3"; an empty list gives
// "0/0".
std::string MyBetsTrackingRepository::resultLabel(const BaseValidatedBetSlipDomainModel& betSlip) {
    const auto bets = betSlip.bets();
    // A slip that offers no bet list gets a fixed label instead of a count.
    if (!bets) return "0/1";
    const auto won = std::count_if(bets->begin(), bets->end(), [](const BaseValidatedBet& bet) {
        // The presence test must come first, since an open bet has no result to read.
        return bet.result && bet.result->outcomeResult == OutcomeResult::won;
    });
    return std::to_string(won) + "/" + std::to_string(bets->size());
}

// The order matters: the text is folded first, then spaces become underscores, and the sign
// replacement runs last on the outcome of both.
std::string MyBetsTrackingRepository::normalized(const std::string& text) {
    return platform::replaceNonAlphanumerics(spacesAsUnderscores(platform::foldText(text, kFrench)), U"./€-_~:", '_');
}

// Sends the page view first, then one impression per slip in the order given. With no slips the
// impressions call is still made, with an empty list.
void MyBetsTrackingRepository::trackMyBetsPage(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(3, {"bulletins"}, "mes_paris"));
    std::vector<AnalyticsPublisherDataModel> impressions;
    impressions.reserve(betSlips.size());
    for (const auto& slip : betSlips) {
        impressions.push_back({"mes_paris", statusLabel(slip), betTypeLabel(slip.betSlipType()), resultLabel(slip),
                               std::nullopt, std::nullopt});
    }
    m_analyticsDataSource->sendPublisherImpressions(impressions);
}

// The page type is set on the finished screen object, so it has to be filled in before the screen
// is sent.
void MyBetsTrackingRepository::trackFilter(std::optional<MyBetsFilterUIModel> filter) {
    AnalyticsScreenDataModel screen(7, {}, "filtre_mes_paris", std::vector<AnalyticsCustomValue>{filterLabel(filter)});
    screen.appCustomVars[AnalyticsAppCustomVar::pageType] = "filtre";
    m_analyticsDataSource->sendScreen(screen);
}

void MyBetsTrackingRepository::trackBetShareErrorPage(const std::string& message) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(6, {"bulletins", "mes_paris", "betshare"}, "erreur",
                                                               std::vector<AnalyticsCustomValue>{normalized(message)}));
}

void MyBetsTrackingRepository::trackBetShareErrorClick(const std::string& title, const std::string& button) {
    // The colons that separate the parts are added after title and button have been normalized one
    // by one.
    m_analyticsDataSource->sendClick({"bulletins", "mes_paris", "betshare"}, 6,
                                     "erreur:" + normalized(title) + ":" + normalized(button));
}

void MyBetsTrackingRepository::trackDeleteAll(const BetSlipType& betSlipType) {
    // The last chapter is the type label, so deletions are told apart by kind of slip.
    m_analyticsDataSource->sendClick({"menu_ebulletins", "mes_paris", betTypeLabel(betSlipType)}, 3, "delete_all");
}

void MyBetsTrackingRepository::trackStartBetting() {
    m_analyticsDataSource->sendClick({"menu_ebulletins", "mes_paris", "aucun_pari"}, 3, "commencer_a_parier");
}

void MyBetsTrackingRepository::trackMatchClick(MyBetsUIBetStatus status) {
    m_analyticsDataSource->sendClick({"bulletins", "mes_paris"}, 7, matchClickName(status));
}

void MyBetsTrackingRepository::trackShareClick() { m_analyticsDataSource->sendClick({"bulletins", "mes_paris"}, 3, "partager"); }

// The title is folded and its spaces replaced, but it skips the sign replacement done by
// normalized. The chapter is sent exactly as the caller passes it.
void MyBetsTrackingRepository::trackShowGridsClick(const std::string& chapter, const std::string& title) {
    m_analyticsDataSource->sendClick({"menu_ebulletins", "mes_paris", chapter}, 3,
                                     spacesAsUnderscores(platform::foldText(title, kFrench)));
}

}  // namespace quorva
