#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"

namespace quorva::TombraSportsGridColors {

QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::magenta)); }

void fill(QWidget* widget, const ColorResource& resource) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(resource));
    // A scroll area's content fills with the base role: the same colour there.
    palette.setColor(QPalette::Base, color(resource));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace quorva::TombraSportsGridColors
