#pragma once

#include "app/Feature/Menu/Presentation/BaseHelpViewController.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenterProtocol.h"

#include <memory>

namespace quorva {

// The legal notice, ending with the links to the two betting rules documents. Without a
// presenter the page stays empty under its title.
class LegalAndRulesViewController final : public BaseHelpViewController {
    Q_OBJECT
public:
    explicit LegalAndRulesViewController(std::shared_ptr<LegalAndRulesPresenterProtocol> presenter);

    QPushButton* buttonRulesBetting() const { return m_buttonRulesBetting; }
    QPushButton* buttonRulesTombraFoot() const { return m_buttonRulesTombraFoot; }

protected:
    void setupContent() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    std::shared_ptr<LegalAndRulesPresenterProtocol> m_presenter;
    QPointer<QPushButton> m_buttonRulesBetting;
    QPointer<QPushButton> m_buttonRulesTombraFoot;
};

}  // namespace quorva
