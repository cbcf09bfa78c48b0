#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>

namespace quorva::TombraSportsGridColors {
namespace {

void paintWith(QWidget* widget, const ColorResource& resource) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(resource));
    // A scroll area's content fills with the base role: the same colour there.
    palette.setColor(QPalette::Base, color(resource));
    widget->setPalette(palette);
}

// A filled widget keeps its named colour, not the colour's value in the look it was filled in:
// a look switch fills it again.
class Refill final : public QObject {
public:
    QHash<QObject*, ColorResource> fills;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::StyleChange) return false;
        if (const auto found = fills.constFind(watched); found != fills.constEnd()) {
            paintWith(static_cast<QWidget*>(watched), *found);
        }
        return false;
    }
};

Refill& refill() {
    static Refill* const instance = new Refill;
    return *instance;
}

}  // namespace

QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::magenta)); }

void fill(QWidget* widget, const ColorResource& resource) {
    paintWith(widget, resource);
    widget->setAutoFillBackground(true);
    Refill& filter = refill();
    if (!filter.fills.contains(widget)) {
        widget->installEventFilter(&filter);
        QObject::connect(widget, &QObject::destroyed, &filter, [&filter, widget] { filter.fills.remove(widget); });
    }
    filter.fills.insert(widget, resource);
}

}  // namespace quorva::TombraSportsGridColors
