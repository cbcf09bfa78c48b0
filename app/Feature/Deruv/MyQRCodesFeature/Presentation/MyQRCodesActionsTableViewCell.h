/*
 * Declares a table cell that reports taps on its two buttons through callbacks supplied with each
 * fill. It carries out no action itself and hands back the identifier it was filled with.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"
#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>
#include <string>

class QPushButton;

namespace quorva {

// The actions under a slip: show its code, and more actions (restart, share, delete).
class MyQRCodesActionsTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    // Either callback may be left empty; its button then does nothing.
    struct Actions {
        std::function<void(const std::string& identifier)> didTapQRCode;
        std::function<void(const std::string& identifier, bool isClonePossible, QWidget* sender)> didTapMore;
    };

    explicit MyQRCodesActionsTableViewCell(QWidget* parent = nullptr);
    void fill(const MyQRCodesActionUIModel& model, Actions actions);

private:
    // Empty until the first fill, which keeps the buttons inactive until then.
    std::optional<std::string> m_identifier;
    bool m_isClonePossible = true;
    Actions m_actions;
    QPushButton* m_qrCodeButton = nullptr;
    QPushButton* m_moreButton = nullptr;
};

}  // namespace quorva
