/*
 * Runs a load from the view to the use case and back, and turns a tapped row into navigation. A
 * load first readies the view, then asks for promotions; the answer comes to the private handler,
 * which shows either the sections or an error whose retry starts the same load again.
 */
#include "app/Feature/Promos/Presentation/PromosPresenter.h"

#include "app/Feature/Promos/Presentation/PromosPresentationMapping.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

void PromosPresenter::load(PromoCategory category, bool showLoader, const std::optional<std::string>& previewId) {
    m_trackingUseCase->trackPromosPage(category);
    // The view is readied before the request because the use case may answer within the call. Were
    // the loader shown afterwards, the handler would find none and would not schedule its removal.
    if (const auto view = m_view.lock()) {
        view->hideError();
        if (showLoader) view->showLoader();
        view->displayFilters(PromosPresentationMapping::filters(category));
    }
    // The weak capture lets the presenter go while a request is pending; its answer is then
    // dropped.
    m_useCase->getPromos(category, showLoader, previewId,
                         [weak = weak_from_this(), category, showLoader, previewId](PromosDomainResult result) {
                             if (const auto self = weak.lock()) self->handle(result, category, showLoader, previewId);
                         });
}

void PromosPresenter::handle(const PromosDomainResult& result, PromoCategory category, bool showLoader,
                             const std::optional<std::string>& previewId) {
    const auto view = m_view.lock();
    if (!view) return;
    // Comes before the failure check, so the loader leaves after an error as well as after a
    // success.
    if (view->isLoaderShown()) {
        m_mainQueue->asyncAfter(m_mainQueue->now() + kLoaderHideDelay, [weakView = m_view] {
            if (const auto shown = weakView.lock()) shown->hideLoader();
        });
    }
    if (result.isFailure()) {
        // The retry holds the presenter, as the error view lives no longer than the screen.
        view->showError(R::string::promos::promosErrorTitle(), R::string::promos::promosErrorBody(),
                        R::string::common::retry(),
                        [self = shared_from_this(), category, showLoader, previewId] { self->load(category, showLoader, previewId); });
        return;
    }
    view->display(PromosPresentationMapping::sections(result.value(), category));
}

void PromosPresenter::didSelect(const PromoUIModel& promo, PromoCategory category) {
    // Both the action and its address are needed; a row lacking either is neither tracked nor
    // opened. A missing title only skips the tracking.
    if (!promo.actionType || !promo.actionUrl) return;
    if (promo.title) m_trackingUseCase->trackPromoClick(*promo.title, promo.active, category);
    if (const auto coordinator = m_coordinator.lock()) {
        coordinator->navigate(PromosDestination::PromoAction{*promo.actionType, *promo.actionUrl});
    }
}

}  // namespace quorva
