#include "platform/ui/WebView.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtWebChannel/QWebChannel>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineCore/QWebEngineScript>
#include <QtWebEngineCore/QWebEngineScriptCollection>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QVBoxLayout>

#include <spdlog/spdlog.h>

namespace platform::ui {
namespace {

constexpr const char* kBridgeScriptName = "quorva.messageHandlers";

// One profile for every view that shares its pool, kept for the life of the process.
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = new QWebEngineProfile(QStringLiteral("shared"));
    return profile;
}

QString quoted(const std::string& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

}  // namespace

class WebViewPage final : public QWebEnginePage {
public:
    WebViewPage(QWebEngineProfile* profile, WebView& owner) : QWebEnginePage(profile, &owner), m_owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !m_owner.decidePolicy || m_owner.decidePolicy(url, isMainFrame);
    }
    // A link with a target, or a script opening a window, loads here: the new window's page
    // only catches the address, which then goes through this page's own navigation policy.
    QWebEnginePage* createWindow(WebWindowType) override;

private:
    WebView& m_owner;
};

class WebViewPopupCatcher final : public QWebEnginePage {
public:
    WebViewPopupCatcher(QWebEngineProfile* profile, WebView& owner) : QWebEnginePage(profile, &owner), m_owner(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && !m_caught) {
            m_caught = true;
            QPointer<WebView> owner(&m_owner);
            QMetaObject::invokeMethod(
                &m_owner, [owner, url] { if (owner) owner->engineView()->page()->load(url); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    WebView& m_owner;
    bool m_caught = false;
};

QWebEnginePage* WebViewPage::createWindow(WebWindowType) { return new WebViewPopupCatcher(profile(), m_owner); }

// What the page's handlers post to, through the web channel.
class WebViewBridge final : public QObject {
    Q_OBJECT
public:
    explicit WebViewBridge(WebView& owner) : QObject(&owner), m_owner(owner) {}
    Q_INVOKABLE void postMessage(const QString& name, const QString& json) { m_owner.deliverMessage(name, json); }

private:
    WebView& m_owner;
};

WebView::WebView(bool sharedProcessPool, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    m_page = new WebViewPage(sharedProcessPool ? sharedProfile() : QWebEngineProfile::defaultProfile(), *this);
    m_view->setPage(m_page);
    layout->addWidget(m_view);

    m_bridge = new WebViewBridge(*this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("quorvaBridge"), m_bridge);
    m_page->setWebChannel(m_channel);

    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_page->triggerAction(QWebEnginePage::Stop);
        loadEnded(false);
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!m_timeout->isActive()) return;  // already ended by the time-out
        loadEnded(ok);
    });
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        if (!m_timeout->isActive()) m_timeout->start(60'000);
    });
}

WebView::~WebView() {
    // The page goes before the profile it uses.
    m_view->setPage(nullptr);
    delete m_page;
}

void WebView::load(const QUrl& url, double timeoutSeconds) {
    m_timeout->start(static_cast<int>(timeoutSeconds * 1000));
    m_page->load(url);
}

void WebView::stopLoading() {
    m_timeout->stop();
    m_page->triggerAction(QWebEnginePage::Stop);
}

QUrl WebView::url() const { return m_page->url(); }

void WebView::loadEnded(bool ok) {
    m_timeout->stop();
    if (ok) {
        if (didFinishNavigation) didFinishNavigation();
    } else if (didFailNavigation) {
        didFailNavigation();
    }
    emit navigationEnded(ok);
}

void WebView::evaluateJavaScript(const QString& script, ScriptCompletion completion) {
    if (completion) {
        m_page->runJavaScript(script, [completion = std::move(completion)](const QVariant& result) { completion(result); });
    } else {
        m_page->runJavaScript(script);
    }
}

void WebView::addScriptMessageHandler(const std::string& name, MessageHandler handler) {
    m_handlers[name] = std::move(handler);
    installBridgeScript();
}

void WebView::removeScriptMessageHandler(const std::string& name) {
    m_handlers.erase(name);
    installBridgeScript();
}

void WebView::installBridgeScript() {
    auto& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(QString::fromLatin1(kBridgeScriptName))) scripts.remove(old);
    if (m_handlers.empty()) return;
    static const QString channelSource = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    QStringList names;
    for (const auto& [name, handler] : m_handlers) names << quoted(name);
    // Messages posted before the channel is up wait for it.
    const QString source = channelSource + QStringLiteral(R"js(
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
                               .arg(names.join(','));
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kBridgeScriptName));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    scripts.insert(script);
}

void WebView::deliverMessage(const QString& name, const QString& json) {
    if (json.size() > kMaximumMessageBytes) {
        spdlog::warn("WebView: message to {} dropped, {} bytes", name.toStdString(), json.size());
        return;
    }
    const auto it = m_handlers.find(name.toStdString());
    if (it == m_handlers.end() || !it->second) return;
    const QJsonDocument document = QJsonDocument::fromJson(("[" + json + "]").toUtf8());
    if (!document.isArray()) return;
    it->second(document.array().at(0).toVariant());
}

void WebView::addUserScript(const QString& source, bool atDocumentEnd, bool mainFrameOnly) {
    QWebEngineScript script;
    script.setName(QStringLiteral("quorva.userScript.%1").arg(++m_userScriptCount));
    script.setSourceCode(source);
    script.setInjectionPoint(atDocumentEnd ? QWebEngineScript::DocumentReady : QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(!mainFrameOnly);
    m_page->scripts().insert(script);
}

void WebView::setBottomContentInset(int inset) {
    m_bottomInset = inset;
    layout()->setContentsMargins(0, 0, 0, inset);
}

}  // namespace platform::ui

#include "WebView.moc"
