/*
 * Declares the concrete reader of the app's settings, which callers reach through
 * ConfigurationUseCaseProtocol. It works from three shared repositories, and pointers to them are
 * its only data members, so it holds no settings of its own. Getters fall into groups by value
 * type, and the private helpers below mirror those groups: whole number, boolean, text, URL and
 * the info record. The limits at the end of the public part are grouped by their source instead of
 * their type. Apart from fetchAndActivate, the overrides are const.
 */
#pragma once

#include "app/Data/Source/Sqlite/InfoRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigRepositoryProtocol.h"
#include "widgetshared/WidgetConfigRepositoryProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Reads remote-configuration values for the features. A URL value is taken only when it is
// https, or http to a loopback host (or has the scheme of its default, for tel: links);
// anything else falls back to the built-in default with a warning.
class ConfigurationUseCase final : public ConfigurationUseCaseProtocol {
public:
    // Takes shared ownership of the three repositories, so each stays alive as long as this object
    // holds it, even after the caller has let go of its own pointer.
    ConfigurationUseCase(std::shared_ptr<FirebaseRemoteConfigRepositoryProtocol> firebaseRemoteConfigRepository,
                         std::shared_ptr<InfoRepositoryProtocol> infoRepository,
                         std::shared_ptr<ZNTWidgetCommon::WidgetConfigRepositoryProtocol> widgetConfigRepository);

    // The completion is taken by value, so a temporary lambda may be passed. What the lambda
    // captures by reference or raw pointer must still exist when it runs, which may be after this
    // call has returned.
    void fetchAndActivate(std::function<void(FetchResult)> completion) override;
    std::vector<RemoteConfigDomainModel> allRemoteConfigs() const override;

    // The configured text's URL when usable, else the default's; stops the app when the
    // default is not a URL.
    static platform::Url url(const std::optional<std::string>& configured, const std::string& defaultUrl);

    // Integers
    std::int64_t splashRefreshSessionMinutes() const override;
    // Neither the name nor the type gives a unit here or for configExpiration, while the
    // neighbours ending in Minutes or Days state theirs.
    std::int64_t configMinFetchInterval() const override;
    std::int64_t configExpiration() const override;
    std::int64_t dematBetSaveDays() const override;
    std::int64_t dematMaxLimitBetsSingle() const override;
    std::int64_t dematMaxLimitBetsCombined() const override;
    std::int64_t dematMaxLimitBetsMultiple() const override;
    std::int64_t dematMaxLimitCombiBonus() const override;
    std::int64_t sqliteOfferRefreshMinutes() const override;
    std::int64_t sqliteResRefreshMinutes() const override;
    std::int64_t ratingMinutesAfterFirstUse() const override;
    std::int64_t ratingSessionsMinOnVersion() const override;
    std::int64_t ratingMinutesBeforeNewProposal() const override;
    std::int64_t ratingMinutesSinceWinningBet() const override;
    // Booleans
    bool isGeorestrictionEnabled() const override;
    bool isAdvertsEnabled() const override;
    bool isDebugMenuEnabled() const override;
    bool isRcdEnabled() const override;
    bool isForumMenuBurgerEnabled() const override;
    bool isForumMatchTabEnabled() const override;
    bool isLiveNotificationsMenuBurgerEnabled() const override;
    bool isPrivacyTrackingAuthPopupEnabled() const override;
    bool repartitionIsOddsBettingEnabled() const override;
    bool isTombraEstimatedSharesEnabled() const override;
    bool isTombraEstimatedSharesSecured() const override;
    bool isDematServiceCartSecured() const override;
    bool isBetShareServiceCartRequired() const override;
    bool isRatingEnabled() const override;
    bool isStatsEnabled() const override;
    bool isPromosEnabled() const override;
    bool isPromosPageMatchEnabled() const override;
    bool isPromosPageCompetitionEnabled() const override;
    bool isLivescoreTombraEnabled() const override;
    bool isKowletEnabled() const override;
    // Texts
    std::string minOsVersion() const override;
    std::string dematMessageResponsibleGambling() const override;
    std::string contactPhoneLabel() const override;
    std::string legalDirector() const override;
    std::string menuEmail() const override;
    std::string ratingMinOsVersion() const override;
    // This address and the next are handed out as plain text, unlike the platform::Url getters
    // below, so a caller that needs a URL object has to build it and deal with text that is not
    // one.
    std::string tombraQuickPickUrlString() const override;
    std::string tombraEstimatedSharesUrlString() const override;
    // URLs
    platform::Url splashMaintenanceUrl() const override;
    platform::Url splashGeoRestrictionUrl() const override;
    platform::Url sqliteOfferUrl() const override;
    platform::Url sqliteResUrl() const override;
    platform::Url splashDateUrl() const override;
    platform::Url advertsUrl() const override;
    platform::Url promosPageUrl() const override;
    platform::Url dematServiceCartUrl() const override;
    platform::Url rcdUrl() const override;
    platform::Url mapRetailersUrl() const override;
    platform::Url statsWidgetUrl() const override;
    platform::Url forumMatchTabUrl() const override;
    platform::Url forumMenuBurgerUrl() const override;
    platform::Url forumProfileUrl() const override;
    platform::Url tombraHelpUrl() const override;
    platform::Url legalGameAddictionUrl() const override;
    platform::Url legalOddsBettingRulesUrl() const override;
    platform::Url legalTombraSportsRulesUrl() const override;
    platform::Url privacyPolicyUrl() const override;
    platform::Url privacyPartnersUrl() const override;
    platform::Url menuPlayResponsibleUrl() const override;
    platform::Url menuNewsletterUrl() const override;
    platform::Url menuFacebookUrl() const override;
    platform::Url menuTwitterUrl() const override;
    platform::Url contactPhoneUrl() const override;
    platform::Url contactFaqUrl() const override;
    platform::Url promosUrl() const override;
    platform::Url promosLastNewUrl() const override;
    platform::Url livescoreDatabaseUrl() const override;
    // Lists and sets with rules of their own
    std::set<std::int64_t> topFootCompIds() const override;
    // A vector, unlike the set of ids above: order and repeated entries can survive, and a
    // membership test is a linear search.
    std::vector<std::string> webviewAllowlist() const override;
    std::vector<platform::Url> splashPartnerLogos() const override;
    std::vector<CheckVersionDomainModel> splashCheckVersion() const override;
    // Limits published in the offer database's info table
    double boostMinimumPrice() const override;
    double boostAdditionalWinningLimit() const override;
    // A boolean kept among the numeric limits because this group is formed by source; it does not
    // belong to the flags further up.
    bool isBoostEnabled() const override;
    double betcomponentMinGlobalPrice() const override;
    double betcomponentMaxGlobalPrice() const override;
    double betcomponentMaxPotentialWin() const override;

private:
    // The key is a view and owns nothing, so the text behind it must live through the call, as a
    // literal does. The property is a separate null-terminated name, independent of the key.
    std::int64_t integer(std::string_view key, const char* property) const;
    // Leaving out the last argument gives true. This helper and urlValue have the switch, while
    // integer and text do not.
    bool boolean(std::string_view key, const char* property, bool logged = true) const;
    std::string text(std::string_view key, const char* property) const;
    platform::Url urlValue(std::string_view key, const char* property, bool logged = true) const;
    // The record can be absent. The public limits return plain double and bool, so that case has
    // to be settled inside this class and cannot be passed on to callers.
    std::optional<InfoDataModel> info() const;

    // Constness does not pass through a shared_ptr: the const getters cannot replace these
    // pointers, yet they may call non-const methods on the repositories. The class has no lock of
    // its own.
    std::shared_ptr<FirebaseRemoteConfigRepositoryProtocol> m_firebaseRemoteConfigRepository;
    std::shared_ptr<InfoRepositoryProtocol> m_infoRepository;
    std::shared_ptr<ZNTWidgetCommon::WidgetConfigRepositoryProtocol> m_widgetConfigRepository;
};

}  // namespace quorva
