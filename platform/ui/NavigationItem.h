#pragma once

#include "platform/ui/BarButtonItem.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// What a screen shows in the navigation bar while it is on top of a stack.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    using Items = std::vector<std::shared_ptr<BarButtonItem>>;

    const std::optional<std::string>& title() const { return m_title; }
    void setTitle(std::optional<std::string> title);
    // A view drawn in place of the title text; not owned.
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    const Items& leftBarButtonItems() const { return m_left; }
    const Items& rightBarButtonItems() const { return m_right; }
    void setLeftBarButtonItems(Items items, bool animated = false);
    void setRightBarButtonItems(Items items, bool animated = false);
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const { return m_left.empty() ? nullptr : m_left.front(); }
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const { return m_right.empty() ? nullptr : m_right.front(); }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);

    // What the back button of the screen pushed above this one shows: the item's
    // title when set (an empty title shows the arrow alone), else `backButtonTitle`,
    // else this screen's title.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return m_backItem; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const std::optional<std::string>& backButtonTitle() const { return m_backButtonTitle; }
    void setBackButtonTitle(std::optional<std::string> title);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides, bool animated = false);

signals:
    void changed();

private:
    void watch(const Items& items);
    void watch(const std::shared_ptr<BarButtonItem>& item);

    std::optional<std::string> m_title;
    QPointer<QWidget> m_titleView;
    Items m_left;
    Items m_right;
    std::shared_ptr<BarButtonItem> m_backItem;
    std::optional<std::string> m_backButtonTitle;
    bool m_hidesBackButton = false;
};

}  // namespace platform::ui
