/*
 * Builds the favourites screen and joins it to its presenter: taps go out as calls to the
 * presenter, which answers through the view methods at the end. The presenter knows this
 * controller as its view only from an appearance to the next disappearance, and the bet-slip
 * observer is registered for the same span. Answers that come while the screen is away therefore
 * leave its widgets alone.
 */
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsEmptyView.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

FavoriteEventsViewController::FavoriteEventsViewController(std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_broadcaster(std::move(broadcaster)) {
    // The callback holds a raw `this`, so the observer must be unregistered before the controller
    // is gone.
    m_dematObserver = std::make_shared<DematCloseObserver>([this] {
        if (m_presenter) m_presenter->dematDidClose();
    });
}

// Repeats what viewDidDisappear() does, for a controller destroyed while still on screen. The
// presenter is shared and may live longer, and its raw view pointer would then dangle.
FavoriteEventsViewController::~FavoriteEventsViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->setView(nullptr);
}

void FavoriteEventsViewController::setPresenter(std::shared_ptr<FavoriteEventsPresenter> presenter) {
    // Given before the view loads: the list is made with the presenter's offer list.
    m_presenter = std::move(presenter);
}

void FavoriteEventsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(R::string::favoriteEvents::title());
    navigationItem().setTitle(R::string::favoriteEvents::title());
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QIcon trash;
    if (const auto image = ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(24, 24))) {
        trash = QIcon(QPixmap::fromImage(*image));
    }
    // The button is added even when the icon could not be found; it then has an empty icon.
    auto item = std::make_shared<platform::ui::BarButtonItem>(
        trash,
        [this] {
            if (m_presenter) m_presenter->didTapDeleteAll();
        },
        platform::ui::BarButtonItemStyle::done);
    item->setAccessibilityIdentifier(kTrashButtonName);
    navigationItem().setRightBarButtonItem(item);

    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.favoriteEvents"));
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    root->setPalette(palette);
    // Without this a plain child widget does not paint the palette's window colour.
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Not added to the layout, unlike the empty view and the list: buildList() hands it to the
    // list as a header.
    m_filterBar = new MarketTypeFilterBar(root);
    m_filterBar->onTapChip = [this](const ChipFilterUIModel& chip) {
        if (m_presenter) m_presenter->didTouchChipFilter(chip);
    };
    m_filterBar->onTapFilterButton = [this] {
        // The filters arrive with updateFilters(), after the screen is built. Until then a tap
        // neither opens an empty list nor counts as an opening in the tracking.
        if (m_presenter && !m_filterBar->filters().empty()) m_presenter->didTouchFilterView();
    };
    m_filterBar->onSelectFilter = [this](const BaseMarketTypeFilterUIModel& filter) {
        if (m_presenter) m_presenter->didSelectMarketTypeFilter(filter);
    };
    m_emptyView = new FavoriteEventsEmptyView(root);
    m_emptyView->didTapGoToAddFavorite = [this] {
        if (m_presenter) m_presenter->didTapGoToAddFavorite();
    };
    // Hidden at first so that the list with its loader is what shows until the first answer.
    m_emptyView->hide();
    layout->addWidget(m_emptyView, 1);
    // Comes last because it needs the root's layout and the filter bar made above.
    buildList();
}

void FavoriteEventsViewController::buildList() {
    if (m_list) return;
    m_list = new DateSectionedOfferListView(m_presenter ? m_presenter->listPresenter() : nullptr, view());
    m_list->onTapEvent = [this](std::int64_t eventId) {
        if (m_presenter) m_presenter->didTapMoreMarkets(eventId);
    };
    // The cast holds because viewDidLoad() gives the root a QVBoxLayout. The list and the empty
    // view have the same stretch, but a hidden widget takes no room, so the one shown fills the
    // whole height.
    static_cast<QVBoxLayout*>(view()->layout())->addWidget(m_list, 1);
    // The chips lie over the top of the list and slide away as it scrolls down.
    m_list->setCollapsibleHeader(m_filterBar);
    m_filterBar->attachList(m_list);
}

void FavoriteEventsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(m_dematObserver);
    if (!m_presenter) return;
    // Set before the presenter's viewWillAppear(), which shows the loader through this pointer at
    // once.
    m_presenter->setView(this);
    m_presenter->viewWillAppear();
}

void FavoriteEventsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    // A load still running finds no view when it ends; the next appearance reads everything again.
    if (m_presenter) m_presenter->setView(nullptr);
}

void FavoriteEventsViewController::showLoader() {
    // The list, the filter bar and the empty view are made in viewDidLoad(), so a call that comes
    // earlier must first have the view loaded.
    loadViewIfNeeded();
    if (m_list) m_list->showLoader();
}

void FavoriteEventsViewController::showEmptyView() {
    loadViewIfNeeded();
    // The chips go with the list they lie over.
    if (m_list) m_list->hide();
    m_emptyView->show();
}

void FavoriteEventsViewController::hideEmptyView() {
    loadViewIfNeeded();
    m_emptyView->hide();
    if (m_list) m_list->show();
}

void FavoriteEventsViewController::setChipFilterVisible(bool visible) {
    loadViewIfNeeded();
    // Only the chips are hidden or shown; the list's rows stay as they are.
    if (m_list) m_list->setCollapsibleHeaderVisible(visible);
}

void FavoriteEventsViewController::updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                                                 const std::vector<ChipFilterUIModel>& chipFilters,
                                                 std::optional<std::int64_t> selectedMarketTypeId) {
    loadViewIfNeeded();
    m_filterBar->updateFilters(filters, chipFilters, selectedMarketTypeId);
}

void FavoriteEventsViewController::updateData(const std::vector<EventsSectionUIModel>& sections) {
    loadViewIfNeeded();
    if (m_list) m_list->updateData(sections);
}

void FavoriteEventsViewController::showMarketTypeFilter() {
    if (m_presenter) m_filterBar->presentFilter(*this, m_presenter->mainQueue());
}

void FavoriteEventsViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                  const std::string& primaryTitle, std::function<void()> primaryAction,
                                                  const std::string& secondaryTitle,
                                                  std::function<void()> secondaryAction) {
    // The qualified name is needed: inside this method a plain showErrorAlert would find the
    // member of the same name, whose parameters differ.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction),
                           QString::fromStdString(secondaryTitle), std::move(secondaryAction), false);
}

}  // namespace quorva
