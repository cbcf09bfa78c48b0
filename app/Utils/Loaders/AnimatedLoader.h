#pragma once

#include "app/Utils/Loaders/LottieAnimationView.h"

#include <QtWidgets/QWidget>

namespace quorva {

// The full-area loading view: plays "animated_loader" ("dark_animated_loader" in the dark
// appearance) in a loop, at twice its authored speed, centred in 256 x 256.
class AnimatedLoader : public QWidget {
public:
    explicit AnimatedLoader(QWidget* parent = nullptr);

    LottieAnimationView* animationView() const { return m_animationView; }
    bool isPlaying = false;

    virtual void setupView();
    virtual void loadAnimation();
    // The completion owners hand to the player: plays again while `isPlaying` is set.
    void replayIfPlaying();
    // What owners do to show and hide it.
    void start();
    void stopAndRemove();

    // The animation name for the current appearance.
    static const char* animationName();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LottieAnimationView* m_animationView;
};

}  // namespace quorva
