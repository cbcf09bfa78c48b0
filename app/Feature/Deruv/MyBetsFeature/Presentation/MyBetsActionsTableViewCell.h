/*
 * Declares a list cell that links a slip's actions model to two callbacks. configure supplies what
 * the buttons show and the values the callbacks receive, while setDelegate supplies the callbacks;
 * the two may be called in either order, since both are read only on a click.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"
#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>
#include <string>

class QPushButton;

namespace quorva {

// The two buttons under a slip (delete and share in my bets), each described by a ButtonConfig.
class MyBetsActionsTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    struct Delegate {
        std::function<void(const std::string& identifier, const BetSlipType& type)> didTouchFirstAction;
        // Values as last configured, each possibly absent.
        std::function<void(const std::optional<std::string>& identifier, const std::optional<BetSlipType>& type,
                           const std::optional<std::string>& title)>
            didTouchSecondAction;
    };

    explicit MyBetsActionsTableViewCell(QWidget* parent = nullptr);
    void configure(const MyBetsActionsUIModel& model);
    // Replaces both callbacks together; one left empty makes its button do nothing.
    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }

    QPushButton* firstButton() const { return m_firstButton; }
    QPushButton* secondButton() const { return m_secondButton; }

    // Sets text, icon and object name only; colors and text style are applied by the other
    // configure.
    static void configure(QPushButton& button, const ButtonConfig& config);

private:
    QPushButton* m_firstButton = nullptr;
    QPushButton* m_secondButton = nullptr;
    // Empty until the first configure, which is why the click handlers treat them as optional.
    std::optional<std::string> m_identifier;
    std::optional<BetSlipType> m_betSlipType;
    std::optional<std::string> m_secondButtonTitle;
    Delegate m_delegate;
};

}  // namespace quorva
