/*
 * Applies an optional launch URL to the stored environment, then logs and publishes whichever
 * environment is current.
 */
#include "app/Utils/Configuration/EnvironmentUseCase.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

void EnvironmentUseCase::setEnvironment(const std::optional<platform::Url>& url) {
    if (url && isAppURLScheme(*url, m_bundle) && url->host() == "launcher") {
        const auto components = url->pathComponents();
        // The path "/<name>" splits into "/" and "<name>", hence two components; a deeper path
        // changes nothing.
        if (components.size() == 2 && components[0] == "/") m_configurations.setEnvironmentCurrent(components[1]);
    }
    // Read back from the store, so a call without a usable URL still publishes the name.
    const std::string name = m_configurations.environment().current;
    DLog::info("Setting Firebase Remote Config Environment = " + name,
               LogCallSite{__FILE__, "setEnvironment(from:)", static_cast<std::uint32_t>(__LINE__)});
    if (m_setUserProperty) m_setUserProperty("environment", name);
}

}  // namespace quorva
