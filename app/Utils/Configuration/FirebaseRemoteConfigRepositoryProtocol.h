/*
 * Abstract access to remote configuration: registering defaults, fetching, and reading keys by
 * type. Implementations supply the virtual readings; the named getters below them are plain
 * members that each pass a fixed key to text(), so an implementation or test double that overrides
 * text() serves them all. Defaults should be registered before the first reading, because a key
 * that has not been fetched is answered from them.
 */
#pragma once

#include "app/Utils/Configuration/CheckVersionDataModel.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSourceProtocol.h"
#include "app/Utils/Configuration/RemoteConfigDataModel.h"
#include "app/Utils/Configuration/RemoteConfigDefaults.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

class FirebaseRemoteConfigRepositoryProtocol {
public:
    virtual ~FirebaseRemoteConfigRepositoryProtocol() = default;

    // Registers the in-app default of every key with the client.
    virtual void setDefaults() = 0;
    // Takes the same completion type as the data source, so a failure arrives as that layer's
    // error and needs no translation.
    virtual void fetchAndActivate(FirebaseRemoteConfigDataSourceProtocol::FetchCompletion completion) = 0;
    // The keys the remote source holds, ascending, with their texts.
    virtual std::vector<RemoteConfigDataModel> allRemoteConfigs() const = 0;
    // Absent when "splash_checkversion" does not decode (logged).
    virtual std::optional<std::vector<CheckVersionDataModel>> splashCheckVersion() const = 0;

    // The client's readings of one key: fetched value when active, else the in-app default.
    virtual std::optional<std::string> text(std::string_view key) const = 0;
    // Returns a plain bool and so cannot signal a missing key, unlike text and json; the same
    // holds for number.
    virtual bool boolean(std::string_view key) const = 0;
    virtual double number(std::string_view key) const = 0;
    // Absent when the key's value is not JSON.
    virtual std::optional<platform::JsonValue> json(std::string_view key) const = 0;

    // The in-app defaults as registered.
    virtual const RemoteConfigDefaults& defaults() const = 0;

    // Text readers of single keys; no log, no fallback.
    std::optional<std::string> dematMessageResponsibleGambling() const { return text("demat_messageResponsibleGambling"); }
    // The key strings in these getters must match the entries in RemoteConfigDefaults letter for
    // letter; a misspelt key still compiles but finds no in-app default.
    std::optional<std::string> privacyPolicyUrl() const { return text("privacy_policyUrl"); }
    std::optional<std::string> privacyPartnersUrl() const { return text("privacy_partnersUrl"); }
    std::optional<std::string> forumMenuBurgerUrl() const { return text("forum_menuBurgerUrl"); }
    std::optional<std::string> menuPlayResponsibleUrl() const { return text("menu_playResponsibleUrl"); }
    // The in-app default is a template holding _GAME_ID_ and _POOL_ID_, which have to be replaced
    // before the URL is requested.
    std::optional<std::string> tombraQuickpickUrl() const { return text("tombra_quickpickUrl"); }
    std::optional<std::string> legalGameAddictionUrl() const { return text("legal_gameAddictionUrl"); }
    std::optional<std::string> contactPhoneLabel() const { return text("contact_phoneLabel"); }
    // The in-app default uses the tel scheme, so it opens a call and not a web page;
    // contactPhoneLabel holds the readable form of the number.
    std::optional<std::string> contactPhoneUrl() const { return text("contact_phoneUrl"); }
    std::optional<std::string> dematServiceCartUrl() const { return text("demat_serviceCartUrl"); }
    // The in-app default ends in "metaProductId/" with no id after it.
    std::optional<std::string> forumMatchTabUrl() const { return text("forum_matchTabUrl"); }
    std::optional<std::string> forumProfileUrl() const { return text("forum_profileUrl"); }
    // This key and the next lack the "Url" suffix that the method names carry, though their in-app
    // defaults are full URLs of PDF documents.
    std::optional<std::string> legalOddsBettingRulesUrl() const { return text("legal_oddsBettingRules"); }
    std::optional<std::string> legalTombraSportsRulesUrl() const { return text("legal_tombraSportsRules"); }
    // Carries the same two placeholders as tombraQuickpickUrl.
    std::optional<std::string> tombraEstimatedSharesUrl() const { return text("tombra_estimatedSharesUrl"); }
    std::optional<std::string> mapRetailersUrl() const { return text("map_retailersUrl"); }
    std::optional<std::string> menuFacebookUrl() const { return text("menu_facebookUrl"); }
    std::optional<std::string> menuNewsletterUrl() const { return text("menu_newsletterUrl"); }
    // A dotted version such as "11.0.0", kept as text because it is not a number; compared as
    // plain strings, "9.0.0" would sort after "11.0.0".
    std::optional<std::string> ratingMinOsVersion() const { return text("rating_minOsVersion"); }
    std::optional<std::string> splashMaintenanceUrl() const { return text("splash_maintenanceUrl"); }
    std::optional<std::string> splashGeorestrictionUrl() const { return text("splash_georestrictionUrl"); }
    std::optional<std::string> promosLastNewUrl() const { return text("promos_lastNewUrl"); }
    std::optional<std::string> livescoreDatabaseUrl() const { return text("livescore_databaseUrl"); }
    std::optional<std::string> widgetsTopEventsUrl() const { return text("widgets_topEventsUrl"); }
};

}  // namespace quorva
