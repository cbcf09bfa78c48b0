/*
 * Declares the presenter behind the consent pop-in, which keeps its collaborators and a plain
 * pointer to the view. Both services are needed from construction, whereas the view and the
 * coordinator arrive later through setters and may be absent.
 */
#pragma once

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenterProtocol.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"

#include <memory>

namespace quorva {

// The consent pop-in: accept everything, configure, or continue without accepting through
// the in-text link. Each answer is saved for the four categories at once.
class PrivacyPopinPresenter final : public PrivacyPopinPresenterProtocol {
public:
    PrivacyPopinPresenter(std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase,
                          std::shared_ptr<TagCommanderServiceProtocol> tagCommanderService);

    void attachView(PrivacyPopinViewProtocol* view) override { m_view = view; }
    void detachView() override { m_view = nullptr; }
    void viewWillAppear() override;
    void acceptAll() override;
    void configure() override;
    void didTapLink(const platform::Url& url) override;
    // Takes shared ownership, unlike the cookie settings' presenter, which holds its coordinator
    // weakly.
    void setCoordinator(std::shared_ptr<PrivacyCoordinatorProtocol> coordinator) override {
        m_coordinator = std::move(coordinator);
    }

    PrivacyPopinViewProtocol* view() const { return m_view; }
    const std::shared_ptr<PrivacyCoordinatorProtocol>& coordinator() const { return m_coordinator; }

private:
    // The shared end of accepting and rejecting: saves one state for all categories, then
    // dismisses through the coordinator if there is one.
    void answer(OptinState state, ConsentAction action);

    // Not owned, and null outside attachView and detachView, so check it before use.
    PrivacyPopinViewProtocol* m_view = nullptr;
    std::shared_ptr<PrivacyUseCaseProtocol> m_privacyUseCase;
    std::shared_ptr<TagCommanderServiceProtocol> m_tagCommanderService;
    std::shared_ptr<PrivacyCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
