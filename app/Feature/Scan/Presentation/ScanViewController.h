#pragma once

#include "app/Feature/Scan/Presentation/ScanFrameSource.h"
#include "app/Feature/Scan/Presentation/ScanPresenter.h"
#include "app/Feature/Scan/Presentation/ScanViewProtocol.h"
#include "platform/core/Clock.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>

class QLabel;

namespace quorva {

class PrimaryButton;
class ZNTLabel;

// The ticket scanner: the frames darkened everywhere but over the target frame, the centre
// message and the result pop-in. Only a DataMatrix inside the target is read.
class ScanViewController final : public platform::ui::ViewController, public ScanViewProtocol {
public:
    // Frames are read at most this often.
    static constexpr int kReadIntervalMs = 120;
    // Reads of a picked picture without a code before the player is told it holds none: the
    // first frames may come before the preview has its size.
    static constexpr int kStillPictureReads = 10;

    // Reads are paced on `clock`.
    ScanViewController(std::shared_ptr<ScanPresenter> presenter, std::unique_ptr<ScanFrameSource> frameSource,
                       std::shared_ptr<const platform::ClockProtocol> clock = std::make_shared<platform::SystemClock>());
    ~ScanViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void startCaptureSession() override;
    void stopCaptureSession() override;
    void showLoading() override;
    void hideLoading(std::function<void()> completion) override;
    void showPopin(const ScanPopinUIModel& model) override;
    void hidePopin(bool animated) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction) override;

    // The target frame in the screen's coordinates.
    QRect targetRect() const;
    QWidget* popin() const { return m_popin; }
    bool isLoadingShown() const { return m_loading != nullptr; }

private:
    void onFrame(const QImage& frame);

    std::shared_ptr<ScanPresenter> m_presenter;
    std::unique_ptr<ScanFrameSource> m_frameSource;
    QPointer<QWidget> m_previewView;
    QPointer<ZNTLabel> m_centerCodeLabel;
    QPointer<QWidget> m_popin;
    QPointer<QWidget> m_popinHeader;
    QPointer<QLabel> m_popinTitleLabel;
    QPointer<QLabel> m_popinImageView;
    QPointer<ZNTLabel> m_popinBodyLabel;
    QPointer<PrimaryButton> m_popinCloseButton;
    std::shared_ptr<platform::ui::ViewController> m_loading;
    QImage m_frame;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    std::optional<platform::TimePoint> m_lastReadAt;
    int m_stillPictureMisses = 0;
};

}  // namespace quorva
