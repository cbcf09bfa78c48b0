#pragma once

#include "platform/core/AppScheme.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace platform::ui {

// A folder of the app served on the app's scheme at `<kAppScheme>://<host>/`.
struct AppFolder {
    QString host;  // lower-case letters, digits and "-"
    QString path;
};

// The browser engine behind a `WebView`. It lives in a module of its own, loaded when the first
// web view is made: a start that shows no web page never loads the engine's libraries.
class WebViewEngine {
public:
    // What the engine tells its view; called on the main thread.
    struct Client {
        // `linkClicked`: the engine reports a link's activation, which a script can also fake;
        // the view checks for a real input event besides.
        std::function<bool(const QUrl& url, bool isMainFrame, bool linkClicked)> decidePolicy;
        std::function<void()> loadStarted;
        std::function<void(bool ok)> loadFinished;
        // A main-frame navigation to `url` that `decidePolicy` (or the engine's own rule)
        // refused has ended: nothing was loaded, and the page stays as it was.
        std::function<void(const QUrl& url)> loadRefused;
        // A page's `window.webkit.messageHandlers.<name>.postMessage(body)`, the body as JSON.
        std::function<void(const QString& name, const QString& json)> postMessage;
    };

    virtual ~WebViewEngine() = default;

    // The page's widget, owned by the parent given at creation.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    // An HTML text at `basePath` inside `folder`, on the app's scheme; false when the folder's
    // host is refused.
    virtual bool loadHtml(const QString& html, const AppFolder& folder, const QString& basePath) = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant& result)> completion) = 0;
    // The handler names a page may post to; none removes the bridge.
    virtual void setMessageHandlers(const std::vector<std::string>& names) = 0;
    virtual void addUserScript(const QString& source, bool atDocumentEnd, bool mainFrameOnly) = 0;
};

// The module's one entry point, `quorva_make_web_view_engine`: an engine whose widget is a
// child of `parent`; the caller owns the engine and deletes it before `parent` goes.
using WebViewEngineMaker = WebViewEngine* (*)(bool sharedProcessPool, QWidget* parent, WebViewEngine::Client client);
inline constexpr const char* kWebViewEngineEntry = "quorva_make_web_view_engine";
// Its second entry, `quorva_start_web_engine`: the engine started for views of that pool before
// any view is made (its threads and helper process); again, it does nothing.
using WebEngineStarter = void (*)(bool sharedProcessPool);
inline constexpr const char* kWebEngineStartEntry = "quorva_start_web_engine";
// Its third, `quorva_ready_web_page`: a page of that pool made ahead on the started engine, which
// the next view of that pool takes; again while one waits, it does nothing. One no view took goes
// with `holder`, while the application still runs (at its end the page's drawing is gone).
using WebPageReadier = void (*)(bool sharedProcessPool, QObject* holder);
inline constexpr const char* kWebPageReadyEntry = "quorva_ready_web_page";
inline constexpr const char* kWebViewEngineModuleFileName = "libquorva_webengine.so";

}  // namespace platform::ui
