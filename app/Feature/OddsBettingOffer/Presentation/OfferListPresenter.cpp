#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"

namespace quorva {

OfferListPresenter::OfferListPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void OfferListPresenter::attachView(OfferListViewProtocol* view) { m_view = view; }

void OfferListPresenter::detachView() { m_view = nullptr; }

void OfferListPresenter::reload() {
    const auto generation = ++m_generation;
    if (m_view) m_view->showLoader();
    m_dependencies.workerQueue->async([weak = weak_from_this(), load = m_dependencies.offerListUseCase->eventsLoad(),
                                       days = m_dependencies.days, main = m_dependencies.mainQueue,
                                       separated = m_dependencies.isMarketLabelSeparated, generation] {
        std::optional<std::vector<EventsSectionUIModel>> sections;
        if (const auto events = load()) {
            sections = OddsBettingOfferUIMapping::eventsSections(*events, std::nullopt, separated, *days);
        }
        main->async([weak, sections = std::move(sections), generation]() mutable {
            const auto self = weak.lock();
            if (!self || generation != self->m_generation || !self->m_view) return;
            if (sections) {
                self->m_view->updateData(*sections);
            } else {
                self->m_view->showError();
            }
        });
    });
}

void OfferListPresenter::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos,
                                       bool isSelected) {
    if (m_dependencies.didTapOutcome) m_dependencies.didTapOutcome(eventId, marketId, pos, isSelected);
    m_dependencies.cartUseCase->toggleBet(marketId, pos, [weak = weak_from_this(), marketId, pos, isSelected](const auto& result) {
        const auto self = weak.lock();
        if (!self) return;
        // A refused change, or a cart changed elsewhere since the list was drawn: show the cart.
        if (!result.isSuccess() || self->m_dependencies.offerListUseCase->isInCart(marketId, pos) != isSelected) {
            self->reload();
        }
    });
}

void OfferListPresenter::didChangeFavorite(std::int64_t eventId, bool isFavorite) {
    if (m_dependencies.changeFavorite) m_dependencies.changeFavorite(eventId, isFavorite);
}

void OfferListPresenter::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    if (m_dependencies.changeFavoriteEvent) {
        m_dependencies.changeFavoriteEvent(event, isFavorite);
    } else {
        didChangeFavorite(event.eventId, isFavorite);
    }
}

void OfferListPresenter::setOfferListUseCase(std::shared_ptr<const OfferListUseCase> offerListUseCase) {
    m_dependencies.offerListUseCase = std::move(offerListUseCase);
}

}  // namespace quorva
