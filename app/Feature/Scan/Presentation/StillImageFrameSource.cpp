/*
 * Decodes one picture at the first successful start and repeats it to the frame handler on a
 * timer; stop only pauses the timer, so a later start reuses the picture without asking for the
 * path again.
 */
#include "app/Feature/Scan/Presentation/StillImageFrameSource.h"

#include "app/Utils/Logging/DLog.h"

#include "app/Utils/Images/PictureDecoder.h"

namespace quorva {

namespace {

// Larger pictures are scaled down when read: a ticket's code needs no more.
constexpr int kMaxSide = 2048;

}  // namespace

StillImageFrameSource::StillImageFrameSource(PathProvider path) : m_path(std::move(path)), m_timer(new QTimer) {
    m_timer->setInterval(kFrameIntervalMs);
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        if (m_image && m_onFrame) m_onFrame(*m_image);
    });
}

// The timer has no Qt parent, so it is deleted here.
StillImageFrameSource::~StillImageFrameSource() { delete m_timer; }

void StillImageFrameSource::setHandlers(FrameHandler onFrame, FailureHandler onFailure) {
    m_onFrame = std::move(onFrame);
    m_onFailure = std::move(onFailure);
}

void StillImageFrameSource::start() {
    // A failure is final: later starts return here, without a second question or report.
    if (m_failed || m_timer->isActive()) return;
    if (!m_image) {
        const auto path = m_path ? m_path() : std::nullopt;
        if (!path) {
            m_failed = true;
            if (m_onFailure) m_onFailure(Failure::cancelled);
            return;
        }
        auto image = PictureDecoder::decodeFile(*path, QSize(kMaxSide, kMaxSide));
        if (image.isFailure()) {
            DLOG_WARNING("Unable to read the scan picture: " + image.error());
            m_failed = true;
            if (m_onFailure) m_onFailure(Failure::unreadable);
            return;
        }
        m_image = std::move(image.value());
    }
    // Started before the first frame is handed over, so isRunning is already true inside the
    // handler, which may also call stop().
    m_timer->start();
    if (m_onFrame) m_onFrame(*m_image);
}

void StillImageFrameSource::stop() { m_timer->stop(); }

}  // namespace quorva
