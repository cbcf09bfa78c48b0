// The answers read at start-up: maintenance, geo-restriction, server date and version rules.
#include "ConfigurationChain.h"
#include "FuzzDriver.h"

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "app/Feature/SplashScreen/Data/CheckMaintenanceDataSource.h"
#include "app/Feature/SplashScreen/Data/GeoRestrictionDataSource.h"
#include "app/Feature/SplashScreen/Data/ServerDateDataSource.h"
#include "app/Utils/Configuration/CheckVersionDataModel.h"
#include "app/Utils/Helpers/IOSVersion.h"

namespace {

// Gives the same bytes to each start-up reader in turn. The decoders' and comparisons' results are
// mostly dropped, as any answer will do so long as the call returns; the server date request must
// also complete.
void run(const std::string& input) {
    quorva::CheckMaintenanceDataModel::decode(input);
    quorva::GeoRestrictionResponse::decode(input);

    const auto rules = quorva::CheckVersionDataModel::decodeList(input);
    if (rules.isSuccess()) {
        for (const auto& rule : rules.value()) {
            quorva::IOSVersion::compare("17.4.1", rule.minOs);
            if (rule.appVersion) quorva::IOSVersion::compare(*rule.appVersion, rule.minOs);
        }
    }
    // The raw input is compared too, so the version reader also meets texts that never get through
    // decodeList as a rule.
    quorva::IOSVersion::compare(input, "15.10");
    quorva::IOSVersion::isSystemVersionAtLeast(input, input);

    // The server date comes through the provider, as in the app.
    static fuzz::ConfigurationChain chain;
    // The chain outlives the run, so its response is set again for each input before the request
    // is made.
    chain.transport->response.statusCode = 200;
    chain.transport->response.body = input;
    const auto provider = std::make_shared<quorva::MoyaProvider>(chain.transport, chain.queue, chain.queue->clock(),
                                                                 quorva::MoyaPluginUtility::defaultPlugins());
    quorva::ServerDateDataSource serverDate(provider, chain.configuration);
    bool answered = false;
    serverDate.retrieveServerTime([&answered](quorva::ServerDateResult) { answered = true; });
    // The queue must be drained before answered is read, and before the local variable the
    // callback refers to goes away.
    chain.queue->runUntilIdle();
    if (!answered) fuzz::fail("the server date request never completed");
}

}  // namespace

QUORVA_FUZZ_TARGET("startup", fuzz::InputKind::json, 4096, run)
