#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListViewProtocol.h"
#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"

#include "platform/concurrency/CancellationToken.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorva {

// Drives one date-sectioned offer list: reads its events off the main queue (the statement of
// a large sport takes several frames), maps them with the cart's selections and the favourites,
// and sends outcome taps to the cart. The screens of the sports, favourites and open bets give
// it their own statement.
class OfferListPresenter : public std::enable_shared_from_this<OfferListPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<const OfferListUseCase> offerListUseCase;
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        // Stores or removes a favourite event; none leaves the star to the row alone.
        std::function<void(std::int64_t eventId, bool isFavorite)> changeFavorite;
        std::shared_ptr<const OfferListDays> days;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<platform::DispatchQueueProtocol> workerQueue;
        bool isMarketLabelSeparated = true;
        // The screen's own handling of a star switch (tracking, storing); in place of `changeFavorite`.
        std::function<void(const EventInformationsModel& event, bool isFavorite)> changeFavoriteEvent;
        // Told of each outcome tap before the cart is (the screen's tracking).
        std::function<void(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected)> didTapOutcome;
        // Told of the days each time the view is given rows (the screen's own parts that follow the days).
        std::function<void(const std::vector<DateSectionHeaderUIModel>& days)> didShow;
    };

    explicit OfferListPresenter(Dependencies dependencies);
    ~OfferListPresenter();

    void attachView(OfferListViewProtocol* view);
    // The running load is called off: the worker queue is shared, and a page left behind must
    // not hold up the next page's statement.
    void detachView();

    // Shows the loader, then the rows (into an empty list, the first events before the rest); a
    // list that shows rows keeps them, without the loader, until the new ones come. A load still
    // running when a newer one starts is called off (its statement stops at its next row) and
    // dropped. A whole list read the same as the one shown is not given to the view again (a
    // screen shown again): only `didShow` hears of it.
    void reload();
    // What a view lets go of, a replaced list or its rows as it closes, is freed off the main queue:
    // a large list's days and rows took as long to free as to show.
    static void release(OfferListContent replaced);
    // The view has marked the outcome in its rows already; when the cart refuses the change, or
    // ends up otherwise than the button shows, the list reloads to show the cart as it is.
    void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected);
    void didChangeFavorite(std::int64_t eventId, bool isFavorite);
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite);
    // The statement of the next loads (a screen whose filter changes the events).
    // `listsOtherEvents`: the statement lists other rows than those shown (another filter), so the
    // next load starts with its first events again, as an empty list does.
    void setOfferListUseCase(std::shared_ptr<const OfferListUseCase> offerListUseCase, bool listsOtherEvents = false);
    // The promotion banner the list shows after its second event (its only one when alone);
    // none by default. Read at the next reload.
    void setPromotion(std::optional<PromoPageUIModel> promotion) { m_promotion = std::move(promotion); }

private:
    // Reads on the worker queue, maps, builds the rows, and hands them to show() on the main queue.
    std::function<void()> loadTask(OfferListUseCase::EventsLoad load, std::uint64_t generation, bool isStart);
    void cancelLoad();
    void show(std::optional<OfferListContent> content, std::optional<std::uint64_t> fingerprint, std::uint64_t generation,
              bool isStart);

    Dependencies m_dependencies;
    OfferListViewProtocol* m_view = nullptr;
    std::uint64_t m_generation = 0;
    // The running load's: cancelled when it is dropped.
    std::shared_ptr<platform::CancellationToken> m_loadToken;
    bool m_showsRows = false;
    // The load whose whole list was shown, and the one whose start was shown with its event count.
    std::uint64_t m_wholeShown = 0;
    std::optional<std::pair<std::uint64_t, std::size_t>> m_startShown;
    std::optional<PromoPageUIModel> m_promotion;
    // The digest of the whole list the view was last given, while its rows are still that list
    // (a tap on an outcome or a star, the loader or an error make them otherwise).
    std::optional<std::uint64_t> m_shownFingerprint;
};

}  // namespace quorva
