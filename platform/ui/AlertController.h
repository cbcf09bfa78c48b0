#pragma once

#include "platform/ui/ViewController.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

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

// The face of an alert: the app gives its own colours and fonts; without it the alert draws
// in the toolkit's default font on a light card.
struct AlertAppearance {
    QColor card;
    QColor title;
    QColor message;
    QColor action;
    QColor cancel;
    QColor destructive;
    QColor separator;
    QFont titleFont;
    QFont messageFont;
    QFont actionFont;
    QFont cancelFont;
};

// A title, a message and buttons, presented modally over a dimmed window. Tapping a
// button dismisses the alert, then runs the action's handler.
class AlertController : public ViewController {
    Q_OBJECT
public:
    explicit AlertController(std::optional<std::string> title, std::optional<std::string> message,
                             AlertControllerStyle style = AlertControllerStyle::alert);

    void addAction(AlertAction action);
    // Before the alert is shown.
    void setAppearance(AlertAppearance appearance) { m_appearance = std::move(appearance); }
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
    std::optional<AlertAppearance> m_appearance;
    bool m_handled = false;
};

}  // namespace platform::ui
