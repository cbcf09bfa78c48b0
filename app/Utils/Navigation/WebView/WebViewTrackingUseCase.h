#pragma once

#include "app/Utils/Navigation/WebView/WebViewTrackingUseCaseProtocol.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// Where the identifiers handed to web pages come from, each read anew for every script. The
// app wires them to the tracking, consent and push services and to the project configuration.
struct WebViewTrackingSources {
    std::function<std::string()> advertisingIdentifier;
    std::function<std::optional<std::string>()> identifierForVendor;
    // The attribution service's app token.
    std::function<std::string()> appToken;
    // The consent as the consent SDK gives it, in JSON.
    std::function<std::string()> consentJson;
    std::function<std::optional<std::string>()> batchInstallationId;
};

class WebViewTrackingUseCase final : public WebViewTrackingUseCaseProtocol {
public:
    static constexpr const char* kSiteName = "QSZN_IOS_MOB";

    explicit WebViewTrackingUseCase(WebViewTrackingSources sources);

    // One "localStorage.setItem('key', 'value')" per entry, joined by ";", keys in order; every
    // key and value is escaped as a JavaScript string literal.
    std::string localStorageScripts() const override;

    // `text` as the inside of a single-quoted JavaScript string.
    static std::string escapedForJavaScript(const std::string& text);

private:
    WebViewTrackingSources m_sources;
};

}  // namespace quorva
