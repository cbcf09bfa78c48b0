/*
 * Answers the legal page's two link taps by fetching the document's address from the use case and
 * handing it to the openUrl callback, as long as an attached page is still alive.
 */
#pragma once

#include "app/Feature/Menu/Domain/LegalAndRulesUseCaseProtocol.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenterProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class LegalAndRulesPresenter final : public LegalAndRulesPresenterProtocol {
public:
    LegalAndRulesPresenter(std::shared_ptr<LegalAndRulesUseCaseProtocol> legalUseCase,
                           std::function<void(const platform::Url&)> openUrl)
        : m_legalUseCase(std::move(legalUseCase)), m_openUrl(std::move(openUrl)) {}

    void attach(std::weak_ptr<void> view) override { m_view = std::move(view); }
    void detach() override { m_view.reset(); }
    std::string legalDirector() const override { return m_legalUseCase->legalDirector(); }
    void didTouchRulesBetting() override { open(m_legalUseCase->oddsBettingRulesUrl()); }
    void didTouchRulesTombraFoot() override { open(m_legalUseCase->tombraSportsRulesUrl()); }

private:
    void open(const platform::Url& url) {
        // The view is tested for life and not called, hence the untyped pointer; a page destroyed
        // without detach blocks the link just as detach does, and an empty callback makes the tap
        // do nothing.
        if (!m_view.expired() && m_openUrl) m_openUrl(url);
    }

    std::weak_ptr<void> m_view;
    std::shared_ptr<LegalAndRulesUseCaseProtocol> m_legalUseCase;
    std::function<void(const platform::Url&)> m_openUrl;
};

}  // namespace quorva
