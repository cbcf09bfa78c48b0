/*
 * Fills the screen's view with its page widget, without margins; the widget is watched, not owned,
 * so one already deleted is left out.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPageHost.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsGridPageHost::TombraSportsGridPageHost(QWidget* page) : m_page(page) {}

void TombraSportsGridPageHost::viewDidLoad() {
    ViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_page) layout->addWidget(m_page);
}

}  // namespace quorva
