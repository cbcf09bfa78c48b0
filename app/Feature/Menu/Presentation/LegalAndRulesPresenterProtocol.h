#pragma once

#include <memory>
#include <string>

namespace quorva {

class LegalAndRulesPresenterProtocol {
public:
    virtual ~LegalAndRulesPresenterProtocol() = default;
    // The page while it is on screen; the rules documents open only then.
    virtual void attach(std::weak_ptr<void> view) = 0;
    virtual void detach() = 0;
    virtual std::string legalDirector() const = 0;
    virtual void didTouchRulesBetting() = 0;
    virtual void didTouchRulesTombraFoot() = 0;
};

}  // namespace quorva
