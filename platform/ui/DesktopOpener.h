#pragma once

#include "platform/core/Url.h"
#include "platform/net/DesktopHandOffRule.h"

#include <string>

namespace platform::ui {

// The app's one door to the desktop's opener (browser, mail program, dialler): every address
// is checked by `DesktopHandOffRule` before the desktop sees it.
class DesktopOpener {
public:
    // Set at launch when the backend is the local stand-in, whose pages are plain http here.
    static void setTrustsPlainLoopback(bool trusts);
    // Set at launch: the app's own scheme, whose links the desktop hands back to the app.
    static void setOwnScheme(const std::string& scheme);
    // False when the rule refuses the address or the desktop has no handler for it.
    static bool open(const Url& url, DesktopHandOffRule::Accepts accepts = {});
};

}  // namespace platform::ui
