#pragma once

#include "app/Utils/DesignSystem/ViewHelpers.h"

#include "platform/ui/NavigationController.h"

#include <memory>

namespace quorva {

enum class StatusBarStyle { darkContent, lightContent };

// The app's navigation stacks: the brand gradient behind the bar, white tint and titles in
// the semi-bold face, and a divider under the bar in dark mode only.
class ZNTNavigationController : public platform::ui::NavigationController {
    Q_OBJECT
public:
    explicit ZNTNavigationController(const std::shared_ptr<platform::ui::ViewController>& root = nullptr);

    // Light in both appearances: the bar is always the dark brand gradient.
    StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::lightContent; }

    void viewDidLoad() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

    virtual void setupAppearance();
    virtual void updateGradient();
    virtual void updateShadow();

    const GradientLayer& gradient() const { return m_gradient; }

private:
    GradientLayer m_gradient;
};

}  // namespace quorva
