/*
 * Serves two settings from one link: the environment name must pass two checks before the link
 * reaches setEnvironment, while the preview repository gets the link whatever they say. A URL in
 * which environmentNamed finds no name has nothing to refuse and goes to both calls unchanged.
 */
#include "app/Navigation/DeeplinkLauncherUseCase.h"

#include "app/Utils/Configuration/Configurations.h"
#include "app/Utils/Logging/DLog.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// The environment a launcher link names: its one path segment.
std::optional<std::string> environmentNamed(const platform::Url& url) {
    if (url.scheme() != ZNTWidgetCommon::AppConstants::urlScheme || url.host() != "launcher") return std::nullopt;
    const auto components = url.pathComponents();
    if (components.size() != 2 || components[0] != "/") return std::nullopt;
    return components[1];
}

}  // namespace

void DeeplinkLauncherUseCase::handle(const std::optional<platform::Url>& url) {
    std::optional<platform::Url> switching = url;
    if (const auto name = url ? environmentNamed(*url) : std::nullopt) {
        std::optional<std::string> refusal;
        // An unset function counts as not allowed. This test comes first, so its reason is the one
        // logged when both apply.
        if (!m_allowsSettingLinks || !m_allowsSettingLinks()) {
            refusal = "links may not change settings in this build";
        } else if (std::find(m_knownEnvironments.begin(), m_knownEnvironments.end(), *name) == m_knownEnvironments.end()) {
            refusal = "unknown environment";
        }
        if (refusal) {
            DLog::warning("Environment switch ignored (" + *refusal + "): " + name->substr(0, 64), QUORVA_LOG_SITE);
            switching.reset();
        }
    }
    // Runs after a refusal too, then with none, while the preview below still gets the original
    // link.
    m_environmentUseCase->setEnvironment(switching);
    m_advertsPreviewIdRepository->setPreviewId(url);
}

// The default comes first; absent or non-text values are left out, so a bundle that declares
// neither gives an empty list.
std::vector<std::string> DeeplinkLauncherUseCase::knownEnvironments(const platform::Bundle& bundle) {
    std::vector<std::string> names;
    if (const auto* fallback = Configurations::value(bundle, "ProjectConfiguration.Environment.Default");
        fallback && fallback->is_string()) {
        names.push_back(fallback->get<std::string>());
    }
    if (const auto* available = Configurations::value(bundle, "ProjectConfiguration.Environment.Available");
        available && available->is_array()) {
        for (const auto& name : *available) {
            if (name.is_string()) names.push_back(name.get<std::string>());
        }
    }
    return names;
}

}  // namespace quorva
