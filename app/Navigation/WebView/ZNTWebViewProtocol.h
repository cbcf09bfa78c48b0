#pragma once

#include "platform/core/Url.h"

#include <string>

namespace quorva {

// The web-view screen as its presenter sees it.
class ZNTWebViewProtocol {
public:
    virtual ~ZNTWebViewProtocol() = default;
    virtual void load(const platform::Url& url) = 0;
    // Runs a script in the page; its result is ignored.
    virtual void evaluateJavaScript(const std::string& script) = 0;
    // The retry page.
    virtual void showError() = 0;
    // The page shown for a first address that may not be opened.
    virtual void showNotAllowedError() = 0;
};

}  // namespace quorva
