/*
 * Builds the consent screens' link addresses from the app's scheme and a host, and compares
 * addresses without regard to case.
 */
#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"

#include "platform/core/AsciiCase.h"
#include "widgetshared/AppConstants.h"

#include <string>
#include <string_view>

namespace quorva {

namespace {

platform::Url onAppScheme(std::string_view host) {
    return platform::Url(std::string(ZNTWidgetCommon::AppConstants::urlScheme) + "://" + std::string(host));
}

}  // namespace

const platform::Url& PrivacyLinks::rejectAll() {
    // Built on the first call and kept, so the returned reference stays valid for callers; the
    // other links do the same.
    static const platform::Url url = onAppScheme("rejectAll");
    return url;
}

const platform::Url& PrivacyLinks::partners() {
    static const platform::Url url = onAppScheme("partners");
    return url;
}

const platform::Url& PrivacyLinks::privateLifeCharter() {
    static const platform::Url url = onAppScheme(ZNTWidgetCommon::AppConstants::DeeplinkHosts::privateLife);
    return url;
}

const platform::Url& PrivacyLinks::cookies() {
    static const platform::Url url = onAppScheme(ZNTWidgetCommon::AppConstants::DeeplinkHosts::cookies);
    return url;
}

// Compares whole addresses: one ending in "://rejectall" matches the link built with "rejectAll",
// but an added path or query makes it differ.
bool PrivacyLinks::isLink(const platform::Url& url, const platform::Url& link) {
    return platform::asciiLowercased(url.absoluteString()) == platform::asciiLowercased(link.absoluteString());
}

}  // namespace quorva
