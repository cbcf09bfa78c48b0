/*
 * Decides between the camera permission screen and the scanner, and carries out the navigation
 * they ask for. `install` creates a shared state that the registered builders keep alive; each
 * opening reads the permission again and builds the matching screen. The permission's question
 * comes back through a prompt closure, which shows it over the permission screen last built.
 * Frames come from a source made anew for each scanner.
 */
#include "app/Navigation/Scan/ScanScreensBuilder.h"

#include "app/Feature/Scan/Presentation/CameraAuthorizationViewController.h"
#include "app/Feature/Scan/Presentation/CameraSettingsViewController.h"
#include "app/Feature/Scan/Presentation/ScanCameraModule.h"
#include "app/Feature/Scan/Presentation/ScanViewController.h"
#include "app/Feature/Scan/Presentation/StillImageFrameSource.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFileDialog>

namespace quorva {

namespace {

class ScanNavigation;

// Shared by the screen builders, which own it. What it owns in turn, the navigation and the
// permission's prompt, refers back to it weakly, as a strong reference would form a cycle and
// never be released.
struct State {
    ScanScreensBuilder::Dependencies dependencies;
    std::weak_ptr<AppCoordinator> appCoordinator;
    std::shared_ptr<ScanNavigation> navigation;
    // The permission screen on display, over which the question is asked.
    std::weak_ptr<platform::ui::ViewController> permissionScreen;
};

class ScanNavigation final : public ScanCoordinatorProtocol {
public:
    // Once the state is gone, each navigation request does nothing.
    explicit ScanNavigation(std::weak_ptr<State> state) : m_state(std::move(state)) {}

    void navigateToScan() override {
        const auto state = m_state.lock();
        if (!state) return;
        // This goes back through the app coordinator instead of building the scanner here, so the
        // permission is read again by `screenFor`.
        if (const auto coordinator = state->appCoordinator.lock()) coordinator->navigate(AppDestination::Scan{});
    }
    // The app's own camera setting, where a refusal is taken back. It goes over the permission
    // screen, so that coming back reads the answer again there and an allowed camera opens the
    // scanner.
    void openSettings() override {
        const auto state = m_state.lock();
        if (!state) return;
        const auto coordinator = state->appCoordinator.lock();
        if (const auto tabs = coordinator ? coordinator->tabBar() : nullptr) {
            tabs->pushOnSelectedTab(AppScreen{AppScreen::Kind::cameraSettings, {}, std::nullopt}, false, true);
        }
    }
    void closeScanner() override {
        const auto state = m_state.lock();
        if (!state) return;
        if (const auto coordinator = state->appCoordinator.lock()) {
            if (const auto tabs = coordinator->tabBar()) tabs->popSelectedTab();
        }
    }

    // Every path offered here gives an answer: with no permission screen alive to carry the alert,
    // it is an immediate refusal, otherwise the button pressed decides.
    static void ask(const std::shared_ptr<State>& state, std::function<void(bool)> answer) {
        const auto screen = state->permissionScreen.lock();
        if (!screen) {
            answer(false);
            return;
        }
        showErrorAlert(*screen, QString::fromStdString(R::string::scan::authorizationTitle()),
                       QString::fromStdString(R::string::scan::authorizationMessageNotDetermined()),
                       QString::fromStdString(R::string::scan::authorizationButtonNotDetermined()), [answer] { answer(true); },
                       QString::fromStdString(R::string::common::cancel()), [answer] { answer(false); }, true);
    }

private:
    std::weak_ptr<State> m_state;
};

// Both the presenter and the frame source are made for this scanner; the coordinator is set before
// the screen receives the presenter.
std::shared_ptr<platform::ui::ViewController> scanner(const std::shared_ptr<State>& state) {
    auto presenter = state->dependencies.scanPresenter();
    presenter->setCoordinator(state->navigation);
    return std::make_shared<ScanViewController>(presenter, state->dependencies.frameSource());
}

std::shared_ptr<platform::ui::ViewController> permissionScreen(const std::shared_ptr<State>& state) {
    auto presenter = state->dependencies.cameraAuthorizationPresenter();
    presenter->setCoordinator(state->navigation);
    auto screen = std::make_shared<CameraAuthorizationViewController>(presenter);
    // Recorded weakly for `ask`, so the question can find the screen without keeping it alive
    // after it closes.
    state->permissionScreen = screen;
    return screen;
}

// Used for both the permission and the scan destinations: asking for the permission screen with an
// authorized camera gives the scanner, and asking for the scanner without it gives the permission
// screen.
std::shared_ptr<platform::ui::ViewController> screenFor(const std::shared_ptr<State>& state) {
    if (state->dependencies.permission->authorizationStatus() == CameraAuthorizationStatus::authorized) return scanner(state);
    return permissionScreen(state);
}

}  // namespace

void ScanScreensBuilder::install(DesktopNavigation& navigation, Dependencies dependencies) {
    // The navigation starts null because it needs a weak pointer to the state, which has to exist
    // first; the next line fills it in.
    auto state = std::make_shared<State>(State{std::move(dependencies), navigation.coordinator(), nullptr, {}});
    state->navigation = std::make_shared<ScanNavigation>(state);
    const std::weak_ptr<State> weakState = state;
    // The state owns the permission, which keeps this closure, hence the weak capture. If the
    // state is gone, the question is answered with a refusal so that the caller is not left
    // waiting.
    state->dependencies.permission->setPrompt([weakState](std::function<void(bool)> answer) {
        if (const auto s = weakState.lock()) {
            ScanNavigation::ask(s, std::move(answer));
        } else {
            answer(false);
        }
    });
    navigation.screens().registerBuilder(AppScreen::Kind::cameraAuthorization, [state](const AppScreen&) { return screenFor(state); });
    navigation.screens().registerBuilder(AppScreen::Kind::scan, [state](const AppScreen&) { return screenFor(state); });
    // The settings presenter shares the same permission object, so a change made there is what
    // `screenFor` reads at the next opening.
    navigation.screens().registerBuilder(AppScreen::Kind::cameraSettings, [state](const AppScreen&) {
        return std::make_shared<CameraSettingsViewController>(
            std::make_shared<CameraSettingsPresenter>(state->dependencies.permission));
    });
}

std::unique_ptr<ScanFrameSource> ScanScreensBuilder::defaultFrameSource(const std::optional<std::string>& testImage) {
    // An empty path counts as no test image and falls through to the camera.
    if (testImage && !testImage->empty()) {
        return std::make_unique<StillImageFrameSource>([path = QString::fromStdString(*testImage)] { return std::optional(path); });
    }
    const ScanCameraModule& camera = ScanCameraModule::shared();
    if (camera.isCameraAvailable()) {
        // The camera may be reported available and still give no source; the picture picker below
        // then takes over.
        if (auto source = camera.makeCameraFrameSource()) return source;
    }
    // The file dialog opens when the source asks for its picture, not when the source is made.
    return std::make_unique<StillImageFrameSource>([]() -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(R::string::menuView::recuCheckerTitle()),
                                                          QString(), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)"));
        // A cancelled dialog returns an empty path, passed on as no picture.
        if (path.isEmpty()) return std::nullopt;
        return path;
    });
}

}  // namespace quorva
