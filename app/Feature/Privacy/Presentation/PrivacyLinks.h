#pragma once

#include "platform/core/Url.h"

namespace quorva {

// The in-text link addresses of the consent screens, on the app's own scheme.
struct PrivacyLinks {
    // Continue without accepting (the pop-in).
    static const platform::Url& rejectAll();
    static const platform::Url& partners();
    static const platform::Url& privateLifeCharter();
    // Recognised inside the privacy web pages: opens the cookie settings.
    static const platform::Url& cookies();

    // Whether `url` is `link`; the scheme and host may come back lower-cased from a text view.
    static bool isLink(const platform::Url& url, const platform::Url& link);
};

}  // namespace quorva
