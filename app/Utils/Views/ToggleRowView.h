#pragma once

#include <QtWidgets/QWidget>

namespace quorva {

class SettingsSwitch;
class ZNTLabel;

// A settings row: a title over a detail, and the switch at the trailing edge. The identifiers
// are `identifier` followed by ".title", ".detail" and ".switch".
class ToggleRowView : public QWidget {
public:
    ToggleRowView(const QString& title, const QString& details, const QString& identifier, QWidget* parent = nullptr);

    SettingsSwitch* switchView() const { return m_switch; }
    ZNTLabel* titleLabel() const { return m_title; }
    ZNTLabel* detailLabel() const { return m_detail; }
    // The colours of the current appearance.
    void applyColors();

private:
    ZNTLabel* m_title;
    ZNTLabel* m_detail;
    SettingsSwitch* m_switch;
};

}  // namespace quorva
