/*
 * Turns remote configuration into typed settings, each with a fallback for values that are missing
 * or unusable. Most getters only name a key and a log label and leave the work to integer(),
 * boolean(), text() or urlValue(); lists and version rules are converted in their own methods, and
 * the boost and betcomponent values come from the info record instead. Nothing is cached: a getter
 * reads its repository again on each call, so a later fetch can change its answer.
 * fetchAndActivate() starts that fetch and also passes one address on to the widgets.
 */
#include "app/Utils/Configuration/ConfigurationUseCase.h"

#include "app/Utils/Extensions/IdentifierReading.h"
#include "app/Utils/Logging/DLog.h"
#include "platform/net/TrustedUrlRule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// Values written as the platform writes them in the log line.
std::string describe(bool value) { return value ? "true" : "false"; }
std::string describe(std::int64_t value) { return std::to_string(value); }
// Writes the shortest text that reads back to the same double. 25000.0 gives "25000" and gets ".0"
// added, while 100000.0 gives "1e+05" and stays so. The "n" in the search keeps "inf" and "nan"
// without a suffix. to_chars writes no terminating zero, hence the string built from two pointers.
std::string describe(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    std::string written(text, result.ptr);
    if (written.find_first_of(".eEn") == std::string::npos) written += ".0";
    return written;
}
// Pass a std::string, not a const char*: a plain pointer would pick the bool overload and be
// written as "true".
std::string describe(const std::string& value) { return value; }
std::string describe(const platform::Url& value) { return value.absoluteString(); }
std::string describe(const CheckVersionDomainModel& rule) {
    return "CheckVersionDomainModel(action: " + std::string(rawValue(rule.action)) + ", minOs: \"" + rule.minOs +
           "\", appVersion: " + (rule.appVersion ? "\"" + *rule.appVersion + "\"" : std::string("nil")) +
           ", title: \"" + rule.title + "\", message: \"" + rule.message + "\", buttonLabel: \"" + rule.buttonLabel +
           "\", url: \"" + rule.url + "\")";
}
// The overloads for the elements must stand above this template. A std::int64_t has no namespace
// of its own to search, so a describe() declared further down would not be found for it.
template <class Container>
std::string describeList(const Container& values) {
    std::string text = "[";
    for (const auto& value : values) {
        if (text.size() > 1) text += ", ";
        text += describe(value);
    }
    return text + "]";
}
// These wrappers have to precede log() for the same reason: a std::set of integers brings in only
// namespace std when the template is instantiated.
std::string describe(const std::vector<platform::Url>& values) { return describeList(values); }
std::string describe(const std::set<std::int64_t>& values) { return describeList(values); }
std::string describe(const std::vector<CheckVersionDomainModel>& values) { return describeList(values); }

// Writes the value and gives it back, so that a getter can log and return in one expression. The
// call site recorded is this line for every setting, which leaves the property name as the only
// sign of which getter was read.
template <class T>
T log(T value, const char* property) {
    ::quorva::DLog::info("Config " + std::string(property) + ": " + describe(value),
                         LogCallSite{__FILE__, "log(value:function:)", static_cast<std::uint32_t>(__LINE__)});
    return value;
}

bool isNetworkScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

// The rule a configured network address must pass: https, or http to this machine.
bool isTrustedNetworkUrl(const std::string& text) {
    // The scheme is tested before the shared rule is asked, so this function accepts http and
    // https alone, whatever else that rule may admit. A text that doesn't parse, or has no scheme,
    // fails.
    const auto parsed = platform::Url::fromString(text);
    return parsed && isNetworkScheme(parsed->scheme().value_or("")) && platform::TrustedUrlRule::admits(*parsed);
}

// The whole part of a configured number. A value beyond the integer range saturates and NaN
// reads 0, where a plain conversion would be undefined.
std::int64_t wholePart(double value) {
    // NaN has to be caught first: it compares false with both limits and would reach the cast.
    if (std::isnan(value)) return 0;
    // The upper limit is 2^63, one more than the largest std::int64_t, which a double can't hold
    // exactly; hence >= here. The lower limit, -2^63, is itself a valid integer, hence the strict
    // < below. Between them the cast drops the fraction: 12.9 gives 12 and -12.9 gives -12.
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Stands in when the repository has no text for the key. It goes through the same splitting as a
// configured list, so it keeps the same form: numbers parted by commas, without spaces.
constexpr const char* kTopFootCompIds =
    "241,243,255,256,257,258,259,260,261,262,263,282,283,284,285,286,287,288,289,290,291,292,293,315,317,322,325,1102";

}  // namespace

// The first repository is used without a null check and must be set. The other two may be null:
// without the info repository the boost and betcomponent getters return their built-in values, and
// without the widget one fetchAndActivate() passes no address on.
ConfigurationUseCase::ConfigurationUseCase(
    std::shared_ptr<FirebaseRemoteConfigRepositoryProtocol> firebaseRemoteConfigRepository,
    std::shared_ptr<InfoRepositoryProtocol> infoRepository,
    std::shared_ptr<ZNTWidgetCommon::WidgetConfigRepositoryProtocol> widgetConfigRepository)
    : m_firebaseRemoteConfigRepository(std::move(firebaseRemoteConfigRepository)),
      m_infoRepository(std::move(infoRepository)),
      m_widgetConfigRepository(std::move(widgetConfigRepository)) {}

void ConfigurationUseCase::fetchAndActivate(std::function<void(FetchResult)> completion) {
    // The callback captures these copies and not this, so it can still run after the use case is
    // gone, and it keeps both repositories alive until then.
    auto repository = m_firebaseRemoteConfigRepository;
    auto widgetConfigRepository = m_widgetConfigRepository;
    repository->fetchAndActivate([repository, widgetConfigRepository, completion = std::move(completion)](
                                     FirebaseRemoteConfigDataSourceProtocol::FetchResult result) {
        // Runs whatever the fetch result is, with the address the repository gives at that moment.
        // Without an address, or without a widget repository, nothing is passed on.
        if (auto topEventsUrl = repository->widgetsTopEventsUrl(); topEventsUrl && widgetConfigRepository) {
            // The widgets fetch this address themselves: it passes the rule of every configured URL.
            if (isTrustedNetworkUrl(*topEventsUrl)) {
                widgetConfigRepository->setTopEventsUrlString(*topEventsUrl);
            } else {
                // The setter isn't called for a refused address, so the widget repository keeps
                // what it had.
                DLOG_WARNING("Ignoring configured URL " + *topEventsUrl +
                             " for the widgets: only https, or http to this machine, is accepted");
            }
        }
        // Called last, so the widgets' address has already been handed over when the caller hears
        // of the result. An empty completion is allowed.
        if (completion) completion(std::move(result));
    });
}

std::vector<RemoteConfigDomainModel> ConfigurationUseCase::allRemoteConfigs() const {
    std::vector<RemoteConfigDomainModel> models;
    for (const auto& model : m_firebaseRemoteConfigRepository->allRemoteConfigs()) {
        // A config without a value is still listed, with the text "Null" in its place.
        models.push_back(RemoteConfigDomainModel{model.key, model.value.value_or("Null")});
    }
    return models;
}

// Picks the configured address when it is usable and the default otherwise. The default is the
// last resort: if it is needed and doesn't parse or has no scheme, the process is aborted. A bad
// default can therefore stay unnoticed for as long as the configured value is usable.
platform::Url ConfigurationUseCase::url(const std::optional<std::string>& configured, const std::string& defaultUrl) {
    const auto fallback = [&defaultUrl]() {
        auto parsed = platform::Url::fromString(defaultUrl);
        if (!parsed || !parsed->scheme()) {
            std::fprintf(stderr, "default URL should be valid but is not: %s\n", defaultUrl.c_str());
            std::abort();
        }
        return *parsed;
    };
    // A missing or empty text, like one that doesn't parse below, takes the default without a
    // warning. Only an address that parses and is then refused gets logged.
    if (!configured || configured->empty()) return fallback();
    const auto parsed = platform::Url::fromString(*configured);
    if (!parsed) return fallback();
    // A usable configured URL stands on its own; the default is read only when it is not.
    const std::string scheme = parsed->scheme().value_or("");
    // Stays false for an address without a scheme, such as "path/page", since neither branch below
    // takes it.
    bool usable = false;
    if (isNetworkScheme(scheme)) {
        // Parses the text once more, but keeps the rule in one place with the address sent to the
        // widgets.
        usable = isTrustedNetworkUrl(*configured);
    } else if (!scheme.empty()) {
        // Other schemes (telephone, mail) only where the built-in default has the same one.
        const auto defaultParsed = platform::Url::fromString(defaultUrl);
        // The two schemes must be equal: with a "tel" default, a configured "tel" address is used
        // and a "mailto" one is refused. With an https default both are refused.
        usable = defaultParsed && defaultParsed->scheme() == scheme;
    }
    if (usable) return *parsed;
    DLOG_WARNING("Ignoring configured URL " + *configured + ": only https, or http to this machine, is accepted; using " +
                 defaultUrl);
    return fallback();
}

// Numbers arrive as doubles and lose their fraction here: a configured 29.9 is logged and returned
// as 29.
std::int64_t ConfigurationUseCase::integer(std::string_view key, const char* property) const {
    return log(wholePart(m_firebaseRemoteConfigRepository->number(key)), property);
}

// The logged flag affects the log line alone; the value returned is the same either way.
bool ConfigurationUseCase::boolean(std::string_view key, const char* property, bool logged) const {
    const bool value = m_firebaseRemoteConfigRepository->boolean(key);
    return logged ? log(value, property) : value;
}

// Three sources in order: the repository, then its in-app defaults, then the fallback given by the
// caller. The log line shows the value chosen but not where it came from.
std::string ConfigurationUseCase::text(std::string_view key, const char* property, const char* fallback) const {
    auto value = m_firebaseRemoteConfigRepository->text(key);
    if (!value) value = m_firebaseRemoteConfigRepository->defaults().text(key);
    return log(value.value_or(fallback), property);
}

// The default is looked up under the same key, so each address needs an in-app default with a
// scheme: without one, a missing or refused configured value ends in the abort of url().
platform::Url ConfigurationUseCase::urlValue(std::string_view key, const char* property, bool logged) const {
    const auto defaultUrl = m_firebaseRemoteConfigRepository->defaults().text(key).value_or("");
    platform::Url value = url(m_firebaseRemoteConfigRepository->text(key), defaultUrl);
    return logged ? log(value, property) : value;
}

// A missing repository and a repository without data look the same to the callers: both give none.
std::optional<InfoDataModel> ConfigurationUseCase::info() const {
    return m_infoRepository ? m_infoRepository->infoData() : std::nullopt;
}

// Splits the text at its commas into a set, so duplicates merge and the result is in ascending
// order. An entry that can't be read as an identifier is dropped and the others are kept.
std::set<std::int64_t> ConfigurationUseCase::topFootCompIds() const {
    const std::string text = m_firebaseRemoteConfigRepository->text("topFootCompIds").value_or(kTopFootCompIds);
    std::set<std::int64_t> identifiers;
    std::size_t start = 0;
    // The <= matters for a trailing comma: "241,243," leaves start equal to the size, where substr
    // still gives an empty piece, which is skipped before the loop breaks.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) {
            if (auto value = IdentifierReading::read(piece, "topFootCompIds entry")) identifiers.insert(*value);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return log(identifiers, "topFootCompIds");
}

std::vector<std::string> ConfigurationUseCase::webviewAllowlist() const {
    const auto json = m_firebaseRemoteConfigRepository->json("webviewAllowlist");
    // Accepted as a whole or not at all: one element that is no string sends the reader to the
    // default list. An empty array passes, since all_of is true for an empty range, and gives an
    // empty list, not the default.
    if (json && json->is_array() &&
        std::all_of(json->begin(), json->end(), [](const platform::JsonValue& v) { return v.is_string(); })) {
        return json->get<std::vector<std::string>>();
    }
    return m_firebaseRemoteConfigRepository->defaults().stringList("webviewAllowlist");
}

std::vector<platform::Url> ConfigurationUseCase::splashPartnerLogos() const {
    std::vector<std::string> texts;
    // The same rule as for webviewAllowlist(): a single element of another type replaces the
    // entire remote list with the default one.
    const auto json = m_firebaseRemoteConfigRepository->json("splash_partnerLogos");
    if (json && json->is_array() &&
        std::all_of(json->begin(), json->end(), [](const platform::JsonValue& v) { return v.is_string(); })) {
        texts = json->get<std::vector<std::string>>();
    } else {
        texts = m_firebaseRemoteConfigRepository->defaults().stringList("splash_partnerLogos");
    }
    std::vector<platform::Url> urls;
    for (const auto& text : texts) {
        // From here on, entries fail one by one: a text that doesn't parse is left out, with no
        // default in its place, and the order of the rest is kept. The result can be shorter than
        // the list, or empty.
        if (auto parsed = platform::Url::fromString(text)) urls.push_back(*parsed);
    }
    return log(urls, "splashPartnerLogos");
}

std::vector<CheckVersionDomainModel> ConfigurationUseCase::splashCheckVersion() const {
    std::vector<CheckVersionDomainModel> rules;
    // No configured rules gives an empty list, not an error.
    for (const auto& model : m_firebaseRemoteConfigRepository->splashCheckVersion().value_or(
             std::vector<CheckVersionDataModel>{})) {
        // Only the exact text "block" blocks; every other action becomes force. The fields are
        // filled by position and most of them are strings, so reordering the members of
        // CheckVersionDomainModel would still compile while mixing up the texts.
        rules.push_back(CheckVersionDomainModel{
            model.action == "block" ? CheckVersionAction::block : CheckVersionAction::force, model.minOs,
            model.appVersion, model.title, model.message, model.buttonLabel, model.url});
    }
    return log(rules, "splashCheckVersion");
}

// In these getters the first name is the remote key and the second the label in the log. The two
// often differ, as here, and only the first one selects the value.
std::int64_t ConfigurationUseCase::splashRefreshSessionMinutes() const { return integer("splash_refreshSessionMinutes", "splashRefreshSessionMinutes"); }
std::int64_t ConfigurationUseCase::configMinFetchInterval() const { return integer("configMinFetchInterval", "configMinFetchInterval"); }
std::int64_t ConfigurationUseCase::configExpiration() const { return integer("configExpiration", "configExpiration"); }
std::int64_t ConfigurationUseCase::dematBetSaveDays() const { return integer("demat_betSaveDays", "dematBetSaveDays"); }
std::int64_t ConfigurationUseCase::dematMaxLimitBetsSingle() const { return integer("demat_maxLimitBetsSingle", "dematMaxLimitBetsSingle"); }
std::int64_t ConfigurationUseCase::dematMaxLimitBetsCombined() const { return integer("demat_maxLimitBetsCombined", "dematMaxLimitBetsCombined"); }
std::int64_t ConfigurationUseCase::dematMaxLimitBetsMultiple() const { return integer("demat_maxLimitBetsMultiple", "dematMaxLimitBetsMultiple"); }
std::int64_t ConfigurationUseCase::dematMaxLimitCombiBonus() const { return integer("demat_maxLimitCombiBonus", "dematMaxLimitCombiBonus"); }
std::int64_t ConfigurationUseCase::sqliteOfferRefreshMinutes() const { return integer("sqlite_offerRefreshMinutes", "sqliteOfferRefreshMinutes"); }
std::int64_t ConfigurationUseCase::sqliteResRefreshMinutes() const { return integer("sqlite_resRefreshMinutes", "sqliteResRefreshMinutes"); }
std::int64_t ConfigurationUseCase::ratingMinutesAfterFirstUse() const { return integer("rating_minutesAfterFirstUse", "ratingMinutesAfterFirstUse"); }
std::int64_t ConfigurationUseCase::ratingSessionsMinOnVersion() const { return integer("rating_sessionsMinOnVersion", "ratingSessionsMinOnVersion"); }
std::int64_t ConfigurationUseCase::ratingMinutesBeforeNewProposal() const { return integer("rating_minutesBeforeNewProposal", "ratingMinutesBeforeNewProposal"); }
std::int64_t ConfigurationUseCase::ratingMinutesSinceWinningBet() const { return integer("rating_minutesSinceWinningBet", "ratingMinutesSinceWinningBet"); }

bool ConfigurationUseCase::isGeorestrictionEnabled() const { return boolean("isGeorestrictionEnabled", "isGeorestrictionEnabled"); }
bool ConfigurationUseCase::isAdvertsEnabled() const { return boolean("adverts_isEnabled", "isAdvertsEnabled"); }
bool ConfigurationUseCase::isDebugMenuEnabled() const { return boolean("menu_isDebugEnabled", "isDebugMenuEnabled"); }
bool ConfigurationUseCase::isRcdEnabled() const { return boolean("rcd_isEnabled", "isRcdEnabled"); }
bool ConfigurationUseCase::isForumMenuBurgerEnabled() const { return boolean("forum_isMenuBurgerEnabled", "isForumMenuBurgerEnabled"); }
bool ConfigurationUseCase::isForumMatchTabEnabled() const { return boolean("forum_isMatchTabEnabled", "isForumMatchTabEnabled"); }
bool ConfigurationUseCase::isLiveNotificationsMenuBurgerEnabled() const { return boolean("livescore_isOddsBettingEnabled", "isLiveNotificationsMenuBurgerEnabled"); }
bool ConfigurationUseCase::isPrivacyTrackingAuthPopupEnabled() const { return boolean("privacy_isTrackingAuthorizationPopupEnabled", "isPrivacyTrackingAuthPopupEnabled"); }
bool ConfigurationUseCase::repartitionIsOddsBettingEnabled() const { return boolean("repartition_isOddsBettingEnabled", "repartitionIsOddsBettingEnabled"); }
bool ConfigurationUseCase::isTombraEstimatedSharesEnabled() const { return boolean("tombra_isEstimatedSharesEnabled", "isTombraEstimatedSharesEnabled"); }
bool ConfigurationUseCase::isTombraEstimatedSharesSecured() const { return boolean("tombra_isEstimatedSharesSecured", "isTombraEstimatedSharesSecured"); }
bool ConfigurationUseCase::isDematServiceCartSecured() const { return boolean("demat_isServiceCartSecured", "isDematServiceCartSecured"); }
bool ConfigurationUseCase::isBetShareServiceCartRequired() const { return boolean("betshare_isServiceCartRequired", "isBetShareServiceCartRequired"); }
bool ConfigurationUseCase::isRatingEnabled() const { return boolean("rating_isEnabled", "isRatingEnabled"); }
bool ConfigurationUseCase::isStatsEnabled() const { return boolean("stats_isEnabled", "isStatsEnabled"); }
// The getters that pass false return their value without writing a log line.
bool ConfigurationUseCase::isPromosEnabled() const { return boolean("promos_isEnabled", "isPromosEnabled", false); }
bool ConfigurationUseCase::isPromosPageMatchEnabled() const { return boolean("promos_isPageMatchEnabled", "isPromosPageMatchEnabled", false); }
bool ConfigurationUseCase::isPromosPageCompetitionEnabled() const { return boolean("promos_isPageCompetitionEnabled", "isPromosPageCompetitionEnabled", false); }
bool ConfigurationUseCase::isLivescoreTombraEnabled() const { return boolean("livescore_isTombraEnabled", "isLivescoreTombraEnabled", false); }
bool ConfigurationUseCase::isKowletEnabled() const { return boolean("kowlet_isEnabled", "isKowletEnabled", false); }

std::string ConfigurationUseCase::minOsVersion() const { return text("minOsVersion", "minOsVersion"); }
std::string ConfigurationUseCase::dematMessageResponsibleGambling() const { return text("demat_messageResponsibleGambling", "dematMessageResponsibleGambling"); }
std::string ConfigurationUseCase::contactPhoneLabel() const { return text("contact_phoneLabel", "contactPhoneLabel"); }
std::string ConfigurationUseCase::legalDirector() const { return text("legal_director", "legalDirector"); }
std::string ConfigurationUseCase::menuEmail() const { return text("menu_email", "menuEmail"); }
// Never empty, even without the in-app defaults: an empty minimum would let any system pass.
std::string ConfigurationUseCase::ratingMinOsVersion() const { return text("rating_minOsVersion", "ratingMinOsVersion", "11.0.0"); }
// This and the next address are read as texts, not through url(): the caller gets the string
// unparsed, and a missing value can't abort the process.
std::string ConfigurationUseCase::tombraQuickPickUrlString() const { return text("tombra_quickpickUrl", "tombraQuickPickUrlString"); }
std::string ConfigurationUseCase::tombraEstimatedSharesUrlString() const { return text("tombra_estimatedSharesUrl", "tombraEstimatedSharesUrlString"); }

platform::Url ConfigurationUseCase::splashMaintenanceUrl() const { return urlValue("splash_maintenanceUrl", "splashMaintenanceUrl"); }
platform::Url ConfigurationUseCase::splashGeoRestrictionUrl() const { return urlValue("splash_georestrictionUrl", "splashGeoRestrictionUrl"); }
platform::Url ConfigurationUseCase::sqliteOfferUrl() const { return urlValue("sqlite_offerUrl", "sqliteOfferUrl"); }
platform::Url ConfigurationUseCase::sqliteResUrl() const { return urlValue("sqlite_resUrl", "sqliteResUrl"); }
platform::Url ConfigurationUseCase::splashDateUrl() const { return urlValue("splash_dateUrl", "splashDateUrl"); }
platform::Url ConfigurationUseCase::advertsUrl() const { return urlValue("adverts_url", "advertsUrl"); }
platform::Url ConfigurationUseCase::promosPageUrl() const { return urlValue("promos_pageUrl", "promosPageUrl"); }
platform::Url ConfigurationUseCase::dematServiceCartUrl() const { return urlValue("demat_serviceCartUrl", "dematServiceCartUrl"); }
platform::Url ConfigurationUseCase::rcdUrl() const { return urlValue("rcd_url", "rcdUrl"); }
platform::Url ConfigurationUseCase::mapRetailersUrl() const { return urlValue("map_retailersUrl", "mapRetailersUrl"); }
platform::Url ConfigurationUseCase::statsWidgetUrl() const { return urlValue("stats_widgetUrl", "statsWidgetUrl"); }
platform::Url ConfigurationUseCase::forumMatchTabUrl() const { return urlValue("forum_matchTabUrl", "forumMatchTabUrl"); }
platform::Url ConfigurationUseCase::forumMenuBurgerUrl() const { return urlValue("forum_menuBurgerUrl", "forumMenuBurgerUrl"); }
platform::Url ConfigurationUseCase::forumProfileUrl() const { return urlValue("forum_profileUrl", "forumProfileUrl"); }
platform::Url ConfigurationUseCase::tombraHelpUrl() const { return urlValue("tombra_helpUrl", "tombraHelpUrl"); }
platform::Url ConfigurationUseCase::legalGameAddictionUrl() const {
    // This has already been through url(), so it may be https, http as far as the shared rule
    // admits it, or another scheme that the default has too. The check below narrows that to
    // https.
    const platform::Url value = urlValue("legal_gameAddictionUrl", "legalGameAddictionUrl");
    // The player-help page opens in the system's browser: https alone, never a plain http
    // address, even of this machine.
    if (value.scheme() == std::optional<std::string>("https")) return value;
    const auto defaultUrl = m_firebaseRemoteConfigRepository->defaults().text("legal_gameAddictionUrl").value_or("");
    DLOG_WARNING("Ignoring legal_gameAddictionUrl " + value.absoluteString() + ": only https is opened; using " + defaultUrl);
    // Passing no configured value makes url() go straight to the default.
    return url(std::nullopt, defaultUrl);
}
// The key of this address and the next has no "Url" ending, unlike the getter and its log label.
platform::Url ConfigurationUseCase::legalOddsBettingRulesUrl() const { return urlValue("legal_oddsBettingRules", "legalOddsBettingRulesUrl"); }
platform::Url ConfigurationUseCase::legalTombraSportsRulesUrl() const { return urlValue("legal_tombraSportsRules", "legalTombraSportsRulesUrl"); }
platform::Url ConfigurationUseCase::privacyPolicyUrl() const { return urlValue("privacy_policyUrl", "privacyPolicyUrl"); }
platform::Url ConfigurationUseCase::privacyPartnersUrl() const { return urlValue("privacy_partnersUrl", "privacyPartnersUrl"); }
platform::Url ConfigurationUseCase::menuPlayResponsibleUrl() const { return urlValue("menu_playResponsibleUrl", "menuPlayResponsibleUrl"); }
platform::Url ConfigurationUseCase::menuNewsletterUrl() const { return urlValue("menu_newsletterUrl", "menuNewsletterUrl"); }
platform::Url ConfigurationUseCase::menuFacebookUrl() const { return urlValue("menu_facebookUrl", "menuFacebookUrl"); }
platform::Url ConfigurationUseCase::menuTwitterUrl() const { return urlValue("menu_twitterUrl", "menuTwitterUrl"); }
// What is accepted here follows the default: if that is a "tel" address, a configured "tel"
// address is used as well, and https still passes on its own.
platform::Url ConfigurationUseCase::contactPhoneUrl() const { return urlValue("contact_phoneUrl", "contactPhoneUrl"); }
platform::Url ConfigurationUseCase::contactFaqUrl() const { return urlValue("contact_faqUrl", "contactFaqUrl"); }
platform::Url ConfigurationUseCase::promosUrl() const { return urlValue("promos_url", "promosUrl", false); }
platform::Url ConfigurationUseCase::promosLastNewUrl() const { return urlValue("promos_lastNewUrl", "promosLastNewUrl", false); }
platform::Url ConfigurationUseCase::livescoreDatabaseUrl() const { return urlValue("livescore_databaseUrl", "livescoreDatabaseUrl", false); }

double ConfigurationUseCase::boostMinimumPrice() const {
    // Read once into a local, so the test and the field use the same record. This and the getters
    // below take their literal only when there is no record at all; a value inside a record is
    // returned as it is, even zero.
    const auto record = info();
    return log(record ? record->boostMinimumPrice : 1.1, "boostMinimumPrice");
}
double ConfigurationUseCase::boostAdditionalWinningLimit() const {
    const auto record = info();
    return log(record ? record->boostAdditionalWinningLimit : 25000.0, "boostAdditionalWinningLimit");
}
bool ConfigurationUseCase::isBoostEnabled() const {
    const auto record = info();
    // Without a record the boost counts as enabled.
    return log(record ? record->isBoostEnabled : true, "isBoostEnabled");
}
double ConfigurationUseCase::betcomponentMinGlobalPrice() const {
    const auto record = info();
    return log(record ? record->betcomponentMinGlobalPrice : 1.1, "betcomponentMinGlobalPrice");
}
double ConfigurationUseCase::betcomponentMaxGlobalPrice() const {
    const auto record = info();
    return log(record ? record->betcomponentMaxGlobalPrice : 100000.0, "betcomponentMaxGlobalPrice");
}
double ConfigurationUseCase::betcomponentMaxPotentialWin() const {
    const auto record = info();
    return log(record ? record->betcomponentMaxPotentialWin : 200000.0, "betcomponentMaxPotentialWin");
}

}  // namespace quorva
