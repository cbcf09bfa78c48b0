#pragma once

#include "app/Utils/Views/InputAccessoryToolbar.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace quorva {

// A captioned field that opens a list of choices in place of a keyboard, with Cancel and Done
// above it. The choice reaches the delegate when the entry ends, unless it ended with Cancel;
// the closed field takes no typing, no wheel and no arrow key.
class PickerViewTextField : public QWidget, private InputAccessoryToolbarDelegate {
    Q_OBJECT
public:
    struct Delegate {
        std::function<void(const std::vector<int>& rows)> didSelectRows;
    };
    // Shows (true) or hides (false) the picker and its bar; the screen decides where.
    using InputViewHost = std::function<void(PickerViewTextField& field, bool shown)>;

    explicit PickerViewTextField(QWidget* parent = nullptr);
    ~PickerViewTextField() override;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    void setInputViewHost(InputViewHost host) { m_host = std::move(host); }

    // The rows of the only component, replacing the previous ones.
    void setRows(const std::vector<QString>& titles);
    void selectRow(int row, int component);
    int selectedRow(int component) const;

    QLineEdit* textField() const override { return m_textField; }
    QListWidget* inputPickerView() const;
    InputAccessoryToolbar* inputAccessoryView() const { return m_toolbar.data(); }

    // Applied when the picker next opens.
    std::map<int, int> pickerRowsToSelectByComponent;

    bool isCancelTouched() const override { return m_isCancelTouched; }
    void setCancelTouched(bool touched) override { m_isCancelTouched = touched; }
    bool isEditing() const { return m_isEditing; }
    // Opens the picker (a tap on the field), when the field is enabled.
    void beginEditing();
    // Closes it, reporting the selected rows unless Cancel ended the entry.
    void endEditing();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyStyle();

    Delegate m_delegate;
    InputViewHost m_host;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_textField = nullptr;
    QLabel* m_dropDownImageView = nullptr;
    // Owned here, shown by the host while editing.
    QPointer<InputAccessoryToolbar> m_toolbar;
    QPointer<QListWidget> m_inputPickerView;
    bool m_isCancelTouched = false;
    bool m_isEditing = false;
    bool m_applyingStyle = false;
};

}  // namespace quorva
