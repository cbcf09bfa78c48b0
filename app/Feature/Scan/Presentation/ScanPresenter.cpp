/*
 * Runs one ticket check at a time on what the scanner reads. A code goes through the dispatch
 * queue to handleDataMatrix, which stops the capture, shows the loading and asks the use case. The
 * answer returns by the same queue, replaces the loading with the result and restarts the capture
 * after a delay. The text in frame is remembered, so a ticket held still is checked once.
 * Callbacks hold the presenter weakly, so it must be owned by a shared_ptr.
 */
#include "app/Feature/Scan/Presentation/ScanPresenter.h"

#include "app/Feature/Scan/Domain/ScannedTextMask.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

ScanPresenter::ScanPresenter(std::shared_ptr<ScanUseCaseProtocol> scanUseCase,
                             std::shared_ptr<platform::DispatchQueueProtocol> dispatchQueue,
                             std::shared_ptr<ScanTrackingUseCaseProtocol> trackingUseCase)
    : m_scanUseCase(std::move(scanUseCase)),
      m_dispatchQueue(std::move(dispatchQueue)),
      m_trackingUseCase(std::move(trackingUseCase)) {}

void ScanPresenter::onViewWillAppear() {
    // A new visit checks what it is shown, whatever the last one read.
    m_textInFrame.reset();
    m_missingSince.reset();
    if (const auto view = m_view.lock()) view->startCaptureSession();
    m_trackingUseCase->trackScannerScreen();
}

void ScanPresenter::onViewDidDisappear() {
    if (const auto view = m_view.lock()) {
        view->stopCaptureSession();
        // A check still running answers to no one; its loading pop-in must not stay behind.
        if (m_isLoadingShown) {
            m_isLoadingShown = false;
            view->hideLoading({});
        }
    }
    // Without a view, a restart still pending from onAnswer finds nothing to start.
    m_view.reset();
}

void ScanPresenter::onDataMatrixFound(const std::string& content) {
    DLOG_DEBUG("Scanned datamatrix: " + maskScannedText(content));
    std::weak_ptr<ScanPresenter> weakSelf = weak_from_this();
    m_dispatchQueue->async([weakSelf, content] {
        if (const auto self = weakSelf.lock()) self->handleDataMatrix(content);
    });
}

void ScanPresenter::onNoDataMatrixFound() {
    std::weak_ptr<ScanPresenter> weakSelf = weak_from_this();
    m_dispatchQueue->async([weakSelf] {
        if (const auto self = weakSelf.lock()) self->handleNoDataMatrix();
    });
}

void ScanPresenter::handleNoDataMatrix() {
    if (!m_textInFrame) return;
    const auto now = m_dispatchQueue->now();
    // The first miss starts the clock and a new read of the same text clears it. Only misses
    // lasting kOutOfFrameAfter forget the ticket, so one blurred frame does not cause a second
    // check.
    if (!m_missingSince) m_missingSince = now;
    if (now - *m_missingSince < kOutOfFrameAfter) return;
    m_textInFrame.reset();
    m_missingSince.reset();
}

void ScanPresenter::handleDataMatrix(const std::string& content) {
    // An empty optional equals no string, so the first code of a visit always goes on.
    if (content == m_textInFrame) {
        m_missingSince.reset();
        return;
    }
    // Tested before the text is stored: another ticket shown during a check is ignored but not
    // remembered, so it can still be checked afterwards.
    if (m_isChecking) return;
    m_isChecking = true;
    m_textInFrame = content;
    m_missingSince.reset();
    if (const auto view = m_view.lock()) {
        view->stopCaptureSession();
        view->hidePopin(false);
        view->showLoading();
        m_isLoadingShown = true;
    }
    std::weak_ptr<ScanPresenter> weakSelf = weak_from_this();
    // Copied for the callback, which can then reach the queue without the presenter. Posting the
    // answer keeps the presenter's state on that queue.
    const auto queue = m_dispatchQueue;
    m_scanUseCase->checkWager(content, [weakSelf, queue](ScannedWagerStatus status) {
        DLOG_INFO("Scanned wager with status: " + status.description());
        queue->async([weakSelf, status] {
            if (const auto self = weakSelf.lock()) self->onAnswer(status);
        });
    });
}

void ScanPresenter::onAnswer(const ScannedWagerStatus& status) {
    m_isChecking = false;
    // Tracked even when the player has left and no result is shown.
    m_trackingUseCase->trackScannedWager(status);
    // The flag is false if the screen was left during the check, so an old answer does not open a
    // pop-in on a later visit.
    if (const auto view = m_view.lock(); view && m_isLoadingShown) {
        m_isLoadingShown = false;
        std::weak_ptr<ScanViewProtocol> weakView = view;
        // The result waits for hideLoading to call back, so the two pop-ins do not overlap.
        view->hideLoading([weakView, model = ScanPopinUIModel::make(status)] {
            if (const auto shown = weakView.lock()) shown->showPopin(model);
        });
    }
    std::weak_ptr<ScanPresenter> weakSelf = weak_from_this();
    // The view is looked up when the delay ends, not now, as it may be gone by then.
    m_dispatchQueue->asyncAfter(m_dispatchQueue->now() + kRestartDelay, [weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) return;
        if (const auto view = self->m_view.lock()) view->startCaptureSession();
    });
}

void ScanPresenter::onCaptureFailed() {
    const std::string body = R::string::scan::captureFailedBody();
    if (const auto view = m_view.lock()) {
        std::weak_ptr<ScanPresenter> weakSelf = weak_from_this();
        // The scanner closes only once the player dismisses the alert.
        view->showErrorAlert(R::string::scan::captureFailedTitle(), body, R::string::common::close(), [weakSelf] {
            const auto self = weakSelf.lock();
            if (!self) return;
            if (const auto coordinator = self->m_coordinator.lock()) coordinator->closeScanner();
        });
    }
    m_trackingUseCase->trackCaptureError(body);
}

void ScanPresenter::onCaptureCancelled() {
    // The player chose to stop, so the scanner closes with no alert and no tracked error.
    if (const auto coordinator = m_coordinator.lock()) coordinator->closeScanner();
}

void ScanPresenter::onClosePopin() {
    if (const auto view = m_view.lock()) view->hidePopin(true);
}

}  // namespace quorva
