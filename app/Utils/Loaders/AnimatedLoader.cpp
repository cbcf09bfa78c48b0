/*
 * Shows a looping Lottie animation centred on a background that fills the widget. start() sets
 * isPlaying and plays the child view with a completion that leads to replayIfPlaying(), which
 * plays again until stopAndRemove() clears the flag. That last call also schedules deletion, so
 * the loader must not be used afterwards.
 */
#include "app/Utils/Loaders/AnimatedLoader.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace quorva {

AnimatedLoader::AnimatedLoader(QWidget* parent) : QWidget(parent), m_animationView(new LottieAnimationView(this)) {
    setObjectName("animatedLoader");
    setupView();
}

const char* AnimatedLoader::animationName() {
    return currentAppearance() == Appearance::dark ? "dark_animated_loader" : "animated_loader";
}

void AnimatedLoader::setupView() {
    loadAnimation();
    m_animationView->loopsForever = true;
    m_animationView->animationSpeed = 2;
    m_animationView->resize(256, 256);
}

void AnimatedLoader::loadAnimation() {
    m_animationView->setAnimation(R::hostingBundle().pathForResource(animationName(), "json"));
}

void AnimatedLoader::replayIfPlaying() {
    if (!isPlaying) {
        return;
    }
    QPointer<AnimatedLoader> self(this);
    m_animationView->play([self](bool) {
        if (self) self->replayIfPlaying();
    });
}

void AnimatedLoader::start() {
    isPlaying = true;
    QPointer<AnimatedLoader> self(this);
    m_animationView->play([self](bool) {
        if (self) self->replayIfPlaying();
    });
}

void AnimatedLoader::stopAndRemove() {
    // Cleared before stop(), which runs the pending completion at once: with the flag still set,
    // replayIfPlaying() would start the animation again.
    isPlaying = false;
    m_animationView->stop();
    setParent(nullptr);
    deleteLater();
}

void AnimatedLoader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // The new file starts at frame 0, but the player's timer and completion stay, so a running
        // loader keeps playing.
        loadAnimation();
        update();
    }
}

void AnimatedLoader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
}

void AnimatedLoader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A 390-wide loader puts the animation at x = 67; below 256 the offset turns negative and both
    // sides are cut equally.
    m_animationView->move((width() - 256) / 2, (height() - 256) / 2);
}

}  // namespace quorva
