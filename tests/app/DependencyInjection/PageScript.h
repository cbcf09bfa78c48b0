#pragma once

#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "platform/ui/WebView.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>
#include <optional>

namespace quorva::test {

// The value of a script run in a page, waited for; an answer that comes after the wait is dropped.
inline QVariant pageValue(AppRun& app, platform::ui::WebView* view, const QString& script) {
    if (!view) return {};
    auto value = std::make_shared<std::optional<QVariant>>();
    view->evaluateJavaScript(script, [value](const QVariant& result) { *value = result; });
    app.runUntil([&] { return value->has_value(); });
    return value->value_or(QVariant());
}

// Whether the script's value in the page comes to be `expected`.
inline bool pageShows(AppRun& app, platform::ui::WebView* view, const QString& script, const QString& expected) {
    return app.runUntil([&] { return pageValue(app, view, script).toString() == expected; });
}

}  // namespace quorva::test
