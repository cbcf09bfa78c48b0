#pragma once

#include <cstdint>
#include <string_view>

// Fixed values that several features compare or send; the widgets build their links from the
// same words that the app parses.
namespace ZNTWidgetCommon::AppConstants {

// Computed once, on first read, from any thread.
bool isIPad();
// True when the main screen is at most 568 points high. The height comes from
// setScreenHeight(); read before it was set, the flag is false for good.
bool isSmallScreen();
double tableBottomInset();

// Called once at start, before the first read of isSmallScreen().
void setScreenHeight(double heightInPoints);
// The rule behind isSmallScreen(): 568 points and below is small.
bool isSmallScreenHeight(double heightInPoints);

inline constexpr double requestTimeout = 10.0;
inline constexpr std::string_view offerDatabaseFileName = "mobile_offre.sqlite";
inline constexpr std::string_view resultsDatabaseFileName = "mobile_res.sqlite";
inline constexpr double imageFadeDuration = 0.5;
inline constexpr double animationDuration = 0.3;
inline constexpr double snackbarDuration = 2.0;
inline constexpr std::string_view emptyValuePlaceholder = "- -";
inline constexpr std::string_view missingOddsPlaceholder = "--";
inline constexpr std::int64_t poolGridStatusCanceled = 7;
inline constexpr std::int64_t poolGridStatusOpen = 1;
inline constexpr std::int64_t poolGridStatusPending = 3;
inline constexpr std::int64_t poolGridStatusRefResulted = 1;
inline constexpr std::int64_t poolEventStatusCanceled = 5;
inline constexpr std::string_view poolVoidResultCode = "A";
inline constexpr std::string_view poolNoResultCode = "NR";
inline constexpr double codeImageSize = 150.0;
inline constexpr std::string_view urlScheme = "quorvasport";
inline constexpr std::int64_t allItemsId = 0;
inline constexpr std::int64_t footballSportId = 100;
inline constexpr std::int64_t poolQuickPickPariTypeId = 1;
inline constexpr std::string_view posAnnotationIdentifier = "PosAnnotationIdentifier";
inline constexpr std::int64_t retailerSearchLimit = 20;
inline constexpr std::int64_t retailerSearchRadius = 10000;
inline constexpr std::string_view retailerSearchType = "ps";
inline constexpr std::int64_t multiSportsId = 0;
inline constexpr std::int64_t multiCompetitionsId = 0;

namespace DeeplinkHosts {
inline constexpr std::string_view home = "home";
inline constexpr std::string_view openBets = "openbets";
inline constexpr std::string_view sports = "sports";
inline constexpr std::string_view combiBonus = "combibonus";
inline constexpr std::string_view tombraSports = "tombrasports";
inline constexpr std::string_view betSlip = "betslip";
inline constexpr std::string_view selections = "selections";
inline constexpr std::string_view myBets = "mybets";
inline constexpr std::string_view event = "event";
inline constexpr std::string_view scan = "scan";
inline constexpr std::string_view pointsOfSales = "pointsofsales";
inline constexpr std::string_view cookies = "cookies";
inline constexpr std::string_view privateLife = "privatelife";
inline constexpr std::string_view partners = "partners";
inline constexpr std::string_view xiti = "xiti";
inline constexpr std::string_view batch = "batch";
inline constexpr std::string_view tagco = "tagco";
inline constexpr std::string_view rating = "rating";
inline constexpr std::string_view help = "help";
inline constexpr std::string_view promos = "promos";
inline constexpr std::string_view kowlet = "kowlet";
inline constexpr std::string_view forum = "forum";
inline constexpr std::string_view favorites = "favorites";
inline constexpr std::string_view webview = "webview";
inline constexpr std::string_view settings = "settings";
}  // namespace DeeplinkHosts

namespace DeepLinkPaths {
inline constexpr std::string_view details = "details";
inline constexpr std::string_view matchs = "matchs";
inline constexpr std::string_view notif = "notif";
inline constexpr std::string_view notifLive = "notiflive";
inline constexpr std::string_view live = "live";
}  // namespace DeepLinkPaths

namespace DeepLinkParams {
inline constexpr std::string_view wKind = "w_kind";
inline constexpr std::string_view wCount = "w_count";
}  // namespace DeepLinkParams

}  // namespace ZNTWidgetCommon::AppConstants
