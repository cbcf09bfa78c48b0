#pragma once

#include "platform/core/Url.h"
#include "platform/storage/JsonValue.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// The web-view screen as its presenter sees it.
class ZNTWebViewProtocol {
public:
    // The script's value as JSON, or the script's error.
    using ScriptCompletion =
        std::function<void(const std::optional<platform::JsonValue>& result, const std::optional<std::string>& error)>;

    virtual ~ZNTWebViewProtocol() = default;
    virtual void load(const platform::Url& url) = 0;
    // Runs a script in the page; its result is ignored.
    virtual void evaluateJavaScript(const std::string& script) = 0;
    virtual void evaluateJavaScript(const std::string& script, ScriptCompletion completion) = 0;
    // The retry page.
    virtual void showError() = 0;
    // The page shown for a first address that may not be opened.
    virtual void showNotAllowedError() = 0;
};

}  // namespace quorva
