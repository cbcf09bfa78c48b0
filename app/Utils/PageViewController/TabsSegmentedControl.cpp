/*
 * Draws a row of tab buttons over a horizontal gradient and keeps track of the selected one.
 * setTabs chooses the layout first, then swaps the buttons, sizes the scroll content and selects
 * the first tab, each step relying on the one before. In both modes the buttons sit in
 * m_stackView, which moves between the control's own layout and a scroll area. A null m_scrollView
 * is what marks the fixed mode, and the scroll helpers then do nothing. Taps and selection from
 * code share m_selectedTabIndex and scrollToVisible.
 */
#include "app/Utils/PageViewController/TabsSegmentedControl.h"

#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Views/DividerLine.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace quorva {

TabsSegmentedControl::TabsSegmentedControl(QWidget* parent) : QWidget(parent) {
    setup();
}

void TabsSegmentedControl::setup() {
    m_gradientLayer.startPoint = {0, 0.5};
    m_gradientLayer.endPoint = {1, 0.5};
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_stackView = new QWidget(this);
    m_stackLayout = new QHBoxLayout(m_stackView);
    m_stackLayout->setContentsMargins(0, 0, 0, 0);
    m_stackLayout->setSpacing(0);
    m_layout->addWidget(m_stackView);
    // Must exist before the style sheet is set: that can send a StyleChange, and changeEvent then
    // calls applyAppearance, which uses the divider. It is in no layout, so placeDivider positions
    // it by hand.
    m_divider = new DividerLine(this);
    // The control paints its own gradient: a style sheet of the screen around it that paints
    // plain widgets (the bet-slip sheet's) must not paint the plain containers over it.
    setStyleSheet(QStringLiteral(".QWidget { background: transparent; }"));
    applyAppearance();
    placeDivider();
}

void TabsSegmentedControl::applyAppearance() {
    m_gradientLayer.applyBackgroundGradient1();
    // The hairline only shows against the dark appearance's gradient.
    m_divider->setVisible(currentAppearance() == Appearance::dark);
    update();
}

void TabsSegmentedControl::setTabs(const std::vector<TabUIModel>& tabs, bool isScrollable) {
    if (isScrollable) {
        setupScrollableLayout();
    } else {
        setupFixedLayout();
    }
    // A tap may be what replaces the tabs: the tapped button is still in its own handler.
    while (QLayoutItem* item = m_stackLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so the old button is hidden now to keep it from
            // showing beside the new ones.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands over the layout item but not its widget; a stretch has no widget and only
        // the item goes.
        delete item;
    }
    std::vector<TabButton*> buttons;
    for (const TabUIModel& model : tabs) {
        if (isScrollable && !buttons.empty()) {
            // Equal spacing: the room left over goes between the tabs.
            m_stackLayout->addStretch(1);
        }
        auto* button = new TabButton(QString::fromStdString(model.text), model.image,
                                     isScrollable ? TabButton::Style::compact : TabButton::Style::regular, m_stackView);
        platform::ui::setAccessibilityIdentifier(button, model.accessibilityId);
        connect(button, &QAbstractButton::clicked, this, [this, button] { onTouchUpInsideTab(button); });
        // An equal stretch of 1 shares the width: three tabs in 390 get 130 each, as long as their
        // minimum widths allow it.
        m_stackLayout->addWidget(button, isScrollable ? 0 : 1);
        // A hidden widget takes no room in a layout, so the button must be shown before
        // fitScrollContent measures the row.
        button->show();
        buttons.push_back(button);
    }
    // Replaced before selectTab runs, which would otherwise deselect buttons already waiting for
    // deletion.
    m_tabs = std::move(buttons);
    fitScrollContent();
    selectTab(0);
    // A scroll area created after the divider is stacked above it and would cover the line.
    m_divider->raise();
}

void TabsSegmentedControl::setupScrollableLayout() {
    if (!m_scrollView) {
        m_scrollView = new QScrollArea(this);
        m_scrollView->setFrameShape(QFrame::NoFrame);
        m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setWidgetResizable(false);
        // The gradient of the control shows through.
        m_scrollView->viewport()->setAutoFillBackground(false);
        m_scrollView->viewport()->installEventFilter(this);
    }
    m_layout->removeWidget(m_scrollView);
    m_layout->removeWidget(m_stackView);
    m_layout->addWidget(m_scrollView);
    if (m_scrollView->widget() != m_stackView) {
        m_scrollView->setWidget(m_stackView);
    }
    // QScrollArea::setWidget switches this on, so it has to be turned off after that call for the
    // gradient to stay visible.
    m_stackView->setAutoFillBackground(false);
    m_scrollView->show();
}

void TabsSegmentedControl::setupFixedLayout() {
    if (m_scrollView) {
        m_layout->removeWidget(m_scrollView);
        // The stack view leaves the scroll view before it goes, so it survives it.
        m_scrollView->takeWidget();
        m_scrollView->viewport()->removeEventFilter(this);
        m_scrollView->hide();
        m_scrollView->deleteLater();
        m_scrollView = nullptr;
    }
    m_layout->removeWidget(m_stackView);
    m_stackView->setParent(this);
    m_layout->addWidget(m_stackView);
    // Changing a widget's parent hides it in Qt, even when the new parent is visible.
    m_stackView->show();
}

// The content is sized here rather than by the scroll area, so the scroll range is right as
// soon as the tabs change.
void TabsSegmentedControl::fitScrollContent() {
    if (!m_scrollView) {
        return;
    }
    m_stackLayout->activate();
    const QWidget* viewport = m_scrollView->viewport();
    // Tabs needing 520 in a viewport of 390 give content 520 wide, so 130 to scroll. Tabs needing
    // 300 are widened to 390, and the stretches share the other 90.
    m_stackView->resize(std::max(m_stackView->sizeHint().width(), viewport->width()), viewport->height());
    // Places the buttons at once, because scrollToVisible reads their geometry right after
    // setTabs.
    m_stackLayout->activate();
}

bool TabsSegmentedControl::eventFilter(QObject* watched, QEvent* event) {
    if (m_scrollView && watched == m_scrollView->viewport() && event->type() == QEvent::Resize) {
        fitScrollContent();
    }
    return QWidget::eventFilter(watched, event);
}

// Also resets the index to 0, so a caller sets m_selectedTabIndex after this call, not before.
void TabsSegmentedControl::deselectAllTabs() {
    m_selectedTabIndex = 0;
    if (m_tabs) {
        for (TabButton* button : *m_tabs) button->setSelected(false);
    }
}

void TabsSegmentedControl::selectTab(int index) {
    if (!m_tabs || index < 0 || index >= static_cast<int>(m_tabs->size())) {
        return;
    }
    deselectAllTabs();
    m_selectedTabIndex = index;
    TabButton* button = (*m_tabs)[static_cast<std::size_t>(index)];
    button->setSelected(true);
    scrollToVisible(button);
}

// A tap on the tab already selected changes nothing and emits nothing. Otherwise the index is
// stored before valueChanged, so a slot reading selectedTabIndex gets the new tab.
void TabsSegmentedControl::onTouchUpInsideTab(TabButton* sender) {
    if (!m_tabs) {
        return;
    }
    const auto found = std::find(m_tabs->begin(), m_tabs->end(), sender);
    if (found == m_tabs->end()) {
        return;
    }
    const int index = static_cast<int>(found - m_tabs->begin());
    if (index == m_selectedTabIndex) {
        return;
    }
    deselectAllTabs();
    sender->setSelected(true);
    m_selectedTabIndex = index;
    scrollToVisible(sender);
    emit valueChanged();
}

// Moves the scroll position just far enough to show the whole tab. With a viewport of 390 at
// position 0, a tab from 400 to 500 gives 500 - 390 = 110; from 110, a tab starting at 50 gives
// 50. The left edge is tested last, so it wins when a tab is wider than the viewport.
void TabsSegmentedControl::scrollToVisible(const TabButton* button) {
    if (!m_scrollView) {
        return;
    }
    QScrollBar* bar = m_scrollView->horizontalScrollBar();
    const QRect frame = button->geometry();
    const int visibleWidth = m_scrollView->viewport()->width();
    int target = bar->value();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to get the edge.
    if (frame.right() + 1 > target + visibleWidth) {
        target = frame.right() + 1 - visibleWidth;
    }
    if (frame.left() < target) {
        target = frame.left();
    }
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target != bar->value()) {
        platform::ui::Animations::animateProperty(bar, "value", target, platform::ui::Animations::transitionDuration);
    }
}

void TabsSegmentedControl::placeDivider() {
    const int across = m_divider->sizeHint().height();
    m_divider->setGeometry(0, height() - across, width(), across);
    m_divider->raise();
}

void TabsSegmentedControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDivider();
}

void TabsSegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_gradientLayer.paint(painter, rect());
}

void TabsSegmentedControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        applyAppearance();
    }
}

}  // namespace quorva
