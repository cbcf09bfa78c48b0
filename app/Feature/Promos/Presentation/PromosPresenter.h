/*
 * Declares the object between the promotions view, the use cases and the coordinator. It holds the
 * use cases and the queue strongly, but the view and coordinator weakly, and locks those at the
 * moment of use. Set the view before calling load, or the answer has nowhere to go.
 */
#pragma once

#include "app/Feature/Promos/Domain/PromosTrackingUseCaseProtocol.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
#include "app/Feature/Promos/Presentation/PromosViewProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The promotions screen's logic: each load tracks the screen, shows the filters and asks the
// use case (a refresh when the loader shows); the loader leaves a moment after the answer.
class PromosPresenter final : public std::enable_shared_from_this<PromosPresenter> {
public:
    static constexpr auto kLoaderHideDelay = std::chrono::milliseconds(300);

    // Create it through a shared pointer: load hands out a weak reference to itself and the
    // error's retry a strong one. Without shared ownership the first is empty and the second
    // throws.
    PromosPresenter(std::shared_ptr<PromosUseCaseProtocol> useCase,
                    std::shared_ptr<PromosTrackingUseCaseProtocol> trackingUseCase,
                    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)), m_mainQueue(std::move(mainQueue)) {}

    void setView(std::weak_ptr<PromosViewProtocol> view) { m_view = std::move(view); }
    void setCoordinator(std::weak_ptr<PromosCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void load(PromoCategory category, bool showLoader, const std::optional<std::string>& previewId);
    void didSelect(const PromoUIModel& promo, PromoCategory category);

private:
    void handle(const PromosDomainResult& result, PromoCategory category, bool showLoader,
                const std::optional<std::string>& previewId);

    std::shared_ptr<PromosUseCaseProtocol> m_useCase;
    std::shared_ptr<PromosTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    // Weak because the view controller owns the presenter; a strong pointer back would keep both
    // alive. An empty one, set when the screen disappears, makes a late answer do nothing.
    std::weak_ptr<PromosViewProtocol> m_view;
    std::weak_ptr<PromosCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
