/*
 * Runs a looping advert carousel by acting as data source, delegate and page-control source of a
 * page view controller. update() turns the advert list into one page controller per entry and
 * starts a timer; each tick moves on one page, and a finished scroll restarts the countdown. Taps
 * come in from the pages, selections are recorded in m_adverts, and the host is told afterwards.
 * That record matters because update() compares the incoming list with m_adverts: a list that
 * already reflects the tap leaves the pages in place.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace quorva {

namespace {

// The carousel's background: the first background gradient, from left to right.
class GradientBackgroundView final : public QWidget {
public:
    // This attribute tells Qt not to erase the background before painting, so paintEvent must keep
    // filling the entire rectangle.
    GradientBackgroundView() { setAttribute(Qt::WA_OpaquePaintEvent); }

    void applyBackgroundGradient() {
        m_start = ResourceLookup::color(R::color::background_Gradient1_start()).value_or(Qt::white);
        m_end = ResourceLookup::color(R::color::background_Gradient1_end()).value_or(Qt::white);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Both end points lie at half height, so the colour varies only along x. They are computed
        // from the current size at each paint and so follow a resize.
        QLinearGradient gradient(QPointF(0, height() * 0.5), QPointF(width(), height() * 0.5));
        gradient.setColorAt(0, m_start);
        gradient.setColorAt(1, m_end);
        painter.fillRect(rect(), gradient);
    }

private:
    QColor m_start;
    QColor m_end;
};

}  // namespace

AdvertsPagingViewController::AdvertsPagingViewController(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                         std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_mainQueue(std::move(mainQueue)),
      m_broadcaster(std::move(broadcaster)),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {}

AdvertsPagingViewController::~AdvertsPagingViewController() {
    // Covers a carousel destroyed without a preceding viewDidDisappear, which otherwise does the
    // unregistering.
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(this);
}

void AdvertsPagingViewController::loadView() { setView(new GradientBackgroundView); }

void AdvertsPagingViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setObjectName(QStringLiteral("vod.evidavozide.advert.carousel"));
    ViewControllerHelpers::addChild(*this, m_pageViewController, *view());
    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    // The pages lie on the gradient.
    m_pageViewController->letBackgroundThrough();
    applyBackgroundGradient();
}

void AdvertsPagingViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_broadcaster) {
        // This shared_ptr shares ownership with the controller but points at its
        // AppLifecycleObserving base. The pointer from shared_from_this() is typed as
        // ViewController, which does not convert to that unrelated base by itself.
        m_broadcaster->registerObserver<AppLifecycleObserving>(
            std::shared_ptr<AppLifecycleObserving>(shared_from_this(), static_cast<AppLifecycleObserving*>(this)));
    }
}

void AdvertsPagingViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    stopSwipingTimer();
    // While unregistered, the carousel gets no appDidBecomeActive from the broadcaster that would
    // restart the timer off screen.
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(this);
}

void AdvertsPagingViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    applyBackgroundGradient();
}

void AdvertsPagingViewController::applyBackgroundGradient() {
    // The cast is unchecked and relies on loadView installing a GradientBackgroundView; another
    // view type there would make this undefined behaviour.
    static_cast<GradientBackgroundView*>(view())->applyBackgroundGradient();
}

void AdvertsPagingViewController::update(const std::vector<AdvertUIModel>& adverts) {
    // viewDidLoad gives the pager its data source and delegate, so the view has to be loaded
    // before a page is set.
    loadViewIfNeeded();
    if (adverts != m_adverts) {
        m_adverts = adverts;
        // This must be read before m_controllers is replaced, because indexOf searches the old
        // pages. A result of -1, when none of them is shown, becomes 0.
        const int position = std::max(0, indexOf(m_pageViewController->selectedViewController()));
        std::vector<std::shared_ptr<AdvertViewController>> controllers;
        // shared_from_this() needs a carousel already owned by a shared_ptr. The pages get only a
        // weak pointer, since the carousel owns them and a strong one would form a cycle.
        const auto self = std::static_pointer_cast<AdvertsPagingViewController>(shared_from_this());
        for (std::size_t i = 0; i < m_adverts.size(); ++i) {
            auto page = std::make_shared<AdvertViewController>(m_adverts[i], static_cast<int>(i));
            page->setDelegate(std::weak_ptr<AdvertViewDelegate>(std::static_pointer_cast<AdvertViewDelegate>(self)));
            controllers.push_back(std::move(page));
        }
        m_controllers = std::move(controllers);
        if (!m_controllers.empty()) {
            // With page 4 shown and a new list of three, min(4, 2) selects the last page. The
            // check for an empty list above keeps size() - 1 from wrapping around.
            const auto shown = std::min<std::size_t>(static_cast<std::size_t>(position), m_controllers.size() - 1);
            m_pageViewController->setViewController(m_controllers[shown], ZNTPageViewControllerNavigationDirection::reverse,
                                                    false);
            m_pageViewController->setPageControlDataSource(m_controllers.size() >= 2 ? this : nullptr);
        }
    }
    // This also runs for an unchanged list, so each update gives the page shown a full interval
    // again.
    startSwipingTimer();
}

// Pages are matched by pointer identity, so a page from before a rebuild gives -1 even if its
// advert is still in the list.
int AdvertsPagingViewController::indexOf(const PageController& page) const {
    if (!page) return -1;
    const auto found = std::find(m_controllers.begin(), m_controllers.end(), page);
    return found == m_controllers.end() ? -1 : static_cast<int>(found - m_controllers.begin());
}

int AdvertsPagingViewController::currentPageIndex() {
    return std::max(0, indexOf(m_pageViewController->selectedViewController()));
}

int AdvertsPagingViewController::numberOfPages() { return static_cast<int>(m_controllers.size()); }

// With fewer than two pages there is nothing to wrap to; a page not of the carousel counts as
// the last one going forward and as the first one going back.
PageController AdvertsPagingViewController::viewControllerAfter(ZNTPageViewController&, const PageController& page) {
    if (m_controllers.size() < 2) return nullptr;
    const int index = indexOf(page);
    // With three pages, index 0 leads to page 1, while index 2 gives 3 >= 3 and wraps to page 0.
    if (index < 0 || index + 1 >= static_cast<int>(m_controllers.size())) return m_controllers.front();
    return m_controllers[static_cast<std::size_t>(index + 1)];
}

PageController AdvertsPagingViewController::viewControllerBefore(ZNTPageViewController&, const PageController& page) {
    if (m_controllers.size() < 2) return nullptr;
    const int index = indexOf(page);
    // With three pages, index 0 wraps back to page 2 and index 2 leads to page 1.
    if (index <= 0) return m_controllers.back();
    return m_controllers[static_cast<std::size_t>(index - 1)];
}

void AdvertsPagingViewController::willStartScrollingTo(ZNTPageViewController&, const PageController&) {}

void AdvertsPagingViewController::didFinishScrollingTo(ZNTPageViewController&, const PageController&, bool) {
    // The success flag is ignored: an abandoned scroll restarts the countdown too, so the
    // automatic advance does not follow right after a swipe by hand.
    startSwipingTimer();
}

void AdvertsPagingViewController::swipeAutomatically() {
    if (m_controllers.empty()) return;
    const PageController& shown = m_pageViewController->selectedViewController();
    // The step from the last page to the first also runs forward, because viewControllerAfter does
    // the wrapping. The fallback below serves a pager showing no page of this carousel, or a
    // single-page list, for which viewControllerAfter returns null.
    if (indexOf(shown) >= 0) {
        if (const auto next = viewControllerAfter(*m_pageViewController, shown)) {
            m_pageViewController->setViewController(next, ZNTPageViewControllerNavigationDirection::forward, true);
            return;
        }
    }
    m_pageViewController->setViewController(m_controllers.front(), ZNTPageViewControllerNavigationDirection::reverse, true);
}

void AdvertsPagingViewController::startSwipingTimer() {
    // Dropping the old timer first keeps a single one running and starts the interval from zero.
    // With fewer than two adverts none is created, and isSwiping() stays false.
    stopSwipingTimer();
    if (m_adverts.size() < 2) return;
    // The carousel owns the timer, so a strong capture would keep the carousel alive through its
    // own member. With the weak one, a tick that arrives after its destruction does nothing.
    std::weak_ptr<platform::ui::ViewController> weak = weak_from_this();
    m_swipingTimer = std::make_unique<platform::RepeatingTimer>(m_mainQueue, kSwipeInterval, kSwipeTolerance, [weak] {
        if (const auto strong = weak.lock()) static_cast<AdvertsPagingViewController&>(*strong).swipeAutomatically();
    });
    m_swipingTimer->start();
}

void AdvertsPagingViewController::stopSwipingTimer() {
    if (m_swipingTimer) m_swipingTimer->stop();
    // isSwiping() tests this pointer, so stopping alone would not be enough. The null check above
    // allows repeated calls.
    m_swipingTimer.reset();
}

// Changes only the carousel's copy and no page's button. Both the market and the position must
// match; the search ends at the first match, and without one nothing changes.
void AdvertsPagingViewController::updateOutcomeSelection(std::int64_t marketId, std::int64_t pos, bool isSelected) {
    for (auto& advert : m_adverts) {
        auto* offer = std::get_if<OutcomeAdvertUIModel>(&advert.offer);
        if (offer && offer->marketId == marketId && offer->outcome.pos == pos) {
            offer->outcome.isSelected = isSelected;
            return;
        }
    }
}

// Works like updateOutcomeSelection, but the bonus id alone identifies the boosted odd.
void AdvertsPagingViewController::updateBoostedOddSelection(std::int64_t marketBonusId, bool isSelected) {
    for (auto& advert : m_adverts) {
        auto* offer = std::get_if<BoostedOddAdvertUIModel>(&advert.offer);
        if (offer && offer->marketBonusId == marketBonusId) {
            offer->isSelected = isSelected;
            return;
        }
    }
}

void AdvertsPagingViewController::didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                                      bool isSelected,
                                                      const AdvertTrackingSelfPromotionModel& selfPromotion) {
    // The record comes before the host's call: if the host answers with update() and a list
    // holding the new selection, the lists compare equal and the tapped page is not rebuilt.
    updateOutcomeSelection(marketId, pos, isSelected);
    if (const auto host = m_pageViewDelegate.lock()) {
        host->didTapAdvertOutcome(eventId, marketId, pos, isSelected, selfPromotion);
    }
}

void AdvertsPagingViewController::didTapAdvertAction(const AdvertActionUIModel& action,
                                                     const AdvertTrackingSelfPromotionModel& selfPromotion) {
    // An action has no selection state, so there is nothing to record before passing it on.
    if (const auto host = m_pageViewDelegate.lock()) host->didTapAdvertAction(action, selfPromotion);
}

void AdvertsPagingViewController::didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                                                   const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) {
    updateBoostedOddSelection(boostedOdd.marketBonusId, isSelected);
    if (const auto host = m_pageViewDelegate.lock()) host->didTapBoostedOdd(boostedOdd, selfPromotion, isSelected);
}

void AdvertsPagingViewController::appWillResignActive() { stopSwipingTimer(); }

// The countdown begins anew with a full interval; the time left when the app became inactive is
// not kept.
void AdvertsPagingViewController::appDidBecomeActive() { startSwipingTimer(); }

}  // namespace quorva
