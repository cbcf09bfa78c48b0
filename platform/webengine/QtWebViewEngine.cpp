#include "platform/webengine/QtWebViewEngine.h"

#include "platform/webengine/QtAppSchemeHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtWebChannel/QWebChannel>
#include <QtWebEngineCore/QWebEngineLoadingInfo>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineCore/QWebEngineScript>
#include <QtWebEngineCore/QWebEngineScriptCollection>
#include <QtWebEngineCore/QWebEngineSettings>
#include <QtWebEngineWidgets/QWebEngineView>

#include <algorithm>
#include <utility>

namespace platform::ui {
namespace {

constexpr const char* kBridgeScriptName = "quorva.messageHandlers";

// No page, whatever its origin, reads a file of the machine; the app's own pages are served
// their folder on the app's scheme instead.
QWebEngineProfile* withoutFileAccess(QWebEngineProfile* profile) {
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    QtAppSchemeHandler::instance().installOn(*profile);
    return profile;
}

// One profile for every view that shares its pool, kept for the life of the process.
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = withoutFileAccess(new QWebEngineProfile(QStringLiteral("shared")));
    return profile;
}

QWebEngineProfile* defaultProfile() {
    static QWebEngineProfile* profile = withoutFileAccess(QWebEngineProfile::defaultProfile());
    return profile;
}

bool isFileAddress(const QUrl& url) {
    return url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

// The web channel's script, which every page's bridge starts with.
const QString& channelSource() {
    static const QString source = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return source;
}

QString quoted(const std::string& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

}  // namespace

class QtWebViewPage final : public QWebEnginePage {
public:
    QtWebViewPage(QWebEngineProfile* profile, QtWebViewEngine& owner, QObject* parent)
        : QWebEnginePage(profile, parent), m_owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // A page made ahead goes nowhere until its view takes it.
        if (m_owner.isWaiting()) return false;
        // A window the page opened hands its address over as a load of this page.
        const bool fromPopupLink = isMainFrame && std::exchange(m_popupLinkClicked, false);
        const auto& decide = m_owner.client().decidePolicy;
        const bool accepted =
            !isFileAddress(url) && (!decide || decide(url, isMainFrame, type == NavigationTypeLinkClicked || fromPopupLink));
        if (!accepted && isMainFrame) m_owner.noteRefused(url);
        return accepted;
    }
    // A link with a target, or a script opening a window, loads here: the new window's page
    // only catches the address, which then goes through this page's own navigation policy.
    QWebEnginePage* createWindow(WebWindowType) override;

public:
    // The popup's address, loaded here, keeps whether a link click opened it.
    void loadFromPopup(const QUrl& url, bool linkClicked) {
        m_popupLinkClicked = linkClicked;
        load(url);
    }

private:
    QtWebViewEngine& m_owner;
    bool m_popupLinkClicked = false;
};

class QtWebViewPopupCatcher final : public QWebEnginePage {
public:
    QtWebViewPopupCatcher(QWebEngineProfile* profile, QtWebViewPage& opener)
        : QWebEnginePage(profile, &opener), m_opener(opener) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && !m_caught) {
            m_caught = true;
            QPointer<QtWebViewPage> opener(&m_opener);
            const bool linkClicked = type == NavigationTypeLinkClicked;
            QMetaObject::invokeMethod(
                &m_opener, [opener, url, linkClicked] { if (opener) opener->loadFromPopup(url, linkClicked); },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QtWebViewPage& m_opener;
    bool m_caught = false;
};

QWebEnginePage* QtWebViewPage::createWindow(WebWindowType) { return new QtWebViewPopupCatcher(profile(), *this); }

namespace {

// An engine of each pool (not shared, shared) made ahead, for the next view of that pool.
QtWebViewEngine* g_readyEngine[2] = {nullptr, nullptr};

// One no view took, while the application runs: at its end the view's drawing is gone, and
// deleting it then crashes.
void dropReadyEngine(bool sharedProcessPool) {
    QtWebViewEngine* engine = std::exchange(g_readyEngine[sharedProcessPool], nullptr);
    if (!engine) return;
    QWidget* view = engine->widget();
    delete engine;
    delete view;
}

}  // namespace

void QtWebViewEngine::makeReady(bool sharedProcessPool, QObject* holder) {
    if (g_readyEngine[sharedProcessPool] || !holder) return;
    auto* engine = new QtWebViewEngine(sharedProcessPool, nullptr, Client{});
    engine->m_waiting = true;
    // A script on the empty document has the engine set the page up now, its renderer process
    // started and its view's drawing made, instead of at the first load.
    engine->m_page->runJavaScript(QStringLiteral("0"));
    (void)channelSource();
    g_readyEngine[sharedProcessPool] = engine;
    QObject::connect(holder, &QObject::destroyed, [sharedProcessPool, engine] {
        if (g_readyEngine[sharedProcessPool] == engine) dropReadyEngine(sharedProcessPool);
    });
}

QtWebViewEngine* QtWebViewEngine::takeReady(bool sharedProcessPool, QWidget* parent, Client client) {
    QtWebViewEngine* engine = std::exchange(g_readyEngine[sharedProcessPool], nullptr);
    if (!engine) return nullptr;
    engine->m_view->setParent(parent);
    engine->m_client = std::move(client);
    engine->m_waiting = false;
    return engine;
}

QtWebViewEngine::QtWebViewEngine(bool sharedProcessPool, QWidget* parent, Client client)
    : m_client(std::move(client)) {
    m_view = new QWebEngineView(parent);
    m_page = new QtWebViewPage(sharedProcessPool ? sharedProfile() : defaultProfile(), *this, this);
    // Until a page paints its own, the screen's background shows through, in either appearance.
    m_page->setBackgroundColor(Qt::transparent);
    m_view->setPage(m_page);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("quorvaBridge"), this);
    m_page->setWebChannel(m_channel);
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
}

void QtWebViewEngine::noteRefused(const QUrl& url) {
    // A page that keeps moving itself leaves a few at most: those whose end never came go first.
    constexpr std::size_t kKept = 16;
    if (m_refused.size() == kKept) m_refused.pop_front();
    m_refused.push_back(url);
}

void QtWebViewEngine::loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (m_client.loadStarted) m_client.loadStarted();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (m_client.loadFinished) m_client.loadFinished(true);
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: {
        // The engine ends a navigation it was told not to make as a stopped or failed load.
        const auto refused = std::find(m_refused.begin(), m_refused.end(), info.url());
        if (refused != m_refused.end()) {
            m_refused.erase(refused);
            if (m_client.loadRefused) m_client.loadRefused(info.url());
            return;
        }
        if (m_client.loadFinished) m_client.loadFinished(false);
        return;
    }
    }
}

QtWebViewEngine::~QtWebViewEngine() {
    // The page goes before the profile it uses.
    m_view->setPage(nullptr);
    delete m_page;
}

QWidget* QtWebViewEngine::widget() { return m_view; }

void QtWebViewEngine::load(const QUrl& url) {
    // A site's page expects the browser's white canvas under it.
    m_page->setBackgroundColor(Qt::white);
    m_page->load(url);
}

bool QtWebViewEngine::loadHtml(const QString& html, const AppFolder& folder, const QString& basePath) {
    if (!QtAppSchemeHandler::instance().serve(folder.host, folder.path)) return false;
    QUrl base;
    base.setScheme(QString::fromLatin1(kAppScheme));
    base.setHost(folder.host);
    base.setPath(QLatin1Char('/') + basePath);
    m_page->setBackgroundColor(Qt::transparent);
    m_page->setHtml(html, base);
    return true;
}

void QtWebViewEngine::stop() { m_page->triggerAction(QWebEnginePage::Stop); }

QUrl QtWebViewEngine::url() const { return m_page->url(); }

void QtWebViewEngine::runJavaScript(const QString& script, std::function<void(const QVariant& result)> completion) {
    if (completion) {
        m_page->runJavaScript(script, [completion = std::move(completion)](const QVariant& result) { completion(result); });
    } else {
        m_page->runJavaScript(script);
    }
}

void QtWebViewEngine::postMessage(const QString& name, const QString& json) {
    if (m_client.postMessage) m_client.postMessage(name, json);
}

void QtWebViewEngine::setMessageHandlers(const std::vector<std::string>& names) {
    auto& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(QString::fromLatin1(kBridgeScriptName))) scripts.remove(old);
    if (names.empty()) return;
    QStringList quotedNames;
    for (const auto& name : names) quotedNames << quoted(name);
    // Messages posted before the channel is up wait for it.
    const QString source = channelSource() + QStringLiteral(R"js(
(function () {
  var queue = [], bridge = null;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.quorvaBridge;
    queue.forEach(function (m) { bridge.postMessage(m[0], m[1]); });
    queue = [];
  });
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = {};
  [%1].forEach(function (name) {
    window.webkit.messageHandlers[name] = {
      postMessage: function (body) {
        var m = [name, JSON.stringify(body === undefined ? null : body)];
        if (bridge) { bridge.postMessage(m[0], m[1]); } else { queue.push(m); }
      }
    };
  });
})();
)js")
                               .arg(quotedNames.join(','));
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kBridgeScriptName));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    scripts.insert(script);
}

void QtWebViewEngine::addUserScript(const QString& source, bool atDocumentEnd, bool mainFrameOnly) {
    QWebEngineScript script;
    script.setName(QStringLiteral("quorva.userScript.%1").arg(++m_userScriptCount));
    script.setSourceCode(source);
    script.setInjectionPoint(atDocumentEnd ? QWebEngineScript::DocumentReady : QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(!mainFrameOnly);
    m_page->scripts().insert(script);
}

}  // namespace platform::ui

extern "C" Q_DECL_EXPORT void quorva_start_web_engine(bool sharedProcessPool) {
    platform::ui::QtAppSchemeHandler::registerScheme();
    // The pool's profile starts the engine's context with it.
    (void)(sharedProcessPool ? platform::ui::sharedProfile() : platform::ui::defaultProfile());
}

extern "C" Q_DECL_EXPORT void quorva_ready_web_page(bool sharedProcessPool, QObject* holder) {
    platform::ui::QtAppSchemeHandler::registerScheme();
    platform::ui::QtWebViewEngine::makeReady(sharedProcessPool, holder);
}

extern "C" Q_DECL_EXPORT platform::ui::WebViewEngine* quorva_make_web_view_engine(
    bool sharedProcessPool, QWidget* parent, platform::ui::WebViewEngine::Client client) {
    // Before the first profile starts the engine, which reads its schemes then.
    platform::ui::QtAppSchemeHandler::registerScheme();
    if (auto* ready = platform::ui::QtWebViewEngine::takeReady(sharedProcessPool, parent, client)) return ready;
    return new platform::ui::QtWebViewEngine(sharedProcessPool, parent, std::move(client));
}
