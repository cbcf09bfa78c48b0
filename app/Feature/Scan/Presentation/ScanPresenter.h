#pragma once

#include "app/Feature/Scan/Domain/ScanTrackingUseCaseProtocol.h"
#include "app/Feature/Scan/Domain/ScanUseCaseProtocol.h"
#include "app/Feature/Scan/Presentation/ScanCoordinatorProtocol.h"
#include "app/Feature/Scan/Presentation/ScanViewProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Drives the scanner: a decoded code pauses the frames and shows the loading pop-in, the
// ticket check's answer replaces it with the result, and scanning resumes shortly after.
// One check runs at a time, and a ticket is checked once while it stays in front of the
// camera: another ticket, or the same one brought back after it left, is checked again.
class ScanPresenter final : public std::enable_shared_from_this<ScanPresenter> {
public:
    static constexpr std::chrono::seconds kRestartDelay{2};
    // How long frames must go without the ticket before it counts as gone: a camera misses a
    // code it holds now and then.
    static constexpr std::chrono::seconds kOutOfFrameAfter{1};

    ScanPresenter(std::shared_ptr<ScanUseCaseProtocol> scanUseCase,
                  std::shared_ptr<platform::DispatchQueueProtocol> dispatchQueue,
                  std::shared_ptr<ScanTrackingUseCaseProtocol> trackingUseCase);

    void setView(std::weak_ptr<ScanViewProtocol> view) { m_view = std::move(view); }
    void setCoordinator(std::weak_ptr<ScanCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void onViewWillAppear();
    void onViewDidDisappear();
    // Any thread.
    void onDataMatrixFound(const std::string& content);
    // Any thread: a frame was read and held no code.
    void onNoDataMatrixFound();
    void onCaptureFailed();
    // The player gave up choosing a picture: the scanner closes without a word.
    void onCaptureCancelled();
    void onClosePopin();

    bool isChecking() const { return m_isChecking; }

private:
    void handleDataMatrix(const std::string& content);
    void handleNoDataMatrix();
    void onAnswer(const ScannedWagerStatus& status);

    std::weak_ptr<ScanViewProtocol> m_view;
    std::weak_ptr<ScanCoordinatorProtocol> m_coordinator;
    std::shared_ptr<ScanUseCaseProtocol> m_scanUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_dispatchQueue;
    std::shared_ptr<ScanTrackingUseCaseProtocol> m_trackingUseCase;
    // Main queue only.
    bool m_isChecking = false;
    bool m_isLoadingShown = false;
    // The ticket last checked, while it stays in frame; since when frames have gone without it.
    std::optional<std::string> m_textInFrame;
    std::optional<platform::TimePoint> m_missingSince;
};

}  // namespace quorva
