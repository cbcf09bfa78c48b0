#pragma once

#include "app/Feature/Scan/Presentation/ScanFrameSource.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace quorva {

// The system's default camera through Qt Multimedia.
class CameraFrameSource final : public ScanFrameSource {
public:
    CameraFrameSource();
    ~CameraFrameSource() override;

    // Whether the system has a camera at all.
    static bool isAvailable();

    void setHandlers(FrameHandler onFrame, FailureHandler onFailure) override;
    void start() override;
    void stop() override;
    bool isRunning() const override;

private:
    FrameHandler m_onFrame;
    FailureHandler m_onFailure;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    bool m_failed = false;
};

}  // namespace quorva
