/*
 * Stacks the bullet selector over the pages and passes the news of both to the owner: a chosen
 * bullet leaves as lineChosen, a finished swipe as pageSwiped. Neither one moves the other here,
 * so keeping the two in step is up to the owner. Calls about pages are handed on to the page
 * controller, which holds the list.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportSimpleGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPageViewController.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsGridPagesView::TombraSportsGridPagesView(platform::ui::ViewController& owner, Lines lines, QWidget* parent)
    : QWidget(parent), m_pages(std::make_shared<TombraSportsGridPageViewController>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (lines == Lines::editable) {
        auto* selector = new TombraSportGridSelector(this);
        connect(selector, &TombraSportGridSelector::addTapped, this, &TombraSportsGridPagesView::addTapped);
        m_selector = selector;
    } else {
        m_selector = new TombraSportSimpleGridSelector(this);
    }
    // Connected on the common base class, so both kinds of selector are served; without a selected
    // bet nothing is emitted.
    connect(m_selector, &TombraSportsBulletSelector::valueChanged, this, [this] {
        if (const auto& betId = m_selector->selectedBetId()) emit lineChosen(*betId);
    });
    layout->addWidget(m_selector);
    // Adding the child comes before placing its view and didMove after it, the same order as in
    // embedPager.
    owner.addChild(m_pages);
    layout->addWidget(m_pages->view(), 1);
    m_pages->didMove(&owner);
    m_pages->onPageChanged = [this](int index) { emit pageSwiped(index); };
}

// The controller is shared and may outlive this view, while the callback captures `this`.
TombraSportsGridPagesView::~TombraSportsGridPagesView() { m_pages->onPageChanged = nullptr; }

// Null when the view was built with read-only lines, as the cast checks the actual class.
TombraSportGridSelector* TombraSportsGridPagesView::selector() const { return qobject_cast<TombraSportGridSelector*>(m_selector); }

TombraSportSimpleGridSelector* TombraSportsGridPagesView::simpleSelector() const {
    return qobject_cast<TombraSportSimpleGridSelector*>(m_selector);
}

int TombraSportsGridPagesView::count() const { return m_pages->count(); }

QWidget* TombraSportsGridPagesView::page(int index) const { return m_pages->page(index); }

QWidget* TombraSportsGridPagesView::currentPage() const { return m_pages->currentPage(); }

int TombraSportsGridPagesView::currentIndex() const { return m_pages->currentIndex(); }

void TombraSportsGridPagesView::setCurrentIndex(int index) { m_pages->showPage(index); }

void TombraSportsGridPagesView::turnTo(int index) { m_pages->turnTo(index); }

void TombraSportsGridPagesView::fitPages(std::size_t lines, const std::function<QWidget*(QWidget* parent)>& makePage) {
    // Pages are made without a parent; the host's layout adopts each one when its view loads.
    m_pages->fitPages(lines, [&makePage] { return makePage(nullptr); });
}

void TombraSportsGridPagesView::removeAllPages() { m_pages->removeAllPages(); }

}  // namespace quorva
