/*
 * Decides which links from outside may go on: one check refuses links that change settings, the
 * other tests an address against a list of hosts. The setting check lets other destinations
 * through first, then asks the build's permission, and only then looks at the values.
 */
#include "app/Navigation/SettingLinkPolicy.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/Url.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quorva {

namespace {

// The winnings-transfer link is not among them: the tab bar keeps only an https address on an
// allowed host and shows its error for anything else, in every build.
bool changesSettings(const AppCoordinatorDestination& destination) {
    return std::holds_alternative<AppDestination::TagCoConfig>(destination) ||
           std::holds_alternative<AppDestination::ToggleAnalyticsDebugger>(destination) ||
           std::holds_alternative<AppDestination::ShowBatchDebugger>(destination);
}

}  // namespace

bool isHttpsOnAllowedHost(const std::string& address, const std::vector<std::string>& allowedHosts) {
    const auto url = platform::Url::fromString(address);
    // The scheme and host are both optional in a parsed address; either one missing means false.
    if (!url || !url->scheme() || platform::asciiLowercased(*url->scheme()) != "https" || !url->host()) return false;
    const std::string host = platform::asciiLowercased(*url->host());
    // Whole host names are compared, so a subdomain of a listed host does not match, and an empty
    // list matches nothing.
    return std::any_of(allowedHosts.begin(), allowedHosts.end(),
                       [&](const std::string& allowed) { return platform::asciiLowercased(allowed) == host; });
}

std::optional<std::string> settingLinkRefusal(const AppCoordinatorDestination& destination, bool allowsSettingLinks) {
    if (!changesSettings(destination)) return std::nullopt;
    if (!allowsSettingLinks) return "links may not change settings in this build";
    if (const auto* tagCo = std::get_if<AppDestination::TagCoConfig>(&destination)) {
        if (tagCo->consentVersion && tagCo->consentVersion->empty()) return "empty consent version";
        // The finite test is needed besides the comparison: NaN <= 0 is false, so NaN would
        // otherwise pass. An absent duration is accepted; 0 and -1 are refused, 0.5 goes on.
        if (const auto months = tagCo->consentDurationInMonths; months && (!std::isfinite(*months) || *months <= 0)) {
            return "consent duration is not a positive number of months";
        }
    }
    return std::nullopt;
}

}  // namespace quorva
