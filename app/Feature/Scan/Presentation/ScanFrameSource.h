#pragma once

#include <QtGui/QImage>

#include <functional>

namespace quorva {

// Where the scanner's pictures come from: a camera, a picture the player picked, or a test
// picture. Frames are handed over on the main thread while the source runs.
class ScanFrameSource {
public:
    using FrameHandler = std::function<void(const QImage& frame)>;
    // Called once when the source cannot deliver at all: a picture that cannot be read, or
    // the player who gave up choosing one.
    enum class Failure { unreadable, cancelled };
    using FailureHandler = std::function<void(Failure)>;

    virtual ~ScanFrameSource() = default;
    virtual void setHandlers(FrameHandler onFrame, FailureHandler onFailure) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // One picture over and over: a code not found in it will not come by waiting.
    virtual bool isStillPicture() const { return false; }
};

}  // namespace quorva
