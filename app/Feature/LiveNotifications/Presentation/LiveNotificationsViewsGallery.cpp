// Gallery entries: the general live-score settings (on, off, each pop-in), one sport's
// settings and the my-bets banner, over fixed answers.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsBannerView.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralView.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailView.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Views/SettingsSwitch.h"

#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

// The opt-ins cover three kinds of row: Football has 3 of 4 on, Tennis 0 of 2 and Basket 1 of 1,
// so only Tennis has its flag off.
const std::vector<LiveNotificationsSportDomainModel> kSports{
    {100, "Football", {{"Coup d’envoi", "start_100", "bellOn", true}, {"Buts", "goal_100", "bellOn", true},
                       {"Mi-temps", "halftime_100", "bellOn", false}, {"Fin du match", "end_100", "bellOn", true}}},
    {600, "Tennis", {{"Début du match", "start_600", "bellOn", false}, {"Fin du match", "end_600", "bellOn", false}}},
    {1100, "Basket", {{"Début du match", "start_1100", "bellOn", true}}}};

// Answers fixed by the state drawn.
class GallerySettings final : public LiveNotificationsSettingsUseCaseProtocol {
public:
    // An empty refusal means that commits are accepted.
    GallerySettings(bool isOn, std::optional<SetLiveNotificationOptinError> refusal) : m_isOn(isOn), m_refusal(refusal) {}
    void getOptinState(std::function<void(LiveNotificationsOptinState)> completion) override {
        completion(LiveNotificationsOptinState::optIn);
    }
    void getSettings(std::function<void(LiveNotificationsSettingsDomainModel)> completion) override {
        // Answers before returning, on the caller's thread. The view model still sends the answer
        // through its queue, so the queue has to run before the screen shows it.
        completion({m_isOn, kSports});
    }
    // The value asked for is ignored and m_isOn does not change, so a later load would still give
    // the starting position.
    void setIsOptinLivescore(bool, SetCompletion completion) override { completion(m_refusal); }
    // Does nothing: a flip on the sport screen changes only the row model.
    void setNotificationType(const std::string&, bool) override {}

private:
    bool m_isOn;
    std::optional<SetLiveNotificationOptinError> m_refusal;
};

// Lets the screens call their tracking as usual while nothing is counted.
class SilentTracking final : public LiveNotificationsTrackingUseCaseProtocol {
public:
    void trackScreen() override {}
    void trackSportScreen(const std::string&) override {}
    void trackToggle(bool) override {}
    void trackOptinToggle(bool, const std::vector<std::string>&) override {}
};

// Draws the general screen in one named state. Only "on" loads with the switch on; the two pop-in
// states load with it off, then go through a refused flip, so the pop-in comes from the view
// model's own path.
QWidget* general(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    const auto queue = stillQueue();
    std::optional<SetLiveNotificationOptinError> refusal;
    if (state == "cookies-popin") refusal = SetLiveNotificationOptinError::optOutFromCookies;
    if (state == "system-popin") refusal = SetLiveNotificationOptinError::optOutFromSystem;
    // No sport is requested, and the empty weak pointer makes the view model skip its calls to the
    // coordinator.
    auto viewModel = std::make_shared<LiveNotificationsGeneralViewModel>(
        std::nullopt, std::make_shared<GallerySettings>(state == "on", refusal), std::make_shared<SilentTracking>(),
        std::weak_ptr<LiveNotificationsSettingsCoordinatorProtocol>(), queue);
    auto screen = std::make_shared<LiveNotificationsGeneralView>(viewModel, nullptr);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // Runs what waits on the queue, such as a load's answer, before the flip below; applied later,
    // it would overwrite the switch.
    queue->runUntilIdle();
    if (refusal) {
        viewModel->setIsGeneralToggleOn(true);
        // The refusal was queued by the flip. This second run applies it, which puts the switch
        // back off and raises the pop-in flag.
        queue->runUntilIdle();
    }
    // Delivers the events Qt has posted, layout requests among them, before the window is handed
    // over.
    QCoreApplication::sendPostedEvents();
    return window;
}

// The state name is ignored, as there is one state to draw. No queue is needed either: this view
// model gets its types directly, and its factory makes one GallerySettings for each of Football's
// four.
QWidget* sport(const std::string&) {
    auto* window = sampleWindow(390, 844);
    auto viewModel = std::make_shared<LiveNotificationsSportDetailViewModel>(
        100, "Football", kSports[0].notificationTypes, std::make_shared<SilentTracking>(),
        [] { return std::make_shared<GallerySettings>(true, std::nullopt); });
    window->setRootViewController(std::make_shared<ZNTNavigationController>(std::make_shared<LiveNotificationsSportDetailView>(viewModel)));
    return window;
}

QWidget* banner(const std::string& state) {
    auto* view = new LiveNotificationsBannerView;
    view->liveNotificationsSwitchView()->setOn(state == "on", false);
    // Set before sizeHint is read below, so the height is asked for with the constraint in place.
    view->setBottomConstraint(16);
    return fixed(view, 390, view->sizeHint().height());
}

// The names listed are those that general compares. "off" matches none of its tests, which gives a
// switch off and no refusal; a misspelt name would draw the same.
const GalleryRegistration generalRegistration{{"LiveNotifications", "General", {"on", "off", "cookies-popin", "system-popin"}, general}};
const GalleryRegistration sportRegistration{{"LiveNotifications", "SportDetail", {"football"}, sport}};
const GalleryRegistration bannerRegistration{{"LiveNotifications", "Banner", {"off", "on"}, banner}};

}  // namespace
}  // namespace quorva::gallery
