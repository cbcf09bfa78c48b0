/*
 * Declares a keypad that only reports its keys through the Delegate, whose empty functions are
 * skipped.
 */
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace quorva {

// The stake keypad: ten digit keys, the preset stakes 10, 20 and 50, backspace and OK.
class UIBetKeyboardView : public QWidget {
    Q_OBJECT
public:
    struct Delegate {
        std::function<void(int digit)> didTouchDigit;
        std::function<void(int stake)> didTouchNumber;
        std::function<void()> didTouchClear;
        std::function<void()> didTouchOk;
    };

    static constexpr int height = 222;
    // UIBetInputView::touchNumber lists the same three values to set its key type, so a changed
    // preset must be changed there too, or it logs a warning and leaves the key type as it was.
    static constexpr int presetStakes[3] = {10, 20, 50};

    explicit UIBetKeyboardView(QWidget* parent = nullptr);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    bool okButtonEnabled() const { return m_okButtonEnabled; }
    void setOkButtonEnabled(bool enabled);

private:
    void applyColors();

    Delegate m_delegate;
    std::vector<QPushButton*> m_digitButtons;
    std::vector<QPushButton*> m_numberButtons;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_okButton = nullptr;
    bool m_okButtonEnabled = true;
};

}  // namespace quorva
