// Gallery entries: the camera permission screen asking for the first time and after a
// refusal; the scanner's overlay over a picture, each look of its result pop-in, and a picked
// picture without a code; the app's camera setting is in its own entry.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Scan/Presentation/CameraAuthorizationViewController.h"
#include "app/Feature/Scan/Presentation/ScanViewController.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QtGui/QPainter>

#include <memory>

namespace quorva::gallery {
namespace {

// Swallows the tracking calls, so that the presenters can run here without recording anything.
class SilentTracking final : public ScanTrackingUseCaseProtocol {
public:
    void trackCameraAuthorizationScreen(bool) override {}
    void trackScannerScreen() override {}
    void trackScannedWager(const ScannedWagerStatus&) override {}
    void trackCaptureError(const std::string&) override {}
    void trackCameraAuthorizationClick(bool) override {}
};

// Leaves the callback uncalled, so a check started here would stay without an answer; scanner()
// shows the results on the screen directly instead.
class NoCheck final : public ScanUseCaseProtocol {
public:
    void checkWager(const std::string&, std::function<void(ScannedWagerStatus)>) override {}
};

// Answers the status it was built with for its whole life. requestAccess does not call back and
// setAuthorized changes nothing, so the permission screen stays in the state chosen for the entry.
class FixedPermission final : public CameraAuthorizationUseCaseProtocol {
public:
    explicit FixedPermission(CameraAuthorizationStatus status) : m_status(status) {}
    CameraAuthorizationStatus authorizationStatus() const override { return m_status; }
    void requestAccess(std::function<void(bool)>) override {}
    void setPrompt(Prompt) override {}
    void setAuthorized(bool) override {}

private:
    CameraAuthorizationStatus m_status;
};

// A receipt on a desk, as a camera would see it.
class DeskPicture final : public ScanFrameSource {
public:
    // The failure handler is dropped because this source has no failure to report.
    void setHandlers(FrameHandler onFrame, FailureHandler) override { m_onFrame = std::move(onFrame); }
    void start() override {
        // Set before the frame goes out: ScanViewController::onFrame only paints a frame whose
        // source is not running, and does not try to read it.
        m_running = true;
        QImage frame(720, 1280, QImage::Format_RGB32);
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), QColor(96, 78, 60));
        painter.fillRect(QRect(150, 200, 420, 820), QColor(245, 243, 236));
        // Fourteen grey bars stand for printed lines, 44 pixels apart from y 260 to 832. The
        // remainder varies their widths without randomness: 240, 277, 314, then 251 (111 % 100 =
        // 11). The widest, 336, ends at x 526, inside the paper's edge at 570.
        for (int line = 0; line < 14; ++line) painter.fillRect(QRect(190, 260 + line * 44, 240 + (line * 37) % 100, 12), QColor(150, 150, 150));
        // The painter must let go of the image before it is passed on.
        painter.end();
        // One frame per start and no timer: the preview keeps painting its stored copy.
        if (m_onFrame) m_onFrame(frame);
    }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }

private:
    FrameHandler m_onFrame;
    bool m_running = false;
};

// Animations are turned off first, so that an entry shows its final look and not a moment of a
// fade. The switch is static and is not turned back on here.
QWidget* show(const std::shared_ptr<platform::ui::ViewController>& screen) {
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 760);
    window->setRootViewController(std::make_shared<platform::ui::NavigationController>(screen));
    window->makeKeyAndVisible();
    return window;
}

// Any state but "refused" shows the first request.
QWidget* permission(const std::string& state) {
    auto presenter = std::make_shared<CameraAuthorizationPresenter>(
        std::make_shared<FixedPermission>(state == "refused" ? CameraAuthorizationStatus::denied
                                                             : CameraAuthorizationStatus::notDetermined),
        std::make_shared<SilentTracking>(), std::make_shared<platform::ManualQueue>());
    return show(std::make_shared<CameraAuthorizationViewController>(presenter));
}

QWidget* scanner(const std::string& state) {
    using Kind = ScannedWagerStatus::Kind;
    auto presenter = std::make_shared<ScanPresenter>(std::make_shared<NoCheck>(), std::make_shared<platform::ManualQueue>(),
                                                     std::make_shared<SilentTracking>());
    auto screen = std::make_shared<ScanViewController>(presenter, std::make_unique<DeskPicture>());
    // The screen is shown before a result is put on it, because showPopin returns at once while
    // viewDidLoad has not built the pop-in.
    QWidget* window = show(screen);
    const std::map<std::string, ScannedWagerStatus> results = {
        {"win", ScannedWagerStatus::win(1250)},           {"win-no-gain", ScannedWagerStatus::of(Kind::winWithNoGain)},
        {"lose", ScannedWagerStatus::of(Kind::lose)},     {"ongoing", ScannedWagerStatus::of(Kind::ongoing)},
        {"expired", ScannedWagerStatus::of(Kind::expired)}, {"wrong-ticket", ScannedWagerStatus::of(Kind::wrongTicket)},
        {"error", ScannedWagerStatus::of(Kind::error)},
    };
    // "overlay" and "picture-without-code" are not in the map, so they leave the scanner without a
    // pop-in.
    if (const auto found = results.find(state); found != results.end()) screen->showPopin(ScanPopinUIModel::make(found->second));
    // The same presenter call that onFrame makes when a still picture has missed too many reads.
    if (state == "picture-without-code") presenter->onCaptureFailed();
    return window;
}

const GalleryRegistration registration{{"Scan", "CameraAuthorization", {"not-determined", "refused"}, permission}};
// The result names here must match the keys of the map in scanner(); a name it does not know shows
// the bare overlay.
const GalleryRegistration scannerRegistration{
    {"Scan", "Scanner", {"overlay", "win", "win-no-gain", "lose", "ongoing", "expired", "wrong-ticket", "error", "picture-without-code"}, scanner}};

}  // namespace
}  // namespace quorva::gallery
