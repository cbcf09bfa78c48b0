#pragma once

#include "app/Feature/Scan/Presentation/ScanFrameSource.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>
#include <optional>

namespace quorva {

// One picture shown as a steady stream of frames, as if held in front of a camera. The
// picture's path is asked for at the first start (a file the player picks, or the test
// picture of the settings); no path (the player cancelled) or an unreadable file fails the
// source, each with its reason.
class StillImageFrameSource final : public ScanFrameSource {
public:
    static constexpr int kFrameIntervalMs = 100;

    using PathProvider = std::function<std::optional<QString>()>;

    explicit StillImageFrameSource(PathProvider path);
    ~StillImageFrameSource() override;

    void setHandlers(FrameHandler onFrame, FailureHandler onFailure) override;
    void start() override;
    void stop() override;
    bool isRunning() const override { return m_timer->isActive(); }
    bool isStillPicture() const override { return true; }

private:
    PathProvider m_path;
    FrameHandler m_onFrame;
    FailureHandler m_onFailure;
    std::optional<QImage> m_image;
    bool m_failed = false;
    QTimer* m_timer;
};

}  // namespace quorva
