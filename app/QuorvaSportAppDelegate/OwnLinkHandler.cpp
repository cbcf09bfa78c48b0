/*
 * Registers for one URL scheme with QDesktopServices and forwards its links to a callback.
 */
#include "app/QuorvaSportAppDelegate/OwnLinkHandler.h"

#include <QtGui/QDesktopServices>

namespace quorva {

OwnLinkHandler::OwnLinkHandler(const QString& scheme, std::function<void(const QUrl&)> open)
    : m_scheme(scheme), m_open(std::move(open)) {
    // Qt finds the slot by this string at run time, so it must match the method's name.
    QDesktopServices::setUrlHandler(m_scheme, this, "openLink");
}

OwnLinkHandler::~OwnLinkHandler() { QDesktopServices::unsetUrlHandler(m_scheme); }

void OwnLinkHandler::openLink(const QUrl& url) {
    if (m_open) m_open(url);
}

}  // namespace quorva
