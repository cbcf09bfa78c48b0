/*
 * Makes screens with the maker given at construction and puts them on the area's stack or presents
 * them from it. A push records the bar choice and the completion under the screen's address, and
 * the delegate calls willShow and didShow look them up as the stack moves.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematNavigationController.h"

namespace quorva {

DematNavigationController::DematNavigationController(const std::shared_ptr<platform::ui::ViewController>& container,
                                                     ScreenMaker makeScreen)
    : ZNTNavigationController(container), m_makeScreen(std::move(makeScreen)) {
    // The container has its own tab row and close button.
    setNavigationBarHidden(true);
    setDelegate(this);
}

bool DematNavigationController::push(const DematAreaScreen& screen, bool showsNavigationBar, std::function<void()> didPush) {
    auto made = m_makeScreen ? m_makeScreen(screen) : nullptr;
    if (!made) return false;
    m_showsBar[made.get()] = showsNavigationBar;
    const bool slides = isViewLoaded();
    // Both records are made before the push, since the delegate calls it sets off read them.
    if (didPush && slides) m_didPush[made.get()] = didPush;
    pushViewController(made, true);
    // A stack not yet shown takes the screen at once.
    if (didPush && !slides) didPush();
    return true;
}

bool DematNavigationController::present(const DematAreaScreen& screen, Presentation presentation) {
    auto made = m_makeScreen ? m_makeScreen(screen) : nullptr;
    if (!made) return false;
    made->setModalPresentationStyle(presentation == Presentation::fullScreen ? platform::ui::ModalPresentationStyle::fullScreen
                                                                             : platform::ui::ModalPresentationStyle::pageSheet);
    // Named with its class because the present() declared here hides the base's.
    ViewController::present(made, true);
    return true;
}

void DematNavigationController::dismissBySwipe() {
    // Only the sheet itself is swiped: what it presents covers its grab area.
    if (presentedViewController() || !presentingViewController()) return;
    // The copy keeps both callbacks the same pair and usable until the slide ends, even if the
    // delegate is replaced meanwhile.
    const auto delegate = m_presentationDelegate;
    if (delegate.willDismiss) delegate.willDismiss();
    dismiss(true, [delegate] {
        if (delegate.didDismiss) delegate.didDismiss();
    });
}

void DematNavigationController::willShow(platform::ui::NavigationController&, platform::ui::ViewController& controller,
                                         bool animated) {
    const auto found = m_showsBar.find(&controller);
    // The container is not in the map, so coming back to it hides the bar.
    setNavigationBarHidden(found == m_showsBar.end() || !found->second, animated);
}

void DematNavigationController::didShow(platform::ui::NavigationController&, platform::ui::ViewController& controller, bool) {
    const auto found = m_didPush.find(&controller);
    if (found == m_didPush.end()) return;
    // Moved out and erased before it runs, so coming back to this screen later does not run it
    // again.
    const auto done = std::move(found->second);
    m_didPush.erase(found);
    done();
}

}  // namespace quorva
