#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsGridPagesView::TombraSportsGridPagesView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_selector = new TombraSportGridSelector(this);
    connect(m_selector, &TombraSportGridSelector::valueChanged, this, [this] {
        if (const auto& betId = m_selector->selectedBetId()) emit lineChosen(*betId);
    });
    connect(m_selector, &TombraSportGridSelector::addTapped, this, &TombraSportsGridPagesView::addTapped);
    layout->addWidget(m_selector);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);
}

int TombraSportsGridPagesView::count() const { return m_pages->count(); }

QWidget* TombraSportsGridPagesView::page(int index) const { return m_pages->widget(index); }

QWidget* TombraSportsGridPagesView::currentPage() const { return m_pages->currentWidget(); }

int TombraSportsGridPagesView::currentIndex() const { return m_pages->currentIndex(); }

void TombraSportsGridPagesView::setCurrentIndex(int index) {
    if (index >= 0 && index < m_pages->count()) m_pages->setCurrentIndex(index);
}

void TombraSportsGridPagesView::fitPages(std::size_t lines, const std::function<QWidget*(QWidget* parent)>& makePage) {
    const int wanted = static_cast<int>(lines);
    while (m_pages->count() > wanted) dropPage(0);
    while (m_pages->count() < wanted) m_pages->addWidget(makePage(m_pages));
}

void TombraSportsGridPagesView::removeAllPages() {
    while (m_pages->count() > 0) dropPage(0);
}

void TombraSportsGridPagesView::dropPage(int index) {
    QWidget* page = m_pages->widget(index);
    m_pages->removeWidget(page);
    page->hide();
    // Later: the page may be the one whose signal is being handled.
    page->deleteLater();
}

}  // namespace quorva
