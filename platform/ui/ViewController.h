#pragma once

#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TraitCollection.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class NavigationController;
class TabBarController;
class Window;

enum class ModalPresentationStyle {
    fullScreen,      // covers everything; the covered screen disappears
    pageSheet,       // a card over a dimmed window; the screen underneath stays
    overFullScreen,  // covers everything but the screen underneath stays (alerts, menus)
};

enum class ModalTransitionStyle { coverVertical, crossDissolve };

// Where a screen is in its appearance: the containers move it through
// appearing -> appeared -> disappearing -> disappeared.
enum class AppearanceState { disappeared, appearing, appeared, disappearing };

// A screen: owns a root widget made on first use, and is told of its life cycle by
// its container (window, navigation, tab bar, presentation) in the toolkit's order:
//   push B on A:  B.viewDidLoad, A.viewWillDisappear, B.viewWillAppear,
//                 A.viewDidDisappear, B.viewDidAppear
//   pop B to A:   B.viewWillDisappear, A.viewWillAppear, B.viewDidDisappear, A.viewDidAppear
//   present C over A full screen: A.viewWillDisappear, C.viewWillAppear,
//                 C.viewDidAppear, A.viewDidDisappear (dismissal mirrors it)
//   tab switch from A to B: as a push.
// Layout hooks run around every layout of the root widget (and before the screen
// first appears). Subclasses override the hooks and call the base first.
class ViewController : public QObject, public std::enable_shared_from_this<ViewController> {
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    ViewController();
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The root widget, loaded (loadView, then viewDidLoad) on first access.
    QWidget* view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    void loadViewIfNeeded() { (void)view(); }

    // Life cycle hooks.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void traitCollectionDidChange(std::optional<TraitCollection> /*previous*/) {}

    // Runs a layout pass of the root widget now, with its hooks.
    void layoutIfNeeded();

    // Appearance, driven by containers; forwarded to the visible children unless
    // the subclass forwards them itself.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }
    AppearanceState appearanceState() const { return m_appearance; }
    bool isAppeared() const { return m_appearance == AppearanceState::appeared; }

    // Containment.
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    virtual void willMove(ViewController* /*parent*/) {}
    virtual void didMove(ViewController* /*parent*/) {}
    ViewController* parentViewController() const { return m_parent; }
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return m_children; }

    // The nearest navigation controller above, as the parent sees it: a container that hides
    // its own hides it from everything inside.
    virtual NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // The window the screen is in (through its container or presentation), if any.
    Window* window() const;

    // Modal presentation: on the window, above everything shown so far.
    void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
    // Dismisses what this screen presents, or, when it presents nothing, the
    // presentation it belongs to.
    void dismiss(bool animated, Completion completion = {});
    // The screen that presented this one (or one of its containers), if any.
    ViewController* presentingViewController() const;
    // The screen this one presented, if any.
    std::shared_ptr<ViewController> presentedViewController() const { return m_presented.lock(); }
    ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { m_transitionStyle = style; }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    NavigationItem& navigationItem() { return m_navigationItem; }
    const NavigationItem& navigationItem() const { return m_navigationItem; }
    TabBarItem& tabBarItem() { return m_tabBarItem; }
    const TabBarItem& tabBarItem() const { return m_tabBarItem; }
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    TraitCollection traitCollection() const;
    // Tells this screen and its children (and what they present) of a new trait collection.
    void propagateTraitCollectionChange(std::optional<TraitCollection> previous);

signals:
    void titleChanged();

protected:
    // Sets the root widget; for loadView overrides.
    void setView(QWidget* view);
    // The children the appearance calls are forwarded to; by default those whose
    // widget is shown inside this screen's widget.
    virtual std::vector<ViewController*> childrenForAppearanceForwarding() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Window;

    void runLayoutHooks();

    QPointer<QWidget> m_view;
    bool m_loadingView = false;
    AppearanceState m_appearance = AppearanceState::disappeared;
    bool m_appearanceAnimated = false;
    bool m_inLayout = false;

    ViewController* m_parent = nullptr;
    std::vector<std::shared_ptr<ViewController>> m_children;

    Window* m_window = nullptr;  // set on the root screen and on presented screens
    ViewController* m_presenting = nullptr;
    std::weak_ptr<ViewController> m_presented;
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::pageSheet;
    ModalTransitionStyle m_transitionStyle = ModalTransitionStyle::coverVertical;

    std::string m_title;
    NavigationItem m_navigationItem;
    TabBarItem m_tabBarItem;
    bool m_hidesBottomBarWhenPushed = false;
};

}  // namespace platform::ui
