#pragma once

#include "platform/core/Url.h"

#include <string>

namespace platform {

// What a hand-off may carry besides an https page.
struct DesktopHandOffAccepts {
    bool mail = false;
    bool phone = false;
    // Against the local stand-in of the backend only: plain http to this machine counts as a page.
    bool plainLoopback = false;
    // The app's own scheme, whose links the desktop hands back to the app itself; none when empty.
    std::string ownScheme;
};

// The one rule for an address the app hands to the desktop's opener (browser, mail program,
// dialler): an https page of a host name; a "mailto:" or "tel:" address only where the caller
// expects one. Everything else (files, shares, other schemes, plain http) stays in the app.
struct DesktopHandOffRule {
    using Accepts = DesktopHandOffAccepts;

    static bool admits(const Url& url, Accepts accepts = {});
    // The scheme, in lower case, of an admitted address; empty when refused.
    static std::string admittedScheme(const Url& url, Accepts accepts = {});
};

}  // namespace platform
