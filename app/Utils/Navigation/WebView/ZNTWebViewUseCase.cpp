/*
 * Decides which addresses a web screen may show and which of those pages may get the identifiers.
 * Both answers rest on one host match: isAllowed runs it against the configured list after
 * checking host and scheme, and mayReceiveIdentifiers runs it again against the operator hosts in
 * the settings. No answer is kept, so each call judges the address afresh.
 */
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"

#include "platform/core/AsciiCase.h"
#include "platform/net/TrustedUrlRule.h"

#include <algorithm>
#include <cctype>

namespace quorva {
namespace {


bool isHostOrBelow(const std::string& host, const std::string& listed) {
    if (listed.empty()) return false;
    if (host == listed) return true;
    return host.size() > listed.size() + 1 && host.compare(host.size() - listed.size(), listed.size(), listed) == 0 &&
           host[host.size() - listed.size() - 1] == '.';
}

}  // namespace

// Default settings name no operator host, so mayReceiveIdentifiers is false for every address.
ZNTWebViewUseCase::ZNTWebViewUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
    : ZNTWebViewUseCase(std::move(configurationUseCase), Settings{}) {}

ZNTWebViewUseCase::ZNTWebViewUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                     Settings settings)
    : m_configurationUseCase(std::move(configurationUseCase)), m_settings(settings) {}

bool ZNTWebViewUseCase::isAllowed(const platform::Url& url) const {
    const auto host = url.host();
    const auto scheme = url.scheme();
    if (!host || !scheme || !platform::TrustedUrlRule::isHostName(*host)) return false;
    const std::string lowerHost = platform::asciiLowercased(*host);
    const std::string lowerScheme = platform::asciiLowercased(*scheme);
    const bool secure = lowerScheme == "https" ||
                        (m_settings.trustsPlainLoopback && lowerScheme == "http" && lowerHost == "127.0.0.1");
    if (!secure) return false;
    // Read at each call; an empty list allows nothing.
    const auto allowlist = m_configurationUseCase->webviewAllowlist();
    return std::any_of(allowlist.begin(), allowlist.end(), [&](const std::string& listed) {
        return isHostOrBelow(lowerHost, platform::asciiLowercased(listed));
    });
}

// The list also holds other parties' pages (social networks): only the operator's get the identifiers.
bool ZNTWebViewUseCase::mayReceiveIdentifiers(const platform::Url& url) const {
    if (!isAllowed(url)) return false;
    const std::string host = platform::asciiLowercased(url.host().value_or(""));
    return std::any_of(m_settings.operatorHosts.begin(), m_settings.operatorHosts.end(),
                       [&](const std::string& own) { return isHostOrBelow(host, platform::asciiLowercased(own)); });
}

}  // namespace quorva
