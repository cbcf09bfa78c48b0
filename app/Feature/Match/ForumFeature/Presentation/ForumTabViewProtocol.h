#pragma once

#include "platform/core/Url.h"
#include "platform/storage/JsonValue.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// What the forum tab (and the forum's profile screen) can be told.
class ForumTabViewProtocol {
public:
    // The script's value as JSON, or the script's error.
    using ScriptCompletion =
        std::function<void(const std::optional<platform::JsonValue>& result, const std::optional<std::string>& error)>;

    virtual ~ForumTabViewProtocol() = default;
    virtual void load(const platform::Url& url) = 0;
    virtual void showErrorView() = 0;
    virtual void evaluate(const std::string& script) = 0;
    virtual void evaluate(const std::string& script, ScriptCompletion completion) = 0;
    virtual void addScriptMessageHandler(const std::string& name, const std::string& script) = 0;
};

}  // namespace quorva
