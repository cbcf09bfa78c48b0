#include "platform/webengine/QtAppSchemeHandler.h"

#include "platform/ui/WebViewEngine.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineCore/QWebEngineUrlRequestJob>
#include <QtWebEngineCore/QWebEngineUrlScheme>

namespace platform::ui {

void QtAppSchemeHandler::registerScheme() {
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(kAppScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        // A secure origin of its own, not a local one: its pages load https scripts as any site
        // does and, like any site, never reach file:// addresses.
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    (void)registered;
}

QtAppSchemeHandler& QtAppSchemeHandler::instance() {
    // Kept for the life of the process, as the profiles it serves are.
    static auto* handler = new QtAppSchemeHandler;
    return *handler;
}

void QtAppSchemeHandler::installOn(QWebEngineProfile& profile) {
    if (!profile.urlSchemeHandler(kAppScheme)) profile.installUrlSchemeHandler(kAppScheme, this);
}

bool QtAppSchemeHandler::serve(const QString& host, const QString& folder) {
    static const QRegularExpression plainHost(QStringLiteral("^[a-z0-9][a-z0-9-]{0,62}$"));
    if (!plainHost.match(host).hasMatch()) return false;
    m_folders[host] = std::make_shared<const FolderFiles>(folder.toStdString());
    return true;
}

void QtAppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const QUrl initiator = job->initiator();
    // Another site's page, or a page of another of the app's folders, gets nothing from here.
    if (job->requestMethod() != "GET" || initiator.scheme() != QLatin1String(kAppScheme) ||
        initiator.host() != url.host()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const auto found = m_folders.find(url.host());
    const QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    const auto file = found == m_folders.end() ? std::nullopt : found->second->resolve(path.toStdString());
    const auto bytes = file ? FolderFiles::read(*file) : std::nullopt;
    if (!bytes) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(QByteArray::fromStdString(*bytes));
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArray::fromStdString(FolderFiles::contentType(*file)), buffer);
}

}  // namespace platform::ui
