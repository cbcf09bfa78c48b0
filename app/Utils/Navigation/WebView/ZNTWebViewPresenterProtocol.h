#pragma once

#include "app/Utils/Navigation/WebView/WebNavigationRequest.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewProtocol.h"

#include "platform/core/Url.h"

namespace quorva {

class ZNTWebViewPresenterProtocol {
public:
    // What becomes of a navigation the page starts.
    enum class Navigation {
        load,           // an allowed page: shown here, in the main frame or a subframe
        openInBrowser,  // an https page of another host, clicked in the main frame: the desktop browser shows it
        handToApp,      // a link into the app itself, clicked in the main frame
        refuse,         // anything else: nothing happens
    };

    virtual ~ZNTWebViewPresenterProtocol() = default;
    // Not owned; kept while the screen shows.
    virtual void attachView(ZNTWebViewProtocol* view) = 0;
    virtual void detachView() = 0;
    // First load: only an allowed address is opened.
    virtual void load(const platform::Url& url) = 0;
    virtual void viewWillAppear() = 0;
    virtual void viewWillDisappear() = 0;
    // Loads again; the navigation check still applies.
    virtual void reload(const platform::Url& url) = 0;
    // Asked for every navigation, the first load included.
    virtual Navigation navigation(const WebNavigationRequest& request) const = 0;
    // The main frame finished loading the page at `mainFrameUrl`.
    virtual void webViewDidFinishLoading(const platform::Url& mainFrameUrl) = 0;
    virtual void webViewDidFailLoading() = 0;
};

}  // namespace quorva
