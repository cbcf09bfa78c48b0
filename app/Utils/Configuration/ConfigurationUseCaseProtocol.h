/*
 * Gives features an abstract interface to the settings, so they can depend on it without knowing
 * where a value comes from. It holds no data, and everything but the destructor is pure virtual.
 * fetchAndActivate reports through a callback whose success carries no values, so callers return
 * to the getters for them. Getters are const, return by value and have no error channel, which
 * leaves an implementation to choose what to return when its source has nothing usable.
 */
#pragma once

#include "app/Utils/Configuration/CheckVersionDomainModel.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataError.h"
#include "app/Utils/Configuration/RemoteConfigDomainModel.h"
#include "platform/core/Result.h"
#include "platform/core/Url.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quorva {

// Typed access to the remote-configuration values, each read anew at every access and
// logged as "Config <property>: <value>".
class ConfigurationUseCaseProtocol {
public:
    using FetchResult = platform::Result<platform::Unit, FirebaseRemoteConfigDataError>;

    // Lets an implementation be destroyed through a pointer to this interface; without a virtual
    // destructor, such a delete would be undefined behaviour.
    virtual ~ConfigurationUseCaseProtocol() = default;

    // Returns at once; the completion runs where the client reports, after the widgets'
    // top-events address was handed on.
    virtual void fetchAndActivate(std::function<void(FetchResult)> completion) = 0;
    // Returned by value, so the caller owns the list and a later change of configuration does not
    // alter it.
    virtual std::vector<RemoteConfigDomainModel> allRemoteConfigs() const = 0;

    // Integers
    virtual std::int64_t splashRefreshSessionMinutes() const = 0;
    virtual std::int64_t configMinFetchInterval() const = 0;
    virtual std::int64_t configExpiration() const = 0;
    virtual std::int64_t dematBetSaveDays() const = 0;
    // The four limits are signed, so the type itself does not exclude zero or a negative number.
    virtual std::int64_t dematMaxLimitBetsSingle() const = 0;
    virtual std::int64_t dematMaxLimitBetsCombined() const = 0;
    virtual std::int64_t dematMaxLimitBetsMultiple() const = 0;
    virtual std::int64_t dematMaxLimitCombiBonus() const = 0;
    virtual std::int64_t sqliteOfferRefreshMinutes() const = 0;
    virtual std::int64_t sqliteResRefreshMinutes() const = 0;
    virtual std::int64_t ratingMinutesAfterFirstUse() const = 0;
    virtual std::int64_t ratingSessionsMinOnVersion() const = 0;
    virtual std::int64_t ratingMinutesBeforeNewProposal() const = 0;
    virtual std::int64_t ratingMinutesSinceWinningBet() const = 0;
    // Booleans
    virtual bool isGeorestrictionEnabled() const = 0;
    // A flag and its address are independent reads: advertsUrl returns a URL whatever this flag
    // says, so a caller has to test the flag itself. The same holds for the other flags that have
    // a matching URL getter.
    virtual bool isAdvertsEnabled() const = 0;
    virtual bool isDebugMenuEnabled() const = 0;
    virtual bool isRcdEnabled() const = 0;
    virtual bool isForumMenuBurgerEnabled() const = 0;
    virtual bool isForumMatchTabEnabled() const = 0;
    virtual bool isLiveNotificationsMenuBurgerEnabled() const = 0;
    virtual bool isPrivacyTrackingAuthPopupEnabled() const = 0;
    virtual bool repartitionIsOddsBettingEnabled() const = 0;
    virtual bool isTombraEstimatedSharesEnabled() const = 0;
    virtual bool isTombraEstimatedSharesSecured() const = 0;
    virtual bool isDematServiceCartSecured() const = 0;
    virtual bool isBetShareServiceCartRequired() const = 0;
    virtual bool isRatingEnabled() const = 0;
    virtual bool isStatsEnabled() const = 0;
    virtual bool isPromosEnabled() const = 0;
    virtual bool isPromosPageMatchEnabled() const = 0;
    virtual bool isPromosPageCompetitionEnabled() const = 0;
    virtual bool isLivescoreTombraEnabled() const = 0;
    virtual bool isKowletEnabled() const = 0;
    // Texts
    virtual std::string minOsVersion() const = 0;
    virtual std::string dematMessageResponsibleGambling() const = 0;
    virtual std::string contactPhoneLabel() const = 0;
    virtual std::string legalDirector() const = 0;
    virtual std::string menuEmail() const = 0;
    // Text and not a number, so two versions need comparing part by part: as plain strings, "10.0"
    // sorts before "9.0" because '1' is less than '9'.
    virtual std::string ratingMinOsVersion() const = 0;
    virtual std::string tombraQuickPickUrlString() const = 0;
    virtual std::string tombraEstimatedSharesUrlString() const = 0;
    // URLs
    virtual platform::Url splashMaintenanceUrl() const = 0;
    // The URL getters return a plain Url and not an optional, so a caller has no way to tell from
    // the type that a value was missing.
    virtual platform::Url splashGeoRestrictionUrl() const = 0;
    virtual platform::Url sqliteOfferUrl() const = 0;
    virtual platform::Url sqliteResUrl() const = 0;
    virtual platform::Url splashDateUrl() const = 0;
    virtual platform::Url advertsUrl() const = 0;
    virtual platform::Url promosPageUrl() const = 0;
    virtual platform::Url dematServiceCartUrl() const = 0;
    virtual platform::Url rcdUrl() const = 0;
    virtual platform::Url mapRetailersUrl() const = 0;
    virtual platform::Url statsWidgetUrl() const = 0;
    virtual platform::Url forumMatchTabUrl() const = 0;
    virtual platform::Url forumMenuBurgerUrl() const = 0;
    virtual platform::Url forumProfileUrl() const = 0;
    virtual platform::Url tombraHelpUrl() const = 0;
    virtual platform::Url legalGameAddictionUrl() const = 0;
    virtual platform::Url legalOddsBettingRulesUrl() const = 0;
    virtual platform::Url legalTombraSportsRulesUrl() const = 0;
    virtual platform::Url privacyPolicyUrl() const = 0;
    virtual platform::Url privacyPartnersUrl() const = 0;
    virtual platform::Url menuPlayResponsibleUrl() const = 0;
    virtual platform::Url menuNewsletterUrl() const = 0;
    virtual platform::Url menuFacebookUrl() const = 0;
    virtual platform::Url menuTwitterUrl() const = 0;
    virtual platform::Url contactPhoneUrl() const = 0;
    virtual platform::Url contactFaqUrl() const = 0;
    virtual platform::Url promosUrl() const = 0;
    virtual platform::Url promosLastNewUrl() const = 0;
    virtual platform::Url livescoreDatabaseUrl() const = 0;
    // Lists and sets with rules of their own
    virtual std::set<std::int64_t> topFootCompIds() const = 0;
    // An empty list is a possible result for this and the two getters below, so callers should not
    // read the first element without checking.
    virtual std::vector<std::string> webviewAllowlist() const = 0;
    virtual std::vector<platform::Url> splashPartnerLogos() const = 0;
    virtual std::vector<CheckVersionDomainModel> splashCheckVersion() const = 0;
    // Limits published in the offer database's info table
    virtual double boostMinimumPrice() const = 0;
    virtual double boostAdditionalWinningLimit() const = 0;
    virtual bool isBoostEnabled() const = 0;
    // The minimum and maximum come from two separate calls. The interface does not promise that
    // both describe the same state if the source changes in between.
    virtual double betcomponentMinGlobalPrice() const = 0;
    virtual double betcomponentMaxGlobalPrice() const = 0;
    virtual double betcomponentMaxPotentialWin() const = 0;
};

}  // namespace quorva
