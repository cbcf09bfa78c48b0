#pragma once

#include <QtWidgets/QAbstractButton>

namespace quorva {

// The on/off switch of the settings rows: a rounded track whose knob slides to the state.
// A click toggles it; code sets it with or without the slide.
class SettingsSwitch : public QAbstractButton {
public:
    explicit SettingsSwitch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on, bool animated);

    QSize sizeHint() const override { return {51, 31}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void slideTo(bool on, bool animated);

    // 0: the knob at the off end, 1: at the on end.
    double m_position = 0;
};

}  // namespace quorva
