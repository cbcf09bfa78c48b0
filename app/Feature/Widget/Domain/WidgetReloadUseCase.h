/*
 * Declares the use case that links store changes to widget reloads. Its state is the list of
 * notification tokens, filled on start and emptied on stop.
 */
#pragma once

#include "app/Data/Source/Store/NotificationTokenProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Utils/Widget/WidgetReloadUseCaseProtocol.h"
#include "widgetshared/WidgetReloadRepositoryProtocol.h"

#include <memory>
#include <vector>

namespace quorva {

// Codes added or removed reload every widget; validated slips and favourites the medium and
// large ones. Changes that only modify records reload nothing.
class WidgetReloadUseCase final : public WidgetReloadUseCaseProtocol {
public:
    WidgetReloadUseCase(std::shared_ptr<ZNTWidgetCommon::WidgetReloadRepositoryProtocol> widgetReloadRepository,
                        std::shared_ptr<MyQRCodesRepositoryProtocol> myQrCodesRepository,
                        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                        std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository);

    // May be called with no observation running: the token list is then empty and nothing happens.
    void stopObservingChanges() override;
    // Can be repeated: each call replaces the earlier observation.
    void startObservingChanges() override;

private:
    // Shared with the change handlers, which hold their own reference to it.
    std::shared_ptr<ZNTWidgetCommon::WidgetReloadRepositoryProtocol> m_widgetReloadRepository;
    std::shared_ptr<MyQRCodesRepositoryProtocol> m_myQrCodesRepository;
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    std::shared_ptr<FavoriteEventsRepositoryProtocol> m_favoriteEventsRepository;
    // Sole owner of the tokens, from all three sources in one list, so that a single pass can stop
    // them all.
    std::vector<std::unique_ptr<NotificationTokenProtocol>> m_tokens;
};

}  // namespace quorva
