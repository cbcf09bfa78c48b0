/*
 * Settles the backend's base URL from three layers, each overriding the one before: a compiled-in
 * default, the bundle's backend section, then an environment variable. The endpoint URLs are
 * joined to the finished base, so a changed base moves all of them together, while their paths
 * come from the bundle or the defaults and not from the environment. The host queries parse the
 * stored base again on each call and therefore follow whichever layer won.
 */
#include "app/Utils/Configuration/DeploymentConfiguration.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/Url.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8080/";
constexpr const char* kDefaultRemoteConfigPath = "remote-config/v1/quorva-sport.json";
constexpr const char* kDefaultAnalyticsCollectPath = "hit.xiti";
constexpr const char* kDefaultAttributionPath = "collect/attribution";

// A missing section, a section that is not an object, an absent key, a non-string value and an
// empty string all give the fallback, so a blank bundle entry cannot erase a default.
std::string text(const platform::JsonValue* section, const char* key, const char* fallback) {
    if (section == nullptr || !section->is_object()) return fallback;
    const auto found = section->find(key);
    if (found == section->end() || !found->is_string() || found->get<std::string>().empty()) return fallback;
    return found->get<std::string>();
}

// "host" becomes "host/", "host/" stays as it is, and an empty string becomes "/".
std::string withTrailingSlash(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

}  // namespace

DeploymentConfiguration DeploymentConfiguration::load(const platform::Bundle& bundle,
                                                      const platform::PlatformPaths::Environment& environment) {
    const platform::JsonValue* projectConfiguration = bundle.object("ProjectConfiguration");
    const platform::JsonValue* backend = nullptr;
    if (projectConfiguration != nullptr && projectConfiguration->is_object()) {
        const auto found = projectConfiguration->find("Backend");
        if (found != projectConfiguration->end()) backend = &*found;
    }
    DeploymentConfiguration configuration;
    std::string base = text(backend, "baseUrl", kDefaultBaseUrl);
    if (environment) {
        // A variable that is set but empty counts as unset and leaves the bundle's base in place.
        if (auto fromEnvironment = environment(kBackendUrlVariable); fromEnvironment && !fromEnvironment->empty()) {
            base = *fromEnvironment;
        }
    }
    // Has to come before the calls below: backendUrl reads this member and joins by plain
    // concatenation, so the slash must already be there and the paths must not start with one.
    configuration.backendBaseUrl = withTrailingSlash(base);
    configuration.remoteConfigUrl = configuration.backendUrl(text(backend, "remoteConfigPath", kDefaultRemoteConfigPath));
    configuration.analyticsCollectUrl =
        configuration.backendUrl(text(backend, "analyticsCollectPath", kDefaultAnalyticsCollectPath));
    configuration.attributionUrl = configuration.backendUrl(text(backend, "attributionPath", kDefaultAttributionPath));
    return configuration;
}

const DeploymentConfiguration& DeploymentConfiguration::shared() {
    // Initialised on the first call, thread-safely as a function-local static; later changes to
    // the environment have no effect on it.
    static const DeploymentConfiguration configuration =
        load(platform::Bundle::main(), &platform::PlatformPaths::processEnvironment);
    return configuration;
}

std::string DeploymentConfiguration::backendHost() const {
    return platform::Url(backendBaseUrl).host().value_or("");
}

std::vector<std::string> DeploymentConfiguration::operatorHosts() const {
    std::vector<std::string> hosts{"quorva-sport.fr", "tombra-sports.fr"};
    // A base URL without a host adds nothing, leaving the two public sites.
    if (const std::string backend = backendHost(); !backend.empty()) hosts.push_back(backend);
    return hosts;
}

bool DeploymentConfiguration::isLocalStandIn() const {
    const platform::Url backend(backendBaseUrl);
    // The scheme is compared without regard to case but the host exactly, so "localhost" gives
    // false, as does https; the port plays no part.
    return platform::asciiLowercased(backend.scheme().value_or("")) == "http" &&
           backend.host() == std::optional<std::string>("127.0.0.1");
}

}  // namespace quorva
