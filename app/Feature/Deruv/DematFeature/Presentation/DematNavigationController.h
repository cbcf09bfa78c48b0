#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematNavigationProtocol.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include <functional>
#include <map>
#include <memory>

namespace quorva {

// The bet-slip area's stack: the container at its root, the area's detail screens pushed over
// it. The bar shows for the screens pushed with it and hides again under the others.
class DematNavigationController : public ZNTNavigationController,
                                  public DematNavigationProtocol,
                                  private platform::ui::NavigationControllerDelegate {
    Q_OBJECT
public:
    // Makes the screen asked for; null when it cannot be made.
    using ScreenMaker = std::function<std::shared_ptr<platform::ui::ViewController>(const DematAreaScreen&)>;

    DematNavigationController(const std::shared_ptr<platform::ui::ViewController>& container, ScreenMaker makeScreen);

    bool push(const DematAreaScreen& screen, bool showsNavigationBar, std::function<void()> didPush) override;
    bool present(const DematAreaScreen& screen, Presentation presentation) override;
    // Told of the sheet's dismissal by the player's swipe: as it starts, and once it has gone.
    struct PresentationDelegate {
        std::function<void()> willDismiss;
        std::function<void()> didDismiss;
    };
    void setPresentationDelegate(PresentationDelegate delegate) { m_presentationDelegate = std::move(delegate); }
    // The swipe down on the sheet: the area slides away, its delegate told before and after.
    void dismissBySwipe();

private:
    void willShow(platform::ui::NavigationController& navigation, platform::ui::ViewController& controller,
                  bool animated) override;
    void didShow(platform::ui::NavigationController& navigation, platform::ui::ViewController& controller,
                 bool animated) override;

    ScreenMaker m_makeScreen;
    PresentationDelegate m_presentationDelegate;
    std::map<const platform::ui::ViewController*, bool> m_showsBar;
    std::map<const platform::ui::ViewController*, std::function<void()>> m_didPush;
};

}  // namespace quorva
