#pragma once

#include <QtCore/QString>
#include <QtGui/QAccessible>

#include <functional>

class QWidget;

namespace quorva {

// The cart's widgets that draw their own text (stake fields, figures) read to assistive tools
// as the line edit or label they stand for.
namespace CartDrawnTextAccessibility {

// Registers what `className` reads as: `role`, with `text` answering for `kind`. A second
// call for a class is ignored.
void install(const char* className, QAccessible::Role role, QAccessible::Text kind,
             std::function<QString(const QWidget&)> text, bool readOnly = false);
// Tells an assistive tool, when one listens, that the widget's text changed.
void notifyChanged(QWidget& widget, const QString& text);

}  // namespace CartDrawnTextAccessibility

}  // namespace quorva
