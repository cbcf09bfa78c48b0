#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

enum class AlertActionStyle { standard, cancel, destructive };
enum class AlertControllerStyle { alert, actionSheet };

struct AlertAction {
    std::string title;
    AlertActionStyle style = AlertActionStyle::standard;
    // Runs after the alert has been dismissed.
    std::function<void(const AlertAction&)> handler;
    bool enabled = true;
    // Object name of the action's button; "alert.action.<index>" when empty.
    std::string accessibilityIdentifier;
};

// A title, a message and buttons, presented modally over a dimmed window. Tapping a
// button dismisses the alert, then runs the action's handler.
class AlertController : public ViewController {
    Q_OBJECT
public:
    explicit AlertController(std::optional<std::string> title, std::optional<std::string> message,
                             AlertControllerStyle style = AlertControllerStyle::alert);

    void addAction(AlertAction action);
    const std::vector<AlertAction>& actions() const { return m_actions; }
    const std::optional<std::string>& alertTitle() const { return m_alertTitle; }
    const std::optional<std::string>& message() const { return m_message; }
    AlertControllerStyle preferredStyle() const { return m_style; }

    // What a tap on the action's button does.
    void invokeAction(std::size_t index);

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    std::optional<std::string> m_alertTitle;
    std::optional<std::string> m_message;
    AlertControllerStyle m_style;
    std::vector<AlertAction> m_actions;
    bool m_handled = false;
};

}  // namespace platform::ui
