/*
 * Feeds the default camera's frames to the scanner as images. The capture session joins the camera
 * to a video sink, whose signal converts each frame and calls the frame handler. The first camera
 * error is final: it is reported once, and start() does nothing from then on.
 */
#include "app/Feature/Scan/Presentation/CameraFrameSource.h"

#include "app/Utils/Logging/DLog.h"

#include <QtMultimedia/QCamera>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>

namespace quorva {

bool CameraFrameSource::isAvailable() { return !QMediaDevices::videoInputs().isEmpty(); }

CameraFrameSource::CameraFrameSource()
    : m_camera(std::make_unique<QCamera>(QMediaDevices::defaultVideoInput())),
      m_session(std::make_unique<QMediaCaptureSession>()),
      m_sink(std::make_unique<QVideoSink>()) {
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        // A frame still delivered after stop() is dropped here.
        if (!m_onFrame || !m_camera->isActive()) return;
        const QImage image = frame.toImage();
        // toImage() gives a null image for a frame it cannot convert.
        if (!image.isNull()) m_onFrame(image);
    });
    QObject::connect(m_camera.get(), &QCamera::errorOccurred, [this](QCamera::Error, const QString& message) {
        DLOG_WARNING("Unable to use the camera: " + message.toStdString());
        if (m_failed) return;
        m_failed = true;
        if (m_onFailure) m_onFailure(Failure::unreadable);
    });
}

// Members are destroyed in reverse order, so the camera stops while its session and sink still
// exist.
CameraFrameSource::~CameraFrameSource() {
    if (m_camera) m_camera->stop();
}

// To be called before start(), since a failure is not reported again to a handler set later.
void CameraFrameSource::setHandlers(FrameHandler onFrame, FailureHandler onFailure) {
    m_onFrame = std::move(onFrame);
    m_onFailure = std::move(onFailure);
}

void CameraFrameSource::start() {
    if (!m_failed && !m_camera->isActive()) m_camera->start();
}

void CameraFrameSource::stop() {
    if (m_camera->isActive()) m_camera->stop();
}

bool CameraFrameSource::isRunning() const { return m_camera->isActive(); }

}  // namespace quorva
