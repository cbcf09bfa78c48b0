/*
 * Adapts the remote-config client to the app's result type: a fetch status and its optional error
 * become one success or failure, and key reads pass straight through to the client. On failure,
 * isReportable decides whether the crash reporter also gets a record. That decision does not alter
 * what the caller receives.
 */
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSource.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/sdk/CrashReporter.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace quorva {

FirebaseRemoteConfigDataSource::FirebaseRemoteConfigDataSource(
    std::shared_ptr<platform::RemoteConfig> client, std::shared_ptr<const NetworkManagerProtocol> networkManager)
    : m_client(std::move(client)), m_networkManager(std::move(networkManager)) {}

bool FirebaseRemoteConfigDataSource::isReportable(const platform::RemoteConfigError& error, bool isReachable) {
    static constexpr std::array<std::string_view, 4> kNetworkDescriptions{
        "La requête a expiré.",
        "Aucun serveur ayant le nom d\u2019hôte précisé n\u2019a été détecté.",
        "La connexion Internet semble interrompue.",
        "La connexion réseau a été perdue.",
    };
    if (!isReachable) return false;
    for (std::string_view description : kNetworkDescriptions) {
        if (error.localizedDescription.find(description) != std::string::npos) return false;
    }
    return true;
}

void FirebaseRemoteConfigDataSource::fetchAndActivate(FetchCompletion completion) {
    // A local copy lets the callback capture the shared pointer instead of this, so the callback
    // stays valid if the data source is destroyed before the client answers.
    auto networkManager = m_networkManager;
    m_client->fetchAndActivate([networkManager, completion = std::move(completion)](
                                   platform::RemoteConfigFetchAndActivateStatus status,
                                   std::optional<platform::RemoteConfigError> error) {
        using Status = platform::RemoteConfigFetchAndActivateStatus;
        // There is no default case: each handled status returns, and a status not listed here
        // drops out of the switch to the log and the unknown failure at the end.
        switch (status) {
            case Status::successFetchedFromRemote:
            case Status::successUsingPreFetchedData:
                DLOG_INFO("Success, status: " + std::string(platform::describe(status)));
                completion(platform::ok());
                return;
            case Status::error:
                if (!error) {
                    completion(platform::err(FirebaseRemoteConfigDataError::unknown()));
                    return;
                }
                // Reachability is read when the callback runs, not when the fetch started. Without
                // a network manager the device counts as unreachable, so nothing is recorded.
                if (isReportable(*error, networkManager && networkManager->isReachable())) {
                    platform::RecordedError recorded;
                    recorded.domain = "com.quorva.RemoteConfig.ErrorDomain";
                    recorded.code = error->code;
                    recorded.userInfo["NSLocalizedDescription"] = error->localizedDescription;
                    platform::CrashReporter::shared().record(recorded);
                }
                // Reached for unreported errors too: staying out of the crash reports does not
                // hide the failure from the caller.
                completion(platform::err(FirebaseRemoteConfigDataError::framework(*error)));
                return;
        }
        DLOG_ERROR_MESSAGE(LogErrorDomain::firebaseRemoteConfigFetchActivate,
                           "Unknown status: " + std::to_string(static_cast<int>(status)));
        completion(platform::err(FirebaseRemoteConfigDataError::unknown()));
    });
}

std::optional<platform::JsonValue> FirebaseRemoteConfigDataSource::jsonValue(std::string_view key) const {
    return m_client->configValue(key).jsonValue();
}

platform::RemoteConfigValue FirebaseRemoteConfigDataSource::configValue(std::string_view key) const {
    return m_client->configValue(key);
}

}  // namespace quorva
