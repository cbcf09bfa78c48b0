#pragma once

#include "platform/ui/WebViewEngine.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <deque>

class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace platform::ui {

class QtWebViewPage;

// The web view's engine on Qt WebEngine. Built into its own module; only this module sees the
// engine's headers and libraries.
class QtWebViewEngine final : public QObject, public WebViewEngine {
    Q_OBJECT
public:
    QtWebViewEngine(bool sharedProcessPool, QWidget* parent, Client client);
    ~QtWebViewEngine() override;

    // An engine of that pool made ahead, its page set up and its view without a parent, kept
    // for the next view of the pool, or dropped with `holder`; again while one waits, nothing.
    static void makeReady(bool sharedProcessPool, QObject* holder);
    // The one made ahead, now the child of `parent` telling `client`; null when none waits.
    static QtWebViewEngine* takeReady(bool sharedProcessPool, QWidget* parent, Client client);

    QWidget* widget() override;
    void load(const QUrl& url) override;
    bool loadHtml(const QString& html, const AppFolder& folder, const QString& basePath) override;
    void stop() override;
    QUrl url() const override;
    void runJavaScript(const QString& script, std::function<void(const QVariant& result)> completion) override;
    void setMessageHandlers(const std::vector<std::string>& names) override;
    void addUserScript(const QString& source, bool atDocumentEnd, bool mainFrameOnly) override;

    const Client& client() const { return m_client; }
    // Made ahead, no view has taken it yet.
    bool isWaiting() const { return m_waiting; }
    // The page's main frame was refused this address: the end of that navigation is no load.
    void noteRefused(const QUrl& url);
    // What the page's handlers post to, through the web channel.
    Q_INVOKABLE void postMessage(const QString& name, const QString& json);

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);

    Client m_client;
    // The main-frame addresses refused lately, whose navigations have not ended yet.
    std::deque<QUrl> m_refused;
    QWebEngineView* m_view = nullptr;
    QtWebViewPage* m_page = nullptr;
    QWebChannel* m_channel = nullptr;
    int m_userScriptCount = 0;
    bool m_waiting = false;
};

}  // namespace platform::ui
