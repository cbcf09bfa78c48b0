#pragma once

#include "app/Utils/PopIn/KeyboardNotificationCenter.h"
#include "app/Utils/PopIn/ZNTAlertView.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/Window.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Shows one pop-in at a time, centred over the app window above a dimming view. Showing
// another pop-in fades the current one out first and shows the new one on a later turn of
// the main queue, while the dimming container stays up.
class ZNTAlertViewManager {
public:
    ZNTAlertViewManager() = delete;

    // The app's window (the coordinator's); nothing is shown while it gives none.
    static void setWindowProvider(std::function<platform::ui::Window*()> provider);
    // The main queue that the re-show after a replacement is scheduled on.
    static void setMainQueue(std::shared_ptr<platform::DispatchQueueProtocol> queue);

    // Takes ownership of the pop-in (it is deleted when hidden).
    static void show(ZNTAlertView* alertView);
    static void dismiss();
    static void hideAlertView(std::function<void(bool finished)> completion = {});
    static void hideBackground();
    static void addKeyboardObservers();
    // Action of the dimming view's tap.
    static void didTouchOutside();

    static QWidget* containerView();
    static QWidget* backgroundView();
    static ZNTAlertView* currentAlertView();
    static double centerYConstant();
    static std::size_t keyboardObserverCount();

private:
    static void createContainer(platform::ui::Window& window);
    static void layout(ZNTAlertView& alertView, QWidget& container, platform::ui::Window& window);
    static void showBackground();
    static void showAlertView();
    static void keyboardWillShow(const KeyboardUserInfo& info);
    static void keyboardWillHide(const KeyboardUserInfo& info);
};

}  // namespace quorva
