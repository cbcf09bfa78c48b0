/*
 * Holds the in-app value of each remote-config key, used until a fetched value replaces it. One
 * table, built by entries for a given deployment, feeds both the stored values and the list of key
 * names, so a new key is added in a single place. Backend endpoints in the table follow the
 * deployment's base URL, while public sites and third-party pages are fixed here. The text and
 * list readers look up the stored values and report a missing key as absent or empty without
 * failing.
 */
#include "app/Utils/Configuration/RemoteConfigDefaults.h"

#include "platform/remoteconfig/RemoteConfig.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace quorva {

namespace {

// This host and the ones below end in "/" because paths are appended by plain concatenation; a
// path in the table therefore starts without one.
constexpr const char* kPublicSite = "https://www.quorva-sport.fr/";
constexpr const char* kRulesHost = "https://media.quorva-sport.fr/";
constexpr const char* kForumHost = "https://forum.quorva-sport.fr/";
constexpr const char* kStatsHost = "https://widgets.quorva-stats.com/";
// Becomes a path segment between the statistics host and "/widgetloader"; having no slash of its
// own, it relies on the host's trailing one and the path's leading one.
constexpr const char* kStatsClientKey = "5e19c4d2b8a07f63e4d1b92c07a5f3e8";
constexpr const char* kLivescoreDatabase = "https://livescore.quorva-sport.fr/";
constexpr const char* kGamblingHelp = "https://www.joueurs-info-service.fr/";
// One comma-separated string and not a JSON array, so text() returns it whole while stringList()
// gives an empty list for its key.
constexpr const char* kTopFootCompIds =
    "241,243,255,256,257,258,259,260,261,262,263,282,283,284,285,286,287,288,289,290,291,292,293,315,317,322,325,1102";

// Builds the whole table anew on each call, so callers may move values out of the result. A vector
// of pairs keeps the order written here, which is the order keys() reports.
std::vector<std::pair<std::string, platform::JsonValue>> entries(const DeploymentConfiguration& deployment) {
    // Captures the deployment by reference, which is fine because the lambda is not used after
    // this function returns.
    const auto backend = [&](const char* path) { return deployment.backendUrl(path); };
    const auto site = [](const char* path) { return std::string(kPublicSite) + path; };
    using platform::JsonValue;
    // The JSON type of each value is part of the default: flags are booleans, limits and delays
    // are numbers, and the empty lists are written as JsonValue::array() so that they are arrays
    // and not null. Keys with "minutes" in their name count minutes: 10080 is 7 days (7 x 1440)
    // and 21600 is 15 days. The first webviewAllowlist entry is taken from the deployment, so
    // pages served by a replaced backend are covered without editing this table. Keys must be
    // unique, as the constructor keeps the last value of a repeated key while keys() would list it
    // twice.
    return {
        {"adverts_isEnabled", true},
        {"adverts_url", backend("service-sport-zentrova-bff/v1/adverts")},
        {"betshare_isServiceCartRequired", true},
        {"contact_phoneLabel", "09 69 32 10 10"},
        {"contact_phoneUrl", "tel://0969321010"},
        {"contact_faqUrl", site("informations/faq")},
        {"demat_maxLimitBetsCombined", 20},
        {"demat_maxLimitBetsMultiple", 6},
        {"demat_maxLimitBetsSingle", 20},
        {"demat_maxLimitCombiBonus", 8},
        {"demat_betSaveDays", 7},
        {"demat_isServiceCartSecured", true},
        {"demat_serviceCartUrl", backend("service-cart/v1/carts")},
        {"demat_messageResponsibleGambling", "Parier, ce n\u2019est pas avant 18 ans."},
        {"forum_isMatchTabEnabled", false},
        {"forum_matchTabUrl", std::string(kForumHost) + "app/625/channel/1085/metaProducts/metaProductId/"},
        {"forum_isMenuBurgerEnabled", true},
        {"forum_menuBurgerUrl", backend("pages/forum/")},
        {"forum_profileUrl", std::string(kForumHost) + "app/625/user/"},
        {"legal_director", "Claire Delaunay"},
        {"legal_oddsBettingRules", std::string(kRulesHost) + "files/reglement-paris-a-cotes-znt-quorvasport.pdf"},
        {"legal_tombraSportsRules", std::string(kRulesHost) + "generated/media/JEUX/reglement_tombrasports.pdf"},
        {"legal_gameAddictionUrl", std::string(kGamblingHelp)},
        {"tombra_quickpickUrl",
         backend("service-poolselection/v1/games/_GAME_ID_/pools/_POOL_ID_/selections/quickpick")},
        {"tombra_isEstimatedSharesSecured", true},
        {"tombra_estimatedSharesUrl", backend("service-poolstat/v1/games/_GAME_ID_/pools/_POOL_ID_/estimated_shares/")},
        {"tombra_helpUrl", site("page/tuto-tombra-sports/titre/tuto-tombra-sports")},
        {"tombra_isEstimatedSharesEnabled", true},
        {"map_retailersUrl", backend("vivuduzov/retailers")},
        {"menu_facebookUrl", "https://www.facebook.com/quorvasport"},
        {"menu_twitterUrl", "https://twitter.com/quorvasport"},
        {"menu_email", "contact@quorva-sport.fr"},
        {"menu_newsletterUrl", backend("newsletter")},
        {"menu_playResponsibleUrl", backend("jeu-responsable")},
        {"menu_isDebugEnabled", false},
        {"isGeorestrictionEnabled", false},
        {"topFootCompIds", kTopFootCompIds},
        {"configMinFetchInterval", 1200},
        {"configExpiration", 86400},
        {"minOsVersion", "12.0.0"},
        {"isFirebasePerformanceEnabled", true},
        {"promos_isEnabled", true},
        {"privacy_policyUrl", backend("pages/charte-vie-privee.html")},
        {"privacy_partnersUrl", backend("pages/partenaires")},
        {"privacy_isTrackingAuthorizationPopupEnabled", true},
        {"promos_isPageMatchEnabled", true},
        {"promos_isPageCompetitionEnabled", true},
        {"promos_pageUrl", backend("service-sport-zentrova-bff/v1/page-promotions")},
        {"promos_url", backend("service-sport-zentrova-bff/v1/promotions")},
        {"promos_lastNewUrl", backend("service-sport-zentrova-bff/v1/promotions/last-new")},
        {"rating_isEnabled", true},
        {"rating_minOsVersion", "11.0.0"},
        {"rating_minutesAfterFirstUse", 10080},
        {"rating_sessionsMinOnVersion", 20},
        {"rating_minutesBeforeNewProposal", 21600},
        {"rating_minutesSinceWinningBet", 10080},
        {"rcd_url", backend("mrcd/voucher/sport")},
        {"rcd_isEnabled", true},
        {"splash_refreshSessionMinutes", 20},
        {"splash_maintenanceUrl", backend("mapi/version/check/app/quorva-sport/os/ios/type/mobile")},
        {"splash_georestrictionUrl", backend("mapi/georestriction")},
        {"splash_dateUrl", backend("mapi/utils/date")},
        {"splash_checkversion", JsonValue::array()},
        {"splash_partnerLogos", JsonValue::array()},
        {"sqlite_offerRefreshMinutes", 5},
        {"sqlite_resRefreshMinutes", 10},
        {"sqlite_offerUrl", backend("service-sport-zentrova-bff/v1/files/sznt_mobile_offre.sqlite.zip")},
        {"sqlite_resUrl", backend("service-sport-zentrova-bff/v1/files/sznt_mobile_res.sqlite.zip")},
        {"stats_widgetUrl", std::string(kStatsHost) + kStatsClientKey + "/widgetloader"},
        {"stats_isEnabled", true},
        {"kowlet_isEnabled", false},
        {"livescore_isTombraEnabled", true},
        {"livescore_isOddsBettingEnabled", true},
        {"livescore_databaseUrl", std::string(kLivescoreDatabase)},
        // The operator's pages live with the backend.
        {"webviewAllowlist", JsonValue::array({deployment.backendHost(), "www.tombra-sports.fr", "www.facebook.com",
                                               "twitter.com"})},
        {"repartition_isOddsBettingEnabled", false},
    };
}

}  // namespace

RemoteConfigDefaults::RemoteConfigDefaults(const DeploymentConfiguration& deployment)
    : m_values() {
    // The temporary vector lives for the whole loop, and binding by non-const reference allows the
    // values to be moved out of it.
    for (auto& [key, value] : entries(deployment)) (*m_values)[key] = std::move(value);
}

const std::vector<std::string>& RemoteConfigDefaults::keys() {
    // The lambda runs once, on the first call; later calls return a reference to the same list,
    // which lives until the program ends.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        // An unconfigured deployment is enough here: it affects only the URLs and hosts among the
        // values, which are dropped, and not the key names.
        for (const auto& entry : entries(DeploymentConfiguration{})) names.push_back(entry.first);
        return names;
    }();
    return keys;
}

// An unknown key gives nullopt, so callers can tell it from a default whose text is empty.
std::optional<std::string> RemoteConfigDefaults::text(std::string_view key) const {
    const auto found = m_values->find(std::string(key));
    if (found == m_values->end()) return std::nullopt;
    // Defaults that are not strings, such as true or 1200, are turned into text by the client
    // class's own conversion, so no second set of formatting rules is kept here.
    return platform::RemoteConfig::textOf(*found);
}

// Meant for array defaults such as webviewAllowlist. An unknown key, a value of another type and
// an empty array all give an empty list, so the result does not tell these cases apart.
std::vector<std::string> RemoteConfigDefaults::stringList(std::string_view key) const {
    std::vector<std::string> list;
    const auto found = m_values->find(std::string(key));
    if (found == m_values->end() || !found->is_array()) return list;
    for (const auto& element : *found) {
        // Elements that are not strings are skipped, not converted: ["a", 1, "b"] yields "a" and
        // "b" in that order.
        if (element.is_string()) list.push_back(element.get<std::string>());
    }
    return list;
}

}  // namespace quorva
