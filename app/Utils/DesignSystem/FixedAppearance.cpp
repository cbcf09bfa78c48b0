#include "app/Utils/DesignSystem/FixedAppearance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QVariant>

namespace quorva::FixedAppearance {
namespace {

constexpr const char* kProperty = "quorva.fixedAppearance";

// Paints and look changes of a widget under a fixed look are delivered inside its scope. The
// filter sees every event of the application, so it answers at once while no root is alive.
class Filter final : public QObject {
public:
    int roots = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (roots == 0 || m_delivering == watched) return false;
        if (event->type() != QEvent::Paint && event->type() != QEvent::StyleChange) return false;
        if (!watched->isWidgetType()) return false;
        const auto look = of(static_cast<QWidget*>(watched));
        if (!look || *look == currentAppearance()) return false;
        ScopedAppearance scope(*look);
        QObject* const previous = m_delivering;
        m_delivering = watched;
        // Delivered here, inside the scope; QObject::event is the widget's own handler.
        const bool handled = watched->event(event);
        m_delivering = previous;
        (void)handled;
        return true;
    }

private:
    QObject* m_delivering = nullptr;
};

Filter& filter() {
    static Filter* const instance = [] {
        auto* made = new Filter;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *instance;
}

}  // namespace

void set(QWidget& root, Appearance appearance) {
    const bool first = !root.property(kProperty).isValid();
    root.setProperty(kProperty, appearance == Appearance::dark ? 1 : 0);
    if (!first) return;
    Filter& installed = filter();
    ++installed.roots;
    QObject::connect(&root, &QObject::destroyed, &installed, [&installed] { --installed.roots; });
}

std::optional<Appearance> of(const QWidget* widget) {
    for (const QWidget* node = widget; node != nullptr; node = node->parentWidget()) {
        const QVariant value = node->property(kProperty);
        if (value.isValid()) return value.toInt() == 1 ? Appearance::dark : Appearance::light;
    }
    return std::nullopt;
}

}  // namespace quorva::FixedAppearance
