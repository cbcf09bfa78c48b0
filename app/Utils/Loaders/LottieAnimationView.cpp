/*
 * Plays a Lottie file by rendering single frames through rlottie into a cached image. The play
 * calls set a frame range and start a timer; tick() turns its beats into whole frames, advance()
 * moves m_frame within the range, and painting renders again only when the frame is stale or the
 * size has changed. One completion is pending at a time: it gets true when advance() finishes the
 * range, false when stop() or a new play cuts it short.
 */
#include "app/Utils/Loaders/LottieAnimationView.h"

#include "platform/ui/Animations.h"

#include <rlottie.h>

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace quorva {

LottieAnimationView::LottieAnimationView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

LottieAnimationView::~LottieAnimationView() = default;

void LottieAnimationView::setAnimation(const std::optional<std::filesystem::path>& path) {
    m_path = path;
    m_animation = path ? rlottie::Animation::loadFromFile(path->string()) : nullptr;
    m_frame = 0;
    m_fromFrame = 0;
    // The frame count is unsigned, so an empty animation needs the test: 0 - 1 would wrap to a
    // huge index.
    m_toFrame = totalFrames() > 0 ? totalFrames() - 1 : 0;
    invalidateFrame();
}

std::size_t LottieAnimationView::totalFrames() const { return m_animation ? m_animation->totalFrame() : 0; }

void LottieAnimationView::play(Completion completion) {
    // Unlike the ranged play below, this leaves m_frame alone, so playback goes on from the
    // current frame.
    m_fromFrame = 0;
    m_toFrame = totalFrames() > 0 ? totalFrames() - 1 : 0;
    start(std::move(completion));
}

void LottieAnimationView::play(double fromProgress, double toProgress, Completion completion) {
    m_fromFrame = frameAt(fromProgress);
    m_toFrame = frameAt(toProgress);
    m_frame = m_fromFrame;
    start(std::move(completion));
}

void LottieAnimationView::start(Completion completion) {
    m_timer.stop();
    if (m_completion) {
        // Moved to a local first, so the callback can set a new m_completion without destroying
        // the function being run.
        auto previous = std::move(m_completion);
        previous(false);
    }
    m_completion = std::move(completion);
    m_playing = true;
    invalidateFrame();
    // With animations off or no file loaded the timer stays off, yet the view counts as playing
    // and keeps its completion.
    if (platform::ui::Animations::areEnabled() && m_animation) {
        const double rate = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30;
        m_timer.start(static_cast<int>(1000.0 / rate));
    }
}

std::size_t LottieAnimationView::frameAt(double progress) const {
    const std::size_t total = totalFrames();
    if (total == 0) {
        return 0;
    }
    const double clamped = std::clamp(progress, 0.0, 1.0);
    // Progress maps onto indexes 0 to total - 1: with 61 frames, 0.5 gives 30 and 1.0 gives 60.
    return static_cast<std::size_t>(std::lround(clamped * static_cast<double>(total - 1)));
}

double LottieAnimationView::currentProgress() const {
    const std::size_t total = totalFrames();
    return total > 1 ? static_cast<double>(m_frame) / static_cast<double>(total - 1) : 0.0;
}

void LottieAnimationView::setCurrentProgress(double progress) {
    if (m_playing) {
        // Ends playback first, so the timer cannot move on from the chosen frame and the waiting
        // completion gets false.
        stop();
    }
    m_frame = frameAt(progress);
    invalidateFrame();
}

void LottieAnimationView::stop() {
    m_timer.stop();
    // Set before the completion runs, since that may start a new playback whose state must not be
    // overwritten.
    m_playing = false;
    if (m_completion) {
        auto completion = std::move(m_completion);
        completion(false);
    }
}

void LottieAnimationView::advance(std::size_t frames) {
    if (totalFrames() == 0) {
        return;
    }
    const bool backwards = m_toFrame < m_fromFrame;
    const std::size_t length = backwards ? m_fromFrame - m_toFrame : m_toFrame - m_fromFrame;
    // Distance already covered in the playing direction: from 50 down to 20, frame 45 gives 5. The
    // min and max keep a frame outside the range from wrapping the unsigned subtraction.
    const std::size_t done = backwards ? m_fromFrame - std::min(m_frame, m_fromFrame)
                                       : std::max(m_frame, m_fromFrame) - m_fromFrame;
    std::size_t reached = done + frames;
    if (reached >= length && !loopsForever) {
        m_frame = m_toFrame;
        m_timer.stop();
        m_playing = false;
        invalidateFrame();
        if (m_completion) {
            auto completion = std::move(m_completion);
            completion(true);
        }
        return;
    }
    // Both ends are shown, hence length + 1: in range 0 to 9, three frames on from 8 give 11 % 10,
    // frame 1.
    reached %= length + 1;
    m_frame = backwards ? m_fromFrame - reached : m_fromFrame + reached;
    invalidateFrame();
}

void LottieAnimationView::tick() {
    m_frameAccumulator += animationSpeed;
    const auto whole = static_cast<std::size_t>(m_frameAccumulator);
    // The fraction carries over, so a speed of 0.5 advances one frame every second tick.
    m_frameAccumulator -= static_cast<double>(whole);
    if (whole > 0) {
        advance(whole);
    }
}

void LottieAnimationView::invalidateFrame() {
    m_stale = true;
    update();
}

void LottieAnimationView::renderIfNeeded() const {
    // A new size is seen here, when drawing: a hidden view gets its resize event only once shown.
    if (!m_stale && m_renderedAt == size()) return;
    m_stale = false;
    m_renderedAt = size();
    if (!m_animation || width() <= 0 || height() <= 0) {
        m_image = QImage();
        return;
    }
    // Aspect fit: a square canvas of the smaller side.
    std::size_t animW = 0;
    std::size_t animH = 0;
    m_animation->size(animW, animH);
    // The smaller ratio fits both sides: a 512 x 256 animation in a 256 x 256 view scales by 0.5
    // to 256 x 128. The floor of 1 avoids dividing by zero.
    const double scale = std::min(width() / static_cast<double>(std::max<std::size_t>(animW, 1)),
                                  height() / static_cast<double>(std::max<std::size_t>(animH, 1)));
    const int w = std::max(1, static_cast<int>(animW * scale));
    const int h = std::max(1, static_cast<int>(animH * scale));
    if (m_image.size() != QSize(w, h)) m_image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    // The surface borrows m_image's pixels, so the image must not be replaced or resized before
    // renderSync() returns.
    rlottie::Surface surface(reinterpret_cast<std::uint32_t*>(m_image.bits()), static_cast<std::size_t>(w),
                             static_cast<std::size_t>(h), static_cast<std::size_t>(m_image.bytesPerLine()));
    m_animation->renderSync(m_frame, surface);
}

QImage LottieAnimationView::renderedFrame() const {
    renderIfNeeded();
    return m_image;
}

void LottieAnimationView::paintEvent(QPaintEvent*) {
    renderIfNeeded();
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2), m_image);
}

}  // namespace quorva
