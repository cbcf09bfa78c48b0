#pragma once

#include "platform/ui/TraitCollection.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace platform::ui {

// The top-level widget: shows a root screen, the screens presented modally above it
// (each on its own level, above the previous), and above all of them an overlay
// level for pop-ins, snackbars and dimming views.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    void setRootViewController(const std::shared_ptr<ViewController>& controller);
    const std::shared_ptr<ViewController>& rootViewController() const { return m_root; }
    // Shows the window and makes the root screen appear; the window becomes the key window.
    void makeKeyAndVisible();
    static Window* keyWindow();

    // Screens presented modally, bottom first.
    std::vector<std::shared_ptr<ViewController>> presentedViewControllers() const;
    // The screen on the highest level (the root when nothing is presented).
    std::shared_ptr<ViewController> topLevelViewController() const;
    // Where `controller` is shown when presented, by its presentation style.
    QRect frameOfPresented(const ViewController& controller) const;

    TraitCollection traitCollection() const { return m_traits; }
    void setUserInterfaceStyle(UserInterfaceStyle style);

    // Puts a view on the overlay level, above every screen; `fillsWindow` keeps it the
    // size of the window. The view stays owned by the window until removed or deleted.
    void addOverlayView(QWidget* view, bool fillsWindow = true);
    // Takes the view off the overlay level (it is hidden and unparented, not deleted).
    void removeOverlayView(QWidget* view);
    // Puts the overlay views back on top; presentations call it.
    void raiseOverlays();

    // Where the keys go: the highest pop-in or sheet shown (an overlay view holding key roles,
    // else the top presented screen), else the root screen.
    QWidget* keyScope() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape and Return that no widget took: the key roles of the pop-in or sheet on top.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move through the controls of the key scope in reading order: top to
    // bottom, and left to right along a row.
    bool focusNextPrevChild(bool next) override;

private:
    friend class ViewController;

    struct Level {
        std::shared_ptr<ViewController> controller;
        QPointer<QWidget> container;
    };
    struct Overlay {
        QPointer<QWidget> view;
        bool fills = true;
    };
    // Screens on their way out: they are off their levels, but their presenter still names
    // them until the transition ends. A dismissal asked of them, or of the screen they
    // reveal, meanwhile waits for that end.
    struct Departure {
        std::weak_ptr<ViewController> revealed;
        std::vector<std::weak_ptr<ViewController>> leaving;
        std::vector<ViewController::Completion> waiting;
    };

    void present(ViewController& presenter, const std::shared_ptr<ViewController>& controller, bool animated,
                 ViewController::Completion completion);
    void dismiss(ViewController& from, bool animated, ViewController::Completion completion);
    int levelOf(const ViewController& controller) const;
    ViewController* controllerAt(int level) const;
    QWidget* hostAt(int level) const;
    void layoutLevels();
    // The departure that `from` is part of, or that reveals its level; none when none is on its way.
    std::shared_ptr<Departure> departureConcerning(const ViewController& from, int level) const;

    std::shared_ptr<ViewController> m_root;
    QWidget* m_rootHost = nullptr;
    std::vector<Level> m_levels;
    std::vector<Overlay> m_overlays;
    std::vector<std::shared_ptr<Departure>> m_departures;
    TraitCollection m_traits;
};

}  // namespace platform::ui
