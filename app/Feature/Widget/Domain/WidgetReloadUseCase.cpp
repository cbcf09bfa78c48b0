/*
 * Watches the stores of codes, validated slips and favourites, and asks for widget reloads when
 * records come or go. `startObservingChanges` registers the handlers and collects their tokens;
 * `stopObservingChanges` invalidates and drops them.
 */
#include "app/Feature/Widget/Domain/WidgetReloadUseCase.h"

namespace quorva {

using ZNTWidgetCommon::WidgetKind;

WidgetReloadUseCase::WidgetReloadUseCase(
    std::shared_ptr<ZNTWidgetCommon::WidgetReloadRepositoryProtocol> widgetReloadRepository,
    std::shared_ptr<MyQRCodesRepositoryProtocol> myQrCodesRepository,
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
    std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository)
    : m_widgetReloadRepository(std::move(widgetReloadRepository)),
      m_myQrCodesRepository(std::move(myQrCodesRepository)),
      m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
      m_favoriteEventsRepository(std::move(favoriteEventsRepository)) {}

void WidgetReloadUseCase::startObservingChanges() {
    // Ends an earlier observation first; a second start would otherwise lose the old tokens
    // without invalidating them.
    stopObservingChanges();
    // The handlers run where the store announces its changes; they only hand on requests.
    auto reload = m_widgetReloadRepository;
    // Captures the repository and not `this`, so a handler that runs late doesn't touch a
    // destroyed use case.
    auto codesChanged = [reload](bool deleted, bool inserted) {
        // Both flags false means that records were neither deleted nor inserted, so no reload is
        // asked for.
        if (!deleted && !inserted) return;
        reload->reload(WidgetKind::smallQrCodes);
        reload->reload(WidgetKind::mediumQuickAccess);
        reload->reload(WidgetKind::largeTopEvents);
    };
    auto betsOrFavoritesChanged = [reload](bool deleted, bool inserted) {
        if (!deleted && !inserted) return;
        reload->reload(WidgetKind::mediumQuickAccess);
        reload->reload(WidgetKind::largeTopEvents);
    };
    m_tokens = m_myQrCodesRepository->observeBetSlips(codesChanged);
    for (auto& token : m_validatedBetSlipRepository->observeValidatedBetSlips(betsOrFavoritesChanged)) {
        m_tokens.push_back(std::move(token));
    }
    // A null token is not stored here; those from the other two sources may be null and are
    // checked when stopping.
    if (auto token = m_favoriteEventsRepository->observeFavoriteEvents(betsOrFavoritesChanged)) {
        m_tokens.push_back(std::move(token));
    }
}

void WidgetReloadUseCase::stopObservingChanges() {
    for (auto& token : m_tokens) {
        if (token) token->invalidate();
    }
    m_tokens.clear();
}

}  // namespace quorva
