#pragma once

#include "platform/ui/TabBar.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QMetaObject>

#include <memory>
#include <vector>

class QStackedWidget;

namespace platform::ui {

class TabBarController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    // Asked when the player taps a tab; false keeps the current tab.
    virtual bool shouldSelect(TabBarController& /*tabs*/, ViewController& /*controller*/) { return true; }
    // Told after a tap selected a tab, the current one included.
    virtual void didSelect(TabBarController& /*tabs*/, ViewController& /*controller*/) {}
};

// Screens side by side behind a bar of tabs; the selected one is shown. A navigation
// stack's tab shows its root screen's tab item. The bar hides while the selected
// navigation stack holds a screen that hides the bottom bar.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    using Controllers = std::vector<std::shared_ptr<ViewController>>;

    TabBarController();

    void setViewControllers(const Controllers& controllers, bool animated = false);
    const Controllers& viewControllers() const { return m_tabs; }

    // -1 when there is no tab.
    int selectedIndex() const { return m_selected; }
    // Programmatic selection; the delegate is not asked.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(const ViewController* controller);

    // Builds the tab's screen and places it, hidden, behind the selected one, so that its first
    // showing only shows it. Nothing while this controller's view is not loaded.
    void loadTabAhead(int index);

    TabBar* tabBar();
    // Not owned.
    void setDelegate(TabBarControllerDelegate* delegate) { m_delegate = delegate; }
    TabBarControllerDelegate* delegate() const { return m_delegate; }

    void updateTabBarVisibility();

protected:
    void loadView() override;
    std::vector<ViewController*> childrenForAppearanceForwarding() const override;

private:
    void tabTapped(int index);
    void show(int index);
    void refreshBar();

    Controllers m_tabs;
    int m_selected = -1;
    QStackedWidget* m_content = nullptr;
    TabBar* m_bar = nullptr;
    TabBarControllerDelegate* m_delegate = nullptr;
    std::vector<QMetaObject::Connection> m_itemConnections;
};

}  // namespace platform::ui
