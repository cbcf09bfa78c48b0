/*
 * Keeps a table from widget class names to the way they read, and gives Qt one accessibility
 * factory that consults it. install() adds an entry, accessibleFor() wraps a matching widget in a
 * DrawnTextAccessible, and that object asks the registered function for the text whenever an
 * assistive tool queries it. The table is shared by the whole process and guarded by one mutex.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartDrawnTextAccessibility.h"

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QWidget>

#include <map>
#include <mutex>
#include <string>

namespace quorva::CartDrawnTextAccessibility {

namespace {

struct Reading {
    QAccessible::Role role;
    QAccessible::Text kind;
    std::function<QString(const QWidget&)> text;
    bool readOnly;
};

std::mutex g_mutex;
std::map<std::string, Reading>& readings() {
    static std::map<std::string, Reading> all;
    return all;
}

class DrawnTextAccessible final : public QAccessibleWidget {
public:
    DrawnTextAccessible(QWidget* widget, Reading reading)
        : QAccessibleWidget(widget, reading.role), m_reading(std::move(reading)) {}

    // The text is computed from the live widget at each query, so no copy can go stale. Other
    // kinds, such as a description, keep Qt's own answer.
    QString text(QAccessible::Text kind) const override {
        if (kind == m_reading.kind) return m_reading.text(*widget());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Both flags go together: the widget reads as an edit field, but one that does not accept
        // typing.
        if (m_reading.readOnly) {
            state.readOnly = true;
            state.editable = true;
        }
        return state;
    }

private:
    Reading m_reading;
};

// Qt WebEngine asks about objects of its own built without type information, which the
// sanitizer's vptr check cannot read; only the widget flag is looked at before the class name.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    // Returning null tells Qt that this factory has no answer, so it goes on looking elsewhere.
    if (!object || !object->isWidgetType()) return nullptr;
    std::lock_guard lock(g_mutex);
    const auto found = readings().find(className.toStdString());
    if (found == readings().end()) return nullptr;
    // The entry is copied into the new object, which therefore needs neither the table nor the
    // lock later.
    return new DrawnTextAccessible(static_cast<QWidget*>(object), found->second);
}

}  // namespace

void install(const char* className, QAccessible::Role role, QAccessible::Text kind,
             std::function<QString(const QWidget&)> text, bool readOnly) {
    static std::once_flag factory;
    // Registered once however many classes are installed, since the single factory serves the
    // whole table.
    std::call_once(factory, [] { QAccessible::installFactory(accessibleFor); });
    std::lock_guard lock(g_mutex);
    readings().try_emplace(className, Reading{role, kind, std::move(text), readOnly});
}

void notifyChanged(QWidget& widget, const QString& text) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(&widget, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorva::CartDrawnTextAccessibility
