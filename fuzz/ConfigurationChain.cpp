/*
 * Runs remote configuration text through the app's own chain of client, data source, repository
 * and use case, with no real network. The scripted transport supplies the response and a manual
 * queue runs the work, so a fetch starts and finishes inside one call. A caller builds the chain,
 * passes a body to fetch, then calls readEverything to put the resulting values through the use
 * case's getters. The small classes below stub the collaborators that the chain requires.
 */
#include "ConfigurationChain.h"

#include "FuzzDriver.h"

#include "app/Utils/Configuration/DeploymentConfiguration.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSource.h"
#include "app/Utils/Configuration/RemoteConfigDefaults.h"
#include "platform/storage/Bundle.h"

namespace fuzz {

namespace {

// Has no reachability manager to offer, so code using it must accept a null pointer.
class Offline final : public quorva::NetworkManagerProtocol {
public:
    const platform::NetworkReachabilityManager* manager() const override { return nullptr; }
};

class NoInfo final : public quorva::InfoRepositoryProtocol {
public:
    // Info data is absent on each call, which leaves clearInfoData with nothing to clear.
    std::optional<quorva::InfoDataModel> infoData() override { return std::nullopt; }
    void clearInfoData() override {}
};

// Keeps the URL in memory only, so a value set through the use case can be read back but ends with
// the object.
class WidgetConfig final : public ZNTWidgetCommon::WidgetConfigRepositoryProtocol {
public:
    std::string topEventsUrlString() const override { return m_url; }
    void setTopEventsUrlString(const std::string& url) override { m_url = url; }

private:
    std::string m_url;
};

const quorva::DeploymentConfiguration& deployment() {
    // Loaded once and shared by all chains. The lookup function answers nullopt to every name, so
    // it contributes no setting from the surroundings.
    static const quorva::DeploymentConfiguration loaded = quorva::DeploymentConfiguration::load(
        platform::Bundle(std::filesystem::path("/nonexistent")),
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    return loaded;
}

}  // namespace

// Each initialiser uses members set before it: the client needs the queue and transport, the
// repository the client, the use case the repository. Members are initialised in the order the
// class declares them, so that order must match this one.
ConfigurationChain::ConfigurationChain()
    : queue(std::make_shared<platform::ManualQueue>()),
      transport(std::make_shared<ScriptedTransport>()),
      client(std::make_shared<platform::RemoteConfig>(deployment().remoteConfigUrl, transport, queue, queue->clock(),
                                                      std::nullopt)),
      repository(std::make_shared<quorva::FirebaseRemoteConfigRepository>(
          std::make_shared<quorva::FirebaseRemoteConfigDataSource>(client, std::make_shared<Offline>()), client,
          quorva::RemoteConfigDefaults(deployment()))),
      configuration(std::make_shared<quorva::ConfigurationUseCase>(repository, std::make_shared<NoInfo>(),
                                                                   std::make_shared<WidgetConfig>())) {
    // The defaults go in before any fetch, so the getters have them to work from even when a body
    // is refused.
    repository->setDefaults();
    // Only the first setting changes, to zero seconds; the fetch timeout is carried over from the
    // current settings.
    client->setConfigSettings({std::chrono::seconds(0), client->configSettings().fetchTimeout});
}

// Returns whether the body was accepted. A refusal is an ordinary result for arbitrary input, so
// it is reported to the caller and not treated as a failure.
bool ConfigurationChain::fetch(const std::string& body) {
    // An empty set of entries is fetched first, so the body does not directly follow the one from
    // the previous call. This answer is valid, so its refusal is a failure in itself.
    if (!answer(R"({"entries":{}})")) fail("an empty remote configuration was refused");
    return answer(body);
}

bool ConfigurationChain::answer(const std::string& body) {
    // The response must be in place before the fetch starts. The status is always 200, so only the
    // body varies.
    transport->response.statusCode = 200;
    transport->response.body = body;
    // The optional keeps three outcomes apart: no callback yet, a failed fetch and a successful
    // one.
    std::optional<bool> activated;
    configuration->fetchAndActivate([&activated](const auto& result) { activated = result.isSuccess(); });
    // The callback holds a reference to the local above, so the queue has to be drained before
    // this method returns.
    queue->runUntilIdle();
    // An idle queue with no callback means that the fetch was lost. fail must not return here, as
    // the next line reads the optional.
    if (!activated) fail("a remote configuration fetch never completed");
    return *activated;
}

// Makes a client alone, with a storage file where the chain passes nullopt. It gets its own queue
// and transport, and no fetch is started here.
std::shared_ptr<platform::RemoteConfig> storedRemoteConfig(const std::filesystem::path& storageFile) {
    auto queue = std::make_shared<platform::ManualQueue>();
    return std::make_shared<platform::RemoteConfig>(deployment().remoteConfigUrl, std::make_shared<ScriptedTransport>(),
                                                    queue, queue->clock(), storageFile);
}

// Calls the getters one after another so that each one's reading and conversion of the current
// values is exercised. A getter added to the use case is covered only once it has a line here.
void ConfigurationChain::readEverything() const {
    const quorva::ConfigurationUseCase& c = *configuration;
    // The results are dropped on purpose: the calls check that reading completes, not what the
    // values are.
    c.allRemoteConfigs();
    c.splashRefreshSessionMinutes();
    c.configMinFetchInterval();
    c.configExpiration();
    c.dematBetSaveDays();
    c.dematMaxLimitBetsSingle();
    c.dematMaxLimitBetsCombined();
    c.dematMaxLimitBetsMultiple();
    c.dematMaxLimitCombiBonus();
    c.sqliteOfferRefreshMinutes();
    c.sqliteResRefreshMinutes();
    c.ratingMinutesAfterFirstUse();
    c.ratingSessionsMinOnVersion();
    c.ratingMinutesBeforeNewProposal();
    c.ratingMinutesSinceWinningBet();
    c.isGeorestrictionEnabled();
    c.isAdvertsEnabled();
    c.isDebugMenuEnabled();
    c.isRcdEnabled();
    c.isForumMenuBurgerEnabled();
    c.isForumMatchTabEnabled();
    c.isLiveNotificationsMenuBurgerEnabled();
    c.isPrivacyTrackingAuthPopupEnabled();
    c.repartitionIsOddsBettingEnabled();
    c.isTombraEstimatedSharesEnabled();
    c.isTombraEstimatedSharesSecured();
    c.isDematServiceCartSecured();
    c.isBetShareServiceCartRequired();
    c.isRatingEnabled();
    c.isStatsEnabled();
    c.isPromosEnabled();
    c.isPromosPageMatchEnabled();
    c.isPromosPageCompetitionEnabled();
    c.isLivescoreTombraEnabled();
    c.isKowletEnabled();
    c.minOsVersion();
    c.dematMessageResponsibleGambling();
    c.contactPhoneLabel();
    c.legalDirector();
    c.menuEmail();
    c.ratingMinOsVersion();
    c.tombraQuickPickUrlString();
    c.tombraEstimatedSharesUrlString();
    c.splashMaintenanceUrl();
    c.splashGeoRestrictionUrl();
    c.sqliteOfferUrl();
    c.sqliteResUrl();
    c.splashDateUrl();
    c.advertsUrl();
    c.promosPageUrl();
    c.dematServiceCartUrl();
    c.rcdUrl();
    c.mapRetailersUrl();
    c.statsWidgetUrl();
    c.forumMatchTabUrl();
    c.forumMenuBurgerUrl();
    c.forumProfileUrl();
    c.tombraHelpUrl();
    c.legalGameAddictionUrl();
    c.legalOddsBettingRulesUrl();
    c.legalTombraSportsRulesUrl();
    c.privacyPolicyUrl();
    c.privacyPartnersUrl();
    c.menuPlayResponsibleUrl();
    c.menuNewsletterUrl();
    c.menuFacebookUrl();
    c.menuTwitterUrl();
    c.contactPhoneUrl();
    c.contactFaqUrl();
    c.promosUrl();
    c.promosLastNewUrl();
    c.livescoreDatabaseUrl();
    c.topFootCompIds();
    c.webviewAllowlist();
    c.splashPartnerLogos();
    c.splashCheckVersion();
    c.boostMinimumPrice();
    c.boostAdditionalWinningLimit();
    c.isBoostEnabled();
    c.betcomponentMinGlobalPrice();
    c.betcomponentMaxGlobalPrice();
    c.betcomponentMaxPotentialWin();
}

}  // namespace fuzz
