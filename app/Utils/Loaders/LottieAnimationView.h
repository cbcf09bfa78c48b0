#pragma once

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace rlottie {
class Animation;
}

namespace quorva {

// Plays a vector animation file, rendering its frames with rlottie into the widget.
// With the UI layer's animations off (the tests) a play shows its first frame and the timer
// does not run; `advance` steps frames by hand.
class LottieAnimationView : public QWidget {
public:
    using Completion = std::function<void(bool finished)>;

    explicit LottieAnimationView(QWidget* parent = nullptr);
    ~LottieAnimationView() override;

    // Absent path or unreadable file: no animation.
    void setAnimation(const std::optional<std::filesystem::path>& path);
    bool hasAnimation() const { return m_animation != nullptr; }
    const std::optional<std::filesystem::path>& animationPath() const { return m_path; }

    bool loopsForever = false;
    double animationSpeed = 1;

    // Plays from the current frame to the last one.
    void play(Completion completion = {});
    // Plays the segment between two progress values (fractions of the frame range, 0 the first
    // frame, 1 the last), backwards when `to` is below `from`.
    void play(double fromProgress, double toProgress, Completion completion = {});
    // Stops at the current frame; the pending completion learns the play did not finish.
    void stop();
    bool isAnimationPlaying() const { return m_playing; }
    std::size_t currentFrame() const { return m_frame; }
    // Where the animation stands in its frame range; setting it stops a play (which learns it
    // did not finish) and shows that frame.
    double currentProgress() const;
    void setCurrentProgress(double progress);
    std::size_t totalFrames() const;
    void advance(std::size_t frames);
    // The current frame as it is drawn (rendered now if it has not been yet).
    QImage renderedFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A new frame: drawn at the next paint, once, however many changes come first.
    void invalidateFrame();
    void renderIfNeeded() const;
    void tick();
    void start(Completion completion);
    std::size_t frameAt(double progress) const;

    std::unique_ptr<rlottie::Animation> m_animation;
    std::optional<std::filesystem::path> m_path;
    QTimer m_timer;
    // Kept from frame to frame: the next frame of the same size is drawn into it.
    mutable QImage m_image;
    mutable bool m_stale = true;
    mutable QSize m_renderedAt;
    std::size_t m_frame = 0;
    // The segment being played.
    std::size_t m_fromFrame = 0;
    std::size_t m_toFrame = 0;
    double m_frameAccumulator = 0;
    bool m_playing = false;
    Completion m_completion;
};

}  // namespace quorva
