#include "platform/ui/DesktopOpener.h"

#include "platform/core/AsciiCase.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <spdlog/spdlog.h>

#include <atomic>

namespace platform::ui {
namespace {

std::atomic<bool> trustsLoopback{false};
// Written once at launch, before any hand-off, on the main thread as every hand-off.
std::string& ownScheme() {
    static std::string scheme;
    return scheme;
}

}  // namespace

void DesktopOpener::setTrustsPlainLoopback(bool trusts) { trustsLoopback = trusts; }

void DesktopOpener::setOwnScheme(const std::string& scheme) { ownScheme() = scheme; }

bool DesktopOpener::open(const Url& url, DesktopHandOffRule::Accepts accepts) {
    accepts.plainLoopback = accepts.plainLoopback || trustsLoopback;
    if (accepts.ownScheme.empty()) accepts.ownScheme = ownScheme();
    const std::string scheme = DesktopHandOffRule::admittedScheme(url, accepts);
    const QUrl address(QString::fromStdString(url.absoluteString()), QUrl::StrictMode);
    // Qt reads the text again: it must see the same scheme and host as the rule did.
    const bool same = address.isValid() && address.scheme().toLower().toStdString() == scheme &&
                      address.host().toLower().toStdString() == asciiLowercased(url.host().value_or(""));
    if (scheme.empty() || !same) {
        // Only the scheme goes to the log: the rest may carry what the player typed.
        spdlog::warn("DesktopOpener: refused an address of scheme '{}'", url.scheme().value_or("").substr(0, 32));
        return false;
    }
    return QDesktopServices::openUrl(address);
}

}  // namespace platform::ui
