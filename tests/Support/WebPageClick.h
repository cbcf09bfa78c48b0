#pragma once

#include "tests/Support/QtEventLoop.h"

#include "platform/ui/WebView.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <optional>

namespace testsupport {

// The widget the browser engine draws a web view's page into, which gets the person's input.
inline QWidget* pageSurface(platform::ui::WebView* view) {
    auto* engineView = view ? view->findChild<QWidget*>() : nullptr;
    if (!engineView) return nullptr;
    return engineView->focusProxy() ? engineView->focusProxy() : engineView;
}

// A real mouse click, as a person makes it, in the middle of the page element of that id:
// false when the element has no box on screen.
inline bool clickPageElement(platform::ui::WebView* view, const QString& id) {
    std::optional<QVariant> box;
    view->evaluateJavaScript(QStringLiteral("(function () { var e = document.getElementById('%1'); if (!e) return null;"
                                            " e.scrollIntoView(); var r = e.getBoundingClientRect();"
                                            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                 .arg(id),
                             [&](const QVariant& result) { box = result; });
    if (!processEventsUntil([&] { return box.has_value(); })) return false;
    const QVariantList middle = box->toList();
    QWidget* surface = pageSurface(view);
    if (middle.size() != 2 || !surface) return false;
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(middle[0].toDouble()), static_cast<int>(middle[1].toDouble())));
    return true;
}

}  // namespace testsupport
