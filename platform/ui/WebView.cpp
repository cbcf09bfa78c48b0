#include "platform/ui/WebView.h"

#include "platform/core/ModuleLoader.h"
#include "platform/ui/WebViewEngine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

namespace platform::ui {
namespace {

// The engine's module, from the build's modules folder.
struct EngineModule {
    WebViewEngineMaker make = nullptr;
    WebEngineStarter start = nullptr;
    WebPageReadier ready = nullptr;
};

bool g_engineLoaded = false;
// The pools whose engine has started: shared, and not.
bool g_engineStarted[2] = {false, false};
// The pools with a page made ahead that no view has taken yet.
bool g_pageReady[2] = {false, false};

const EngineModule& engineModule() {
    static const EngineModule loaded = [] {
        const ModuleLoader maker = ModuleLoader::load(kWebViewEngineModuleFileName, kWebViewEngineEntry);
        const ModuleLoader starter = ModuleLoader::load(kWebViewEngineModuleFileName, kWebEngineStartEntry);
        const ModuleLoader readier = ModuleLoader::load(kWebViewEngineModuleFileName, kWebPageReadyEntry);
        for (const ModuleLoader* entry : {&maker, &starter, &readier}) {
            if (entry->isLoaded()) continue;
            std::fprintf(stderr, "Fatal error: the web view's engine cannot be loaded: %s\n", entry->error().c_str());
            std::abort();
        }
        g_engineLoaded = true;
        return EngineModule{reinterpret_cast<WebViewEngineMaker>(maker.entry()), reinterpret_cast<WebEngineStarter>(starter.entry()),
                            reinterpret_cast<WebPageReadier>(readier.entry())};
    }();
    return loaded;
}

WebViewEngineMaker engineMaker() { return engineModule().make; }

// The engine, loaded with the first web view, needs the contexts shared from the application's
// start, as it would set them itself were it linked: set before `main`, in every program that
// has web views.
void shareContextsForTheEngine() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }
Q_CONSTRUCTOR_FUNCTION(shareContextsForTheEngine)

}  // namespace

WebView::WebView(bool sharedProcessPool, QWidget* parent)
    : QWidget(parent), m_clock(std::make_shared<platform::SystemClock>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_engine->stop();
        loadEnded(false);
    });

    WebViewEngine::Client client;
    client.decidePolicy = [this](const QUrl& url, bool isMainFrame, bool linkClicked) {
        return decide(url, isMainFrame, linkClicked);
    };
    client.loadStarted = [this] {
        ++m_navigations;
        if (!m_timeout->isActive()) m_timeout->start(60'000);
    };
    client.loadFinished = [this](bool ok) {
        if (m_navigations > 0) --m_navigations;
        if (!m_timeout->isActive()) return;  // already ended by the time-out
        loadEnded(ok);
    };
    client.loadRefused = [this](const QUrl& url) { loadRefused(url); };
    client.postMessage = [this](const QString& name, const QString& json) { deliverMessage(name, json); };
    m_engine.reset(engineMaker()(sharedProcessPool, this, std::move(client)));
    g_engineStarted[sharedProcessPool] = true;
    // The engine hands it the page made ahead, if one waited.
    g_pageReady[sharedProcessPool] = false;
    layout->addWidget(m_engine->widget());
    watchForGestures(m_engine->widget());
}

// The engine draws into child widgets it makes as it goes: each is watched once it appears.
void WebView::watchForGestures(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) watchForGestures(child);
    }
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child && child->isWidgetType()) watchForGestures(child);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            // Spontaneous only: an event posted by code is no person's gesture.
            if (event->spontaneous()) m_gestureAt = m_clock->now();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool WebView::decide(const QUrl& url, bool isMainFrame, bool linkClicked) {
    NavigationRequest request{url, isMainFrame, false};
    if (isMainFrame) {
        // The first main-frame navigation after a gesture claims it, link or not, so a page's
        // own navigations cannot save it for later; nor can its timers, once the gesture is old.
        request.followsUserGesture = linkClicked && m_gestureAt && m_clock->now() - *m_gestureAt <= kGestureReach;
        m_gestureAt.reset();
    }
    return !decidePolicy || decidePolicy(request);
}

WebView::~WebView() = default;

void WebView::loadEngine() { (void)engineModule(); }

void WebView::startEngine(bool sharedProcessPool) {
    if (g_engineStarted[sharedProcessPool]) return;
    engineModule().start(sharedProcessPool);
    g_engineStarted[sharedProcessPool] = true;
}

void WebView::readyPage(bool sharedProcessPool, QObject& holder) {
    if (g_pageReady[sharedProcessPool]) return;
    startEngine(sharedProcessPool);
    engineModule().ready(sharedProcessPool, &holder);
    g_pageReady[sharedProcessPool] = true;
    QObject::connect(&holder, &QObject::destroyed, [sharedProcessPool] { g_pageReady[sharedProcessPool] = false; });
}

bool WebView::isEngineLoaded() { return g_engineLoaded; }

bool WebView::isEngineStarted(bool sharedProcessPool) { return g_engineStarted[sharedProcessPool]; }

bool WebView::isPageReady(bool sharedProcessPool) { return g_pageReady[sharedProcessPool]; }

void WebView::setClock(std::shared_ptr<const platform::ClockProtocol> clock) {
    m_clock = clock ? std::move(clock) : std::make_shared<platform::SystemClock>();
}

void WebView::load(const QUrl& url, double timeoutSeconds) {
    m_loadAsked = true;
    m_askedUrl = url;
    m_timeout->start(static_cast<int>(timeoutSeconds * 1000));
    m_engine->load(url);
}

void WebView::loadHtml(const QString& html, const AppFolder& folder, const QString& basePath, double timeoutSeconds) {
    m_loadAsked = true;
    m_askedUrl = QUrl();
    m_timeout->start(static_cast<int>(timeoutSeconds * 1000));
    if (!m_engine->loadHtml(html, folder, basePath)) {
        spdlog::warn("WebView: no page on host {}", folder.host.toStdString());
        m_timeout->stop();
        // As a load would: after the caller has returned.
        QTimer::singleShot(0, this, [this] { loadEnded(false); });
    }
}

void WebView::stopLoading() {
    m_loadAsked = false;
    m_navigations = 0;
    m_timeout->stop();
    m_engine->stop();
}

QUrl WebView::url() const { return m_engine->url(); }

void WebView::loadEnded(bool ok) {
    // One end for whatever was on its way: the engine does not end each navigation another replaced.
    m_loadAsked = false;
    m_navigations = 0;
    m_timeout->stop();
    if (ok) {
        if (didFinishNavigation) didFinishNavigation();
    } else if (didFailNavigation) {
        didFailNavigation();
    }
    emit navigationEnded(ok);
}

void WebView::loadRefused(const QUrl& url) {
    if (m_navigations > 0) --m_navigations;
    // The address the app asked for, or where it led, cannot be shown: that load failed.
    const auto comparable = [](const QUrl& address) {
        return address.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
    };
    if (m_loadAsked && (m_navigations == 0 || comparable(url) == comparable(m_askedUrl))) {
        if (m_timeout->isActive()) loadEnded(false);
        return;
    }
    // The time-out watched that navigation alone: nothing else is on its way.
    if (m_navigations == 0 && !m_loadAsked) m_timeout->stop();
    emit navigationRefused();
}

void WebView::evaluateJavaScript(const QString& script, ScriptCompletion completion) {
    m_engine->runJavaScript(script, std::move(completion));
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
    std::vector<std::string> names;
    for (const auto& [name, handler] : m_handlers) names.push_back(name);
    m_engine->setMessageHandlers(names);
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
    m_engine->addUserScript(source, atDocumentEnd, mainFrameOnly);
}

void WebView::setBottomContentInset(int inset) {
    m_bottomInset = inset;
    layout()->setContentsMargins(0, 0, 0, inset);
}

}  // namespace platform::ui
