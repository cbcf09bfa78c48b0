/*
 * Answers configuration queries from memory, so cart code can run against
 * ConfigurationUseCaseProtocol without fetching anything. Ten getters return public fields that
 * start with usable defaults and can be changed at any time; the remaining getters return a
 * value-initialised result. Fields are read on each call, so a change shows up at the next query,
 * but a consumer that kept an earlier answer will not notice it. No getter depends on a fetch
 * having happened first.
 */
#pragma once

#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <cstdint>

namespace quorva::test {

// The values the cart reads, settable; every other value is its type's empty value.
class FakeCartConfiguration final : public ConfigurationUseCaseProtocol {
public:
    // The callback is dropped without being run, so code that continues only from its FetchResult
    // stays waiting. The getters below work regardless.
    void fetchAndActivate(std::function<void(FetchResult)>) override {}
    std::vector<RemoteConfigDomainModel> allRemoteConfigs() const override { return {}; }
    // Empty braces value-initialise the return type, which gives 0 for the integer getters. The
    // caller receives an ordinary number and cannot tell it from a configured zero.
    std::int64_t splashRefreshSessionMinutes() const override { return {}; }
    std::int64_t configMinFetchInterval() const override { return {}; }
    std::int64_t configExpiration() const override { return {}; }
    std::int64_t dematBetSaveDays() const override { return {}; }
    // Read from the field at call time: after maxSingle = 3 on this object, the next call returns
    // 3. Nothing checks the number, so zero and negative limits pass through unchanged too.
    std::int64_t dematMaxLimitBetsSingle() const override { return maxSingle; }
    std::int64_t dematMaxLimitBetsCombined() const override { return maxCombined; }
    std::int64_t dematMaxLimitBetsMultiple() const override { return maxMultiple; }
    std::int64_t dematMaxLimitCombiBonus() const override { return maxCombiBonus; }
    std::int64_t sqliteOfferRefreshMinutes() const override { return {}; }
    std::int64_t sqliteResRefreshMinutes() const override { return {}; }
    std::int64_t ratingMinutesAfterFirstUse() const override { return {}; }
    std::int64_t ratingSessionsMinOnVersion() const override { return {}; }
    std::int64_t ratingMinutesBeforeNewProposal() const override { return {}; }
    std::int64_t ratingMinutesSinceWinningBet() const override { return {}; }
    // For bool, empty braces mean false, so the flags in this group read as off. To switch one on,
    // give it a field and return that, as isBoostEnabled does.
    bool isGeorestrictionEnabled() const override { return {}; }
    bool isAdvertsEnabled() const override { return {}; }
    bool isDebugMenuEnabled() const override { return {}; }
    bool isRcdEnabled() const override { return {}; }
    bool isForumMenuBurgerEnabled() const override { return {}; }
    bool isForumMatchTabEnabled() const override { return {}; }
    bool isLiveNotificationsMenuBurgerEnabled() const override { return {}; }
    bool isPrivacyTrackingAuthPopupEnabled() const override { return {}; }
    bool repartitionIsOddsBettingEnabled() const override { return {}; }
    bool isTombraEstimatedSharesEnabled() const override { return {}; }
    bool isTombraEstimatedSharesSecured() const override { return {}; }
    bool isDematServiceCartSecured() const override { return {}; }
    bool isBetShareServiceCartRequired() const override { return {}; }
    bool isRatingEnabled() const override { return {}; }
    bool isStatsEnabled() const override { return {}; }
    bool isPromosEnabled() const override { return {}; }
    bool isPromosPageMatchEnabled() const override { return {}; }
    bool isPromosPageCompetitionEnabled() const override { return {}; }
    bool isLivescoreTombraEnabled() const override { return {}; }
    bool isKowletEnabled() const override { return {}; }
    std::string minOsVersion() const override { return {}; }
    std::string dematMessageResponsibleGambling() const override { return {}; }
    std::string contactPhoneLabel() const override { return {}; }
    std::string legalDirector() const override { return {}; }
    std::string menuEmail() const override { return {}; }
    std::string ratingMinOsVersion() const override { return {}; }
    std::string tombraQuickPickUrlString() const override { return {}; }
    std::string tombraEstimatedSharesUrlString() const override { return {}; }
    // This form needs platform::Url to be constructible from empty braces; the result is whatever
    // that construction yields, with no address supplied here.
    platform::Url splashMaintenanceUrl() const override { return {}; }
    platform::Url splashGeoRestrictionUrl() const override { return {}; }
    platform::Url sqliteOfferUrl() const override { return {}; }
    platform::Url sqliteResUrl() const override { return {}; }
    platform::Url splashDateUrl() const override { return {}; }
    platform::Url advertsUrl() const override { return {}; }
    platform::Url promosPageUrl() const override { return {}; }
    platform::Url dematServiceCartUrl() const override { return {}; }
    platform::Url rcdUrl() const override { return {}; }
    platform::Url mapRetailersUrl() const override { return {}; }
    platform::Url statsWidgetUrl() const override { return {}; }
    platform::Url forumMatchTabUrl() const override { return {}; }
    platform::Url forumMenuBurgerUrl() const override { return {}; }
    platform::Url forumProfileUrl() const override { return {}; }
    platform::Url tombraHelpUrl() const override { return {}; }
    platform::Url legalGameAddictionUrl() const override { return {}; }
    platform::Url legalOddsBettingRulesUrl() const override { return {}; }
    platform::Url legalTombraSportsRulesUrl() const override { return {}; }
    platform::Url privacyPolicyUrl() const override { return {}; }
    platform::Url privacyPartnersUrl() const override { return {}; }
    platform::Url menuPlayResponsibleUrl() const override { return {}; }
    platform::Url menuNewsletterUrl() const override { return {}; }
    platform::Url menuFacebookUrl() const override { return {}; }
    platform::Url menuTwitterUrl() const override { return {}; }
    platform::Url contactPhoneUrl() const override { return {}; }
    platform::Url contactFaqUrl() const override { return {}; }
    platform::Url promosUrl() const override { return {}; }
    platform::Url promosLastNewUrl() const override { return {}; }
    platform::Url livescoreDatabaseUrl() const override { return {}; }
    // An empty set makes a membership test fail for every identifier, so no competition counts as
    // a top one.
    std::set<std::int64_t> topFootCompIds() const override { return {}; }
    std::vector<std::string> webviewAllowlist() const override { return {}; }
    std::vector<platform::Url> splashPartnerLogos() const override { return {}; }
    std::vector<CheckVersionDomainModel> splashCheckVersion() const override { return {}; }
    double boostMinimumPrice() const override { return boostMinimum; }
    double boostAdditionalWinningLimit() const override { return boostLimit; }
    // The one flag backed by a field, and true by default, unlike the other bool getters.
    bool isBoostEnabled() const override { return boostEnabled; }
    double betcomponentMinGlobalPrice() const override { return minPrice; }
    double betcomponentMaxGlobalPrice() const override { return maxPrice; }
    double betcomponentMaxPotentialWin() const override { return maxWin; }

    // Each new object starts from these defaults, so changes made in one test do not reach another
    // that builds its own object. Access is not synchronised; set the fields before sharing the
    // object with another thread.
    std::int64_t maxSingle = 20;
    std::int64_t maxCombined = 20;
    // Lower than the two limits above: a count of 7 exceeds this default of 6 while staying under
    // 20. Whether exactly 6 is accepted is up to the code reading it.
    std::int64_t maxMultiple = 6;
    std::int64_t maxCombiBonus = 8;
    // 1.1 has no exact binary form. A price written as the same literal compares equal, but one
    // reached by multiplication may land just above or below the threshold.
    double boostMinimum = 1.1;
    double boostLimit = 25000;
    bool boostEnabled = true;
    // Starts at the same number as boostMinimum but is independent of it: raising this to 1.5
    // leaves boostMinimum at 1.1.
    double minPrice = 1.1;
    double maxPrice = 100000;
    // Twice the default maxPrice but not computed from it: lowering maxPrice to 1000 leaves this
    // at 200000.
    double maxWin = 200000;
};

}  // namespace quorva::test
