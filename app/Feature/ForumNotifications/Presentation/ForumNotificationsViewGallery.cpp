// Gallery entry: the forum notification switch, on, and after each refused switch-on.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsView.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

// Stands in for the real use case and answers at once. Without a refusal it reads on and accepts a
// change; with one it reads off and answers each change with that error.
class GalleryForum final : public ForumNotificationsUseCaseProtocol {
public:
    explicit GalleryForum(std::optional<ForumNotificationsError> refusal) : m_refusal(refusal) {}
    void getIsOptin(std::function<void(bool)> completion) override { completion(!m_refusal); }
    void setIsOptin(bool, std::function<void(std::optional<ForumNotificationsError>)> completion) override { completion(m_refusal); }

private:
    std::optional<ForumNotificationsError> m_refusal;
};

class SilentTracking final : public ForumNotificationsTrackingUseCaseProtocol {
public:
    void trackScreen() override {}
    void trackToggle(bool) override {}
};

// Builds the real view and model over the two stubs. "on" has no branch of its own: it leaves the
// refusal empty, so the switch reads on.
QWidget* forum(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    const auto queue = stillQueue();
    std::optional<ForumNotificationsError> refusal;
    if (state == "cookies-popin") refusal = ForumNotificationsError::pushAdaptationOff;
    if (state == "system-popin") refusal = ForumNotificationsError::systemNotificationsDisabled;
    auto model = std::make_shared<ForumNotificationsViewModel>(std::make_shared<GalleryForum>(refusal), queue,
                                                               std::make_shared<SilentTracking>());
    window->setRootViewController(
        std::make_shared<ZNTNavigationController>(std::make_shared<ForumNotificationsView>(model, nullptr)));
    // Lets a queued first read land before the switch-on below. For a pop-in state that read is
    // off, which matters because setIsEnabled(true) returns early when the state is already on.
    queue->runUntilIdle();
    if (refusal) {
        model->setIsEnabled(true);
        // The stub has answered by now, but the model queued its handling: this run raises the
        // alert flag and so the pop-in.
        queue->runUntilIdle();
    }
    // Delivers events still posted, such as layout requests, before the window is handed over.
    QCoreApplication::sendPostedEvents();
    return window;
}

const GalleryRegistration registration{{"ForumNotifications", "Settings", {"on", "cookies-popin", "system-popin"}, forum}};

}  // namespace
}  // namespace quorva::gallery
