#pragma once

#include <QtWidgets/QAbstractButton>

#include <filesystem>
#include <optional>

namespace quorva {

class LottieAnimationView;

// An on/off switch drawn by a vector animation: each state owns a segment of it (a start and
// an end progress) and switching plays the new state's segment. A press toggles it when it
// ends inside the switch; one that ends outside leaves it as it was.
class ZNTAnimatedSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ZNTAnimatedSwitch(QWidget* parent = nullptr);
    explicit ZNTAnimatedSwitch(const std::optional<std::filesystem::path>& animation, QWidget* parent = nullptr);

    bool isOn() const { return m_isOn; }
    // A new value jumps to its resting frame without animation; the same value does nothing.
    void setIsOn(bool on);
    // A new value is applied as `setOn` would; the same value does nothing.
    void setIsOn(bool on, bool animated);
    // Applies the state even when it is the current one (animated: replays its segment).
    void setOn(bool on, bool animated);
    // The segment of one state; the current state then jumps to its resting frame.
    void setProgressForState(double fromProgress, double toProgress, bool forOnState);

    // A new animation plays the current state's segment at once.
    void setAnimation(const std::optional<std::filesystem::path>& animation);
    // The bundle's event bookmark in the current appearance, with its two segments.
    void setFavoriteEventAnimation();
    LottieAnimationView* animationView() const { return m_animationView; }

    double onStartProgress() const { return m_onStartProgress; }
    double onEndProgress() const { return m_onEndProgress; }
    double offStartProgress() const { return m_offStartProgress; }
    double offEndProgress() const { return m_offEndProgress; }

    // The localized "On" or "Off" the switch reads out.
    QString accessibilityValue() const { return accessibleDescription(); }

    QSize sizeHint() const override { return {40, 40}; }

signals:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void endTracking();
    void updateAccessibilityValue();
    void playSegment(double from, double to);

    double m_onStartProgress = 0;
    double m_onEndProgress = 1;
    double m_offStartProgress = 1;
    double m_offEndProgress = 0;
    bool m_isOn = false;
    LottieAnimationView* m_animationView;
};

}  // namespace quorva
