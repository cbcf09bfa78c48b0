#pragma once

#include "platform/ui/NavigationBar.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QMetaObject>

#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;

namespace platform::ui {

class NavigationController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShow(NavigationController& /*navigation*/, ViewController& /*controller*/, bool /*animated*/) {}
    virtual void didShow(NavigationController& /*navigation*/, ViewController& /*controller*/, bool /*animated*/) {}
};

// A stack of screens under a bar; the top one is shown. The back button pops.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    using Controllers = std::vector<std::shared_ptr<ViewController>>;

    explicit NavigationController(const std::shared_ptr<ViewController>& root = nullptr);

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // The screen taken off, or null when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    Controllers popToRootViewController(bool animated);
    Controllers popToViewController(const ViewController* controller, bool animated);
    void setViewControllers(const Controllers& controllers, bool animated = false);

    const Controllers& viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    // The top screen, or what it presents.
    ViewController* visibleViewController() const;

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // Not owned.
    void setDelegate(NavigationControllerDelegate* delegate) { m_delegate = delegate; }
    NavigationControllerDelegate* delegate() const { return m_delegate; }

    // True when a screen in the stack above the root asked to hide the bottom bar.
    bool hidesBottomBar() const;

    // The mouse's back button is the desktop's back swipe: it pops the top screen when one is
    // above the root and the gate, if any, lets it begin.
    void setInteractivePopGate(std::function<bool()> gate) { m_interactivePopGate = std::move(gate); }

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<ViewController*> childrenForAppearanceForwarding() const override;

private:
    // Shows `to` in place of `from` with the appearance calls, then runs `after`.
    // By value: a caller may pass the stack's own top, which the arriving screen's hooks can change.
    void transition(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to, bool animated, bool forward,
                    std::function<void()> after);
    void detachView(ViewController& controller);
    void updateBar();
    void stackChanged();

    Controllers m_stack;
    QStackedWidget* m_content = nullptr;
    NavigationBar* m_bar = nullptr;
    bool m_barHidden = false;
    NavigationControllerDelegate* m_delegate = nullptr;
    std::vector<QMetaObject::Connection> m_barConnections;
    std::function<bool()> m_interactivePopGate;
};

}  // namespace platform::ui
