/*
 * Stores what a screen puts in the navigation bar and emits changed() once a setter has stored its
 * value, so listeners read the new state. Bar button items are watched too: their own changed
 * signal is forwarded as this object's, so one connection covers both. No setter compares with the
 * old value, so setting the same thing again still emits.
 */
#include "platform/ui/NavigationItem.h"

namespace platform::ui {

void NavigationItem::setTitle(std::optional<std::string> title) {
    m_title = std::move(title);
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view) {
    m_titleView = view;
    emit changed();
}

void NavigationItem::setLeftBarButtonItems(Items items, bool /*animated*/) {
    m_left = std::move(items);
    watch(m_left);
    emit changed();
}

void NavigationItem::setRightBarButtonItems(Items items, bool /*animated*/) {
    m_right = std::move(items);
    watch(m_right);
    emit changed();
}

// Null clears the side, so no null entry gets into the list this way.
void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setLeftBarButtonItems(item ? Items{std::move(item)} : Items{}, animated);
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setRightBarButtonItems(item ? Items{std::move(item)} : Items{}, animated);
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    m_backItem = std::move(item);
    watch(m_backItem);
    emit changed();
}

void NavigationItem::setBackButtonTitle(std::optional<std::string> title) {
    m_backButtonTitle = std::move(title);
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool /*animated*/) {
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::watch(const Items& items) {
    for (const auto& item : items) watch(item);
}

void NavigationItem::watch(const std::shared_ptr<BarButtonItem>& item) {
    if (!item) return;
    // Unique, so an item set again or used on both sides forwards one signal per change, not two.
    connect(item.get(), &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

}  // namespace platform::ui
