#pragma once

#include "platform/core/Clock.h"
#include "platform/ui/WebViewEngine.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <functional>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace platform::ui {

// A web page in a widget, with the phone web view's vocabulary: navigation decisions, the
// end of each main-frame navigation, script evaluation, named script message handlers
// (`window.webkit.messageHandlers.<name>.postMessage(body)` in the page) and user scripts.
// Pages opening a new window load in this same view. The browser engine is loaded with the
// first web view made.
class WebView : public QWidget {
    Q_OBJECT
public:
    using MessageHandler = std::function<void(const QVariant& body)>;
    using ScriptCompletion = std::function<void(const QVariant& result)>;

    // A message body larger than this is dropped: it comes from the page.
    static constexpr int kMaximumMessageBytes = 256 * 1024;

    // `sharedProcessPool`: pages of such views share cookies and web storage with each other.
    explicit WebView(bool sharedProcessPool, QWidget* parent = nullptr);
    ~WebView() override;

    // The engine readied before the first view, in two steps each a long turn of the main thread
    // (the first view takes both at once): its libraries loaded, then its start for views of that
    // pool (its threads and helper process, and their memory). A step done is not done again.
    static void loadEngine();
    static void startEngine(bool sharedProcessPool);
    static bool isEngineLoaded();
    static bool isEngineStarted(bool sharedProcessPool);
    // A third, after the start: a page of that pool made ahead with its widget (its renderer
    // process started, its drawing set up), which the next view of the pool takes, so that
    // view's making and first load wait for neither.
    // A page no view took goes with `holder`.
    static void readyPage(bool sharedProcessPool, QObject& holder);
    static bool isPageReady(bool sharedProcessPool);

    // Loads the URL; a load that has not ended after `timeoutSeconds` is stopped and fails.
    void load(const QUrl& url, double timeoutSeconds = 60);
    // An HTML text of the app, its address `basePath` inside `folder` on the app's scheme: the
    // page and what it loads reach the files of that folder and no other file. A folder whose
    // host is refused fails the load.
    void loadHtml(const QString& html, const AppFolder& folder, const QString& basePath, double timeoutSeconds = 60);
    void stopLoading();
    QUrl url() const;

    void evaluateJavaScript(const QString& script, ScriptCompletion completion = {});
    void addScriptMessageHandler(const std::string& name, MessageHandler handler);
    void removeScriptMessageHandler(const std::string& name);
    void addUserScript(const QString& source, bool atDocumentEnd, bool mainFrameOnly);

    // One navigation the page, or the app, starts.
    struct NavigationRequest {
        QUrl url;
        bool isMainFrame = true;
        // A main-frame link activation that follows a real click or key press of the person on
        // this view within `kGestureReach`: at most one navigation claims each such gesture. A
        // script's navigation, a timer's or a subframe's never does.
        bool followsUserGesture = false;
    };
    // How long after the person's press (or its release) a link's navigation still comes from
    // it: the engine reports the click's navigation well within it, but a page's timer that
    // fires later cannot spend a press that hit no link.
    static constexpr std::chrono::milliseconds kGestureReach{2000};
    // The clock the gestures are timed on; the system's unless set.
    void setClock(std::shared_ptr<const platform::ClockProtocol> clock);

    // Asked for every navigation; false cancels it.
    std::function<bool(const NavigationRequest& request)> decidePolicy;
    // The main frame's navigation ended, with success or not.
    std::function<void()> didFinishNavigation;
    std::function<void()> didFailNavigation;

    // Space kept free under the page (for a bar laid over the bottom of the view).
    void setBottomContentInset(int inset);
    int bottomContentInset() const { return m_bottomInset; }

signals:
    // Every main-frame navigation's end, after the callbacks above ran.
    void navigationEnded(bool ok);
    // A main-frame navigation of the page's that `decidePolicy` refused has ended: no load,
    // nothing failed, the page as it was. (A load the app asked for that is refused fails.)
    void navigationRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchForGestures(QObject* object);
    bool decide(const QUrl& url, bool isMainFrame, bool linkClicked);
    void deliverMessage(const QString& name, const QString& json);
    void installBridgeScript();
    void loadEnded(bool ok);
    void loadRefused(const QUrl& url);

    std::unique_ptr<WebViewEngine> m_engine;
    QTimer* m_timeout = nullptr;
    std::map<std::string, MessageHandler> m_handlers;
    int m_userScriptCount = 0;
    int m_bottomInset = 0;
    // When the person last pressed or released on the page, while no navigation has claimed it.
    std::optional<platform::TimePoint> m_gestureAt;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    // A load the app asked for has not ended yet, and its address.
    bool m_loadAsked = false;
    QUrl m_askedUrl;
    // Main-frame navigations the engine started that have not ended.
    int m_navigations = 0;
};

}  // namespace platform::ui
