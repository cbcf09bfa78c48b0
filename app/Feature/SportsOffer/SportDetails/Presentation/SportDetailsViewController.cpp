/*
 * Shows the page for the sport or competition it was built with and leaves the decisions to its
 * presenter. Loading the view creates the market-type bar, the notice and then the list, and wires
 * their taps to presenter calls that carry the page mode and, where needed, the market type
 * selected in the bar. Each appearance attaches the screen to the presenter and asks for a load;
 * filters, notice and favourites count come back through the view-protocol methods. Disappearing
 * detaches it until the next appearance.
 */
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/ui/DesktopOpener.h"

#include <QtCore/QUrl>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

SportDetailsViewController::SportDetailsViewController(SportDetailsType detailsType,
                                                       std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_detailsType(std::move(detailsType)), m_broadcaster(std::move(broadcaster)) {
    navigationItem().setTitle(pageTitle(m_detailsType));
    m_dematObserver = std::make_shared<DematCloseObserver>([this] {
        // The bar is made in viewDidLoad(); without it the reload asks for no particular market
        // type.
        if (m_presenter) m_presenter->loadPage(m_detailsType, m_filterBar ? m_filterBar->selectedMarketTypeId() : std::nullopt);
    });
}

SportDetailsViewController::~SportDetailsViewController() {
    // Repeats the clean-up of viewDidDisappear() for a screen destroyed while still showing. The
    // observer's callback captures `this` and the presenter keeps a raw view pointer; both objects
    // are shared and may outlive the screen.
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->detachView();
}

void SportDetailsViewController::setPresenter(std::shared_ptr<SportDetailsPresenter> presenter) {
    // Given before the view loads: the list is made with the presenter's offer list.
    m_presenter = std::move(presenter);
}

void SportDetailsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    m_counterIconView = ViewControllerHelpers::addFavoriteEventsNavigationItem(*this, [this] {
        if (m_presenter) m_presenter->didTapFavoriteEvents(m_detailsType);
    });
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.sportDetails"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_filterBar = new MarketTypeFilterBar(root);
    m_filterBar->onTapChip = [this](const ChipFilterUIModel& chip) {
        if (m_presenter) m_presenter->didTouchChipFilter(chip, m_detailsType, m_filterBar->selectedMarketTypeId());
    };
    m_filterBar->onTapFilterButton = [this] {
        // Nothing to choose from before the first load.
        if (m_presenter && m_filterBar->loadedFilters()) m_presenter->didTouchFilterView(m_detailsType);
    };
    m_filterBar->onSelectFilter = [this](const BaseMarketTypeFilterUIModel& filter) {
        if (m_presenter) m_presenter->didSelectMarketTypeFilter(filter, m_detailsType);
    };
    m_arjelFooterView = new ArjelView(root);
    m_arjelFooterView->setObjectName(QStringLiteral("vod.evidavozide.sportDetails.arjel"));
    connect(m_arjelFooterView, &QAbstractButton::clicked, this, [this] {
        if (!m_presenter) return;
        m_presenter->didTapArjel([](const platform::Url& url) {
            platform::ui::DesktopOpener::open(url);
        });
    });
    // Comes last because the list takes the bar as its header and the notice as its footer, so
    // both must exist by now.
    buildList();
}

void SportDetailsViewController::buildList() {
    if (m_list) return;
    m_list = new DateSectionedOfferListView(m_presenter ? m_presenter->listPresenter() : nullptr, view());
    m_list->onTapEvent = [this](std::int64_t eventId) {
        if (m_presenter) m_presenter->didTapMoreMarkets(eventId, m_detailsType, m_filterBar->selectedMarketTypeId());
    };
    // Banners are a competition page's only.
    m_list->onTapPromoPage = [this](const PromoPageUIModel& model) {
        const auto* compet = std::get_if<CompetUIModel>(&m_detailsType);
        if (compet && m_presenter) m_presenter->didTapPromoPage(model, *compet);
    };
    m_list->onIndexOutOfRange = [](platform::ui::IndexPath indexPath) {
        DLog::error(LogErrorDomain::technicalDataSourceIndexSportDetails,
                    "Index out of range in SportDetailsViewController: " + indexPath.description(), QUORVA_LOG_SITE);
    };
    // The cast relies on the QVBoxLayout installed by viewDidLoad(). The list is the layout's only
    // item and, with stretch 1, fills the page; the bar is left out of the layout since it is
    // handed to the list just below.
    static_cast<QVBoxLayout*>(view()->layout())->addWidget(m_list, 1);
    // The chips lie over the top of the list and slide away as it scrolls down.
    m_list->setCollapsibleHeader(m_filterBar);
    m_filterBar->attachList(m_list);
    fitFooter();
}

void SportDetailsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Registered only from appearing to disappearing. A page that is off screen misses the
    // notification, but the load at its next appearance brings it up to date.
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(m_dematObserver);
    if (!m_presenter) return;
    // Attached before the load, so that whatever the load delivers finds a view. The market type
    // is read back from the bar, which keeps the user's choice when returning from another screen.
    m_presenter->attachView(this);
    m_presenter->loadPage(m_detailsType, m_filterBar->selectedMarketTypeId());
}

void SportDetailsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->detachView();
}

void SportDetailsViewController::updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                                               const std::vector<ChipFilterUIModel>& chipFilters,
                                               std::optional<std::int64_t> selectedMarketTypeId) {
    // The bar is null until viewDidLoad() has run, so filters that arrive earlier make the view
    // load first.
    loadViewIfNeeded();
    m_filterBar->updateFilters(filters, chipFilters, selectedMarketTypeId);
}

void SportDetailsViewController::showMarketTypeFilter() {
    // Unlike the other updates this does not load the view, so it must be called once the bar
    // exists. The presenter is needed for its main queue; without one nothing is presented.
    if (m_presenter) m_filterBar->presentFilter(*this, m_presenter->mainQueue());
}

void SportDetailsViewController::displayArjelMessage(ArjelState state) {
    loadViewIfNeeded();
    // The text has to be set before fitFooter(), which measures the notice with its current
    // message.
    m_arjelFooterView->showMessage(message(state));
    fitFooter();
}

void SportDetailsViewController::fitFooter() {
    if (!m_list) return;
    auto* table = m_list->tableView();
    // The notice grows with its text: set it again at its height for the table's width.
    const int width = std::max(table->viewport()->width(), 320);
    // Widths under 320 are measured as 320, so a table not yet laid out does not give a far too
    // tall notice: a viewport of 100 counts as 320, one of 390 stays 390.
    m_arjelFooterView->setFixedHeight(m_arjelFooterView->heightForWidth(width));
    table->setTableFooterView(m_arjelFooterView);
}

CounterIconView* SportDetailsViewController::counterIconView() const {
    return m_counterIconView;
}

void SportDetailsViewController::setFavoriteEventsCount(std::int64_t count) {
    // The QPointer turns null if Qt has destroyed the icon, and is null before the view loads; the
    // count is then dropped.
    if (m_counterIconView) m_counterIconView->setCount(static_cast<int>(count));
}

}  // namespace quorva
