#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListFingerprint.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "platform/concurrency/QuietHeapTrim.h"
#include "platform/concurrency/SerialQueue.h"

#include <chrono>

namespace quorva {

OfferListPresenter::OfferListPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

OfferListPresenter::~OfferListPresenter() { cancelLoad(); }

void OfferListPresenter::attachView(OfferListViewProtocol* view) {
    m_view = view;
    m_shownFingerprint.reset();
}

void OfferListPresenter::detachView() {
    m_view = nullptr;
    m_shownFingerprint.reset();
    cancelLoad();
}

void OfferListPresenter::cancelLoad() {
    if (m_loadToken) m_loadToken->cancel();
    m_loadToken.reset();
}

namespace {

std::size_t eventCount(const std::vector<EventsSectionUIModel>& sections) {
    std::size_t count = 0;
    for (const auto& day : sections) count += day.events.size();
    return count;
}

}  // namespace

void OfferListPresenter::reload() {
    const auto generation = ++m_generation;
    cancelLoad();
    m_loadToken = std::make_shared<platform::CancellationToken>();
    // Rows shown stay until the new ones come (a screen shown again, the same events read again).
    if (!m_showsRows) {
        m_shownFingerprint.reset();
        if (m_view) m_view->showLoader();
    }
    // A list that shows no rows yet shows the start of its events as soon as they are read: on a
    // large offer the whole list takes many frames more.
    if (!m_showsRows) {
        if (auto first = m_dependencies.offerListUseCase->firstEventsLoad()) {
            m_dependencies.workerQueue->async(loadTask(std::move(first), generation, true));
        }
    }
    m_dependencies.workerQueue->async(loadTask(m_dependencies.offerListUseCase->eventsLoad(), generation, false));
}

std::function<void()> OfferListPresenter::loadTask(OfferListUseCase::EventsLoad load, std::uint64_t generation,
                                                   bool isStart) {
    return [weak = weak_from_this(), load = std::move(load), days = m_dependencies.days, main = m_dependencies.mainQueue,
            separated = m_dependencies.isMarketLabelSeparated, promotion = m_promotion, token = m_loadToken, generation,
            isStart] {
        // A dropped load queued behind others ends at once; a running one stops at its statement's next row.
        if (token->isCancelled()) return;
        std::optional<OfferListContent> content;
        std::optional<std::uint64_t> fingerprint;
        {
            platform::CancellationToken::Scope scope(token);
            if (auto events = load()) {
                if (token->isCancelled()) return;
                content = OfferListContent{OddsBettingOfferUIMapping::eventsSections(*events, promotion, separated, *days), {}};
                // Here rather than on the main queue: the list read again is most often the one shown.
                if (!isStart) fingerprint = offerListFingerprint(content->sections);
                // Freed first, so that the rows below take the memory back rather than new pages.
                events.reset();
                // The rows too: on a large offer they take several frames of their own.
                content->collapsedRows = OfferVisibleDataHelper::displaySections(content->sections, {});
            }
        }
        if (token->isCancelled()) return;
        // Nothing to show early: the whole list tells.
        if (isStart && (!content || content->sections.empty())) return;
        main->async([weak, content = std::move(content), fingerprint, generation, isStart]() mutable {
            const auto self = weak.lock();
            if (!self || generation != self->m_generation || !self->m_view) return;
            self->show(std::move(content), fingerprint, generation, isStart);
        });
    };
}

void OfferListPresenter::show(std::optional<OfferListContent> content, std::optional<std::uint64_t> fingerprint,
                              std::uint64_t generation, bool isStart) {
    if (!content) {
        m_shownFingerprint.reset();
        m_view->showError();
        return;
    }
    const auto events = eventCount(content->sections);
    std::vector<DateSectionHeaderUIModel> days;
    days.reserve(content->sections.size());
    for (const auto& day : content->sections) days.push_back(day.header);
    bool completes = false;
    if (isStart) {
        // The whole list came first (a worker running both at once): keep it.
        if (m_wholeShown == generation) return;
        m_startShown = {generation, events};
    } else {
        m_wholeShown = generation;
        if (m_startShown && m_startShown->first == generation) {
            // The start was the whole list: its rows are shown already.
            if (m_startShown->second == events) {
                m_shownFingerprint = fingerprint;
                return;
            }
            completes = true;
        }
    }
    const auto didShow = [this, &days] {
        if (m_dependencies.didShow) m_dependencies.didShow(days);
    };
    if (!isStart && !completes && fingerprint && fingerprint == m_shownFingerprint) {
        // The rows shown are this list already: reloading thousands of them held the main thread
        // for frames, to draw the same.
        release(std::move(*content));
        m_view->keepContent();
        didShow();
        return;
    }
    m_shownFingerprint = isStart ? std::nullopt : fingerprint;
    m_showsRows = events > 0;
    release(completes ? m_view->completeContent(std::move(*content)) : m_view->updateContent(std::move(*content)));
    didShow();
}

void OfferListPresenter::release(OfferListContent replaced) {
    if (replaced.sections.empty() && replaced.collapsedRows.empty()) return;
    // Not on the worker: there it would wait behind the next load (a market type's whole list,
    // read right after its first rows), and the old list would be held beside the new one.
    // Never destroyed: a view may let go of its rows while the process ends.
    static auto& releaseQueue = *new platform::SerialQueue("offer-list.release");
    // What it freed goes back to the system once the lists have stopped changing for a while:
    // otherwise the process keeps the largest lists' worth of free heap to its end.
    static auto& trim = *new platform::QuietHeapTrim(releaseQueue, std::chrono::seconds(2));
    releaseQueue.async([replaced = std::move(replaced)]() mutable {
        replaced = {};
        trim.noteReleased();
    });
}

void OfferListPresenter::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos,
                                       bool isSelected) {
    // The view has marked its rows: they are no longer the list it was given.
    m_shownFingerprint.reset();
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
    m_shownFingerprint.reset();
    if (m_dependencies.changeFavorite) m_dependencies.changeFavorite(eventId, isFavorite);
}

void OfferListPresenter::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    // The view has switched the star in its rows.
    m_shownFingerprint.reset();
    if (m_dependencies.changeFavoriteEvent) {
        m_dependencies.changeFavoriteEvent(event, isFavorite);
    } else {
        didChangeFavorite(event.eventId, isFavorite);
    }
}

void OfferListPresenter::setOfferListUseCase(std::shared_ptr<const OfferListUseCase> offerListUseCase,
                                             bool listsOtherEvents) {
    m_dependencies.offerListUseCase = std::move(offerListUseCase);
    if (listsOtherEvents) m_showsRows = false;
}

}  // namespace quorva
