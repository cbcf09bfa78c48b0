#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BetInputKeyType.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetKeyboardView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;

namespace quorva {

class UIBetTextField;

// A stake field: a caption, the stake in whole euros followed by " €", and the keypad that
// types into it. An entry always starts empty; the owner accepts it before it begins.
class UIBetInputView : public QWidget {
    Q_OBJECT
public:
    struct Delegate {
        std::function<void(std::optional<std::int64_t> value)> didChangeValue;
        std::function<void()> didRequestEditing;
        std::function<void()> didEndEditing;
    };
    // Shows (true) or hides (false) the field's keypad and, while the stake is in error, its
    // error banner; the screen decides where.
    using InputViewHost = std::function<void(UIBetInputView& field, bool shown)>;

    static constexpr std::int64_t maximumValue = 99999;

    explicit UIBetInputView(QWidget* parent = nullptr);
    ~UIBetInputView() override;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    void setInputViewHost(InputViewHost host) { m_host = std::move(host); }
    void setCaption(const QString& caption, const QString& captionName, const QString& fieldName);

    bool isAllowedToBeginEditing() const { return m_isAllowedToBeginEditing; }
    void setAllowedToBeginEditing(bool allowed) { m_isAllowedToBeginEditing = allowed; }
    bool isEditing() const { return m_isEditing; }
    const std::optional<std::int64_t>& betValue() const { return m_betValue; }
    void setBetValue(std::optional<std::int64_t> value) { m_betValue = value; }
    const std::optional<BetInputKeyType>& lastKeyType() const { return m_lastKeyType; }

    // Begins an accepted entry: the value clears and the keypad shows.
    void startEditing();
    // Ends the entry (OK, a preset, or the screen moving on).
    void endEditing();
    // Shows the value and tells the delegate while an entry is accepted.
    void refreshText();

    void setKeyboardErrorVisible(bool visible);
    bool isKeyboardErrorVisible() const { return m_isErrorVisible; }
    void setOkButtonEnabled(bool enabled);

    UIBetKeyboardView* keyboardView() const { return m_keyboard.data(); }
    QWidget* errorView() const { return m_errorView.data(); }
    UIBetTextField* textField() const { return m_textField; }

private:
    void requestEditing();
    void touchDigit(int digit);
    void touchNumber(int stake);
    void touchClear();
    void touchOk();

    Delegate m_delegate;
    InputViewHost m_host;
    QLabel* m_label = nullptr;
    UIBetTextField* m_textField = nullptr;
    // Owned here, shown by the host while editing.
    QPointer<UIBetKeyboardView> m_keyboard;
    QPointer<QWidget> m_errorView;
    bool m_isAllowedToBeginEditing = false;
    bool m_isEditing = false;
    bool m_isErrorVisible = false;
    std::optional<std::int64_t> m_betValue;
    std::optional<BetInputKeyType> m_lastKeyType;
};

}  // namespace quorva
