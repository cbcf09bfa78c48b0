/*
 * Shows the home events as a table with the advert carousel above and the regulator notice below.
 * The presenter stores the full offer here through setFullData, then calls reloadTableView with
 * the rows worked out from it; the table's callbacks read only m_data. An outcome tap changes the
 * local lists first and then goes to the presenter, which reloads them if the cart change fails.
 * Observation starts in viewWillAppear or didMove and ends when the screen disappears, is removed
 * or is destroyed.
 */
#include "app/Feature/Home/Presentation/HomeViewController.h"

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <sstream>

namespace quorva {

namespace {

// Lists each event id with its rows' identifiers for the debug log: event 12 with rows a and b
// gives "[(12: a b)]", and an empty list gives "[]".
std::string describeSections(const std::vector<HomeListSection>& sections) {
    std::ostringstream out;
    out << "[";
    for (const auto& section : sections) {
        out << "(" << section.model.eventId << ":";
        for (const auto& row : section.elements) out << " " << row.differenceIdentifier();
        out << ")";
    }
    out << "]";
    return out.str();
}

}  // namespace

HomeViewController::HomeViewController(std::shared_ptr<HomePresenter> presenter,
                                       std::shared_ptr<AdvertsPagingViewController> carousel)
    : m_presenter(std::move(presenter)),
      m_carousel(std::move(carousel)),
      m_headerHelper(0, std::make_shared<ValueLayoutConstraint>()) {}

HomeViewController::~HomeViewController() {
    // Clears the presenter's raw pointer to this controller, since the presenter is shared and may
    // live longer.
    if (m_presenter) m_presenter->stopObserving();
    if (m_tableView) {
        // The delegate first: dropping the rows tells the delegate, which is going.
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void HomeViewController::loadView() {
    // The table is a child of root, so it is deleted with root; m_tableView then turns null by
    // itself.
    auto* root = new QWidget;
    root->setObjectName("vod.evidavozide.home.view");
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName("vod.evidavozide.home.table");
    layout->addWidget(m_tableView);
    setView(root);
}

void HomeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setUpNavigationBar();

    m_tableView->setAllowsSelection(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setRowHeight(platform::ui::TableView::automaticDimension);
    OfferCellsHelper::registerCells(*m_tableView, false);
    m_tableView->setContentInset({0, 0, kTableBottomInset, 0});

    // The header holds the carousel; it stays short until adverts arrive.
    m_headerView = new QWidget;
    m_headerView->setObjectName("vod.evidavozide.home.header");
    auto* headerLayout = new QVBoxLayout(m_headerView);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    if (m_carousel) ViewControllerHelpers::addChild(*this, m_carousel, *m_headerView);
    setHeaderHeight(kShortHeaderHeight);

    m_arjelFooterView = new ArjelView;
    m_arjelFooterView->setObjectName("vod.evidavozide.home.arjelFooter");
    // With this as the context object, Qt drops the connection when the controller is destroyed,
    // so the lambda isn't called with a dangling pointer.
    connect(m_arjelFooterView, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->openGameAddictionHelp();
    });
    m_tableView->setTableFooterView(m_arjelFooterView);
    applyBackground();
}

void HomeViewController::setUpNavigationBar() {
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    auto* logo = new QLabel;
    logo->setObjectName("vod.evidavozide.home.logo");
    logo->setFixedSize(178, 24);
    logo->setAlignment(Qt::AlignCenter);
    // Without the image the label stays empty but keeps its fixed size in the bar.
    if (const auto image = ResourceLookup::image(R::image::logosQsznta(), QSize(178, 24))) {
        logo->setPixmap(QPixmap::fromImage(image->scaled(178, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    navigationItem().setTitleView(logo);

    m_counterIconView = ViewControllerHelpers::addFavoriteEventsNavigationItem(*this, [this] {
        if (m_presenter) m_presenter->didTapFavoriteEvents();
    });
}

// Looks the colour up again on each call, so a change of light or dark mode takes effect through
// traitCollectionDidChange. Window and Base are both set because plain widgets paint with the
// first and scroll-area viewports usually with the second.
void HomeViewController::applyBackground() {
    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    for (QWidget* widget : {view(), static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void HomeViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (isViewLoaded()) applyBackground();
}

// MARK: - Life cycle

void HomeViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Order matters: the presenter skips view updates while it has no view.
    m_presenter->startObserving(this);
    m_presenter->viewWillAppear(traitCollection().userInterfaceStyle == platform::ui::UserInterfaceStyle::dark);
}

void HomeViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Loads still running deliver nothing to the screen after this; the next viewWillAppear reads
    // the lists again.
    if (m_presenter) m_presenter->stopObserving();
}

// Being attached to a parent starts observation before the screen is first shown, so the notice
// can update early; being removed ends it. The hasView() test avoids subscribing again while an
// observation is already running.
void HomeViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    if (!m_presenter) return;
    if (!parent) {
        m_presenter->stopObserving();
    } else if (!m_presenter->hasView()) {
        m_presenter->startObserving(this);
    }
}

void HomeViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    resizeFooter();
}

// Runs on each layout pass and after a new notice text, since the height the text needs depends on
// the table's width.
void HomeViewController::resizeFooter() {
    if (!m_arjelFooterView || !m_tableView) return;
    const int width = m_tableView->viewport()->width();
    if (width <= 0) return;
    const int height = m_arjelFooterView->heightForWidth(width);
    // An unchanged size ends here; otherwise every layout pass would set the footer again and
    // could cause another pass.
    if (m_arjelFooterView->height() == height && m_arjelFooterView->width() == width) return;
    m_arjelFooterView->setFixedHeight(height);
    m_tableView->setTableFooterView(m_arjelFooterView);
}

void HomeViewController::setHeaderHeight(int height) {
    m_headerView->setFixedHeight(height);
    // Set again so that the table lays its rows out under the new height.
    m_tableView->setTableHeaderView(m_headerView);
}

// MARK: - HomeViewProtocol

void HomeViewController::reloadTableView(const std::vector<HomeListSection>& oldData,
                                         std::vector<HomeListSection> newData, bool animated) {
    // The descriptions cost as much as the list: built only when the level is on.
    DLOG_DEBUG("HomeViewController function: reloadTableView - oldData " + describeSections(oldData) + ", newData: " +
               describeSections(newData));
    // Callers that pass data() or m_data give this very vector, so the copy is skipped. Another
    // list becomes the current rows before the change to newData.
    if (&oldData != &m_data) m_data = oldData;
    reloadTable(std::move(newData), {},
                animated ? platform::ui::TableViewRowAnimation::fade : platform::ui::TableViewRowAnimation::none);
}

void HomeViewController::updateArjelFooter(ArjelState state) {
    // The footer is made in viewDidLoad, and a state can arrive before the view has been loaded.
    loadViewIfNeeded();
    m_arjelFooterView->showMessage(message(state));
    resizeFooter();
}

void HomeViewController::showAdverts(const std::vector<AdvertUIModel>& adverts) {
    loadViewIfNeeded();
    if (m_carousel && !adverts.empty()) {
        // The pointer shares ownership with the controller's own shared_ptr but points at its
        // delegate base, so the controller has to be held by a shared_ptr.
        m_carousel->setPageViewDelegate(
            std::shared_ptr<AdvertsPagingViewDelegate>(shared_from_this(), static_cast<AdvertsPagingViewDelegate*>(this)));
        m_carousel->update(adverts);
        setHeaderHeight(kAdvertsHeaderHeight);
    } else {
        // With no adverts the carousel isn't touched; only the header shrinks, from 217 to 35.
        setHeaderHeight(kShortHeaderHeight);
    }
}

void HomeViewController::setFavoriteEventsCount(std::int64_t count) {
    if (m_counterIconView) m_counterIconView->setCount(static_cast<int>(count));
}

void HomeViewController::scrollToTop() {
    if (m_tableView) m_tableView->setContentOffset(QPointF(0, 0), true);
}

// MARK: - Rows

std::optional<long long> HomeViewController::detailsEventId(const OfferListRow& row) const {
    if (const auto* details = row.as<EventDetailsUIModel>()) return details->eventId;
    return std::nullopt;
}

HomeViewController::Sections HomeViewController::rowsFromFullData(const std::vector<long long>& expandedEventIds) const {
    // Copied element by element because std::int64_t and long long can be distinct types, and
    // vectors of them don't convert.
    return homeVisibleSections(m_fullData, {expandedEventIds.begin(), expandedEventIds.end()});
}

// The cell reports the market before the event, while the helper and the presenter take the event
// first; both are plain integers, so the compiler wouldn't notice a swap.
void HomeViewController::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) {
    // The button shows its new state already: the rows follow without a redraw.
    m_fullData = OfferVisibleDataHelper::updateOutcomeSelection(std::move(m_fullData), eventId, marketId, pos, isSelected);
    // Rebuilt after m_fullData because the rows derive from it; a cell that scrolls back into view
    // then shows the new selection.
    m_data = rowsFromFullData(m_expandedEventIds);
    // True asks for the adverts again once the cart change has succeeded; false says the tap came
    // from the list.
    if (m_presenter) m_presenter->toggleOutcome(eventId, marketId, pos, isSelected, true, false, std::nullopt);
}

void HomeViewController::didTapMoreMarkets(std::int64_t eventId) {
    const auto coordinator = m_presenter ? m_presenter->coordinator() : nullptr;
    // A vanished event leaves the list.
    if (!coordinator || !coordinator->goToMatch(eventId, std::nullopt, std::nullopt)) {
        if (m_presenter) m_presenter->loadEvents();
    }
}

void HomeViewController::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    for (auto& section : m_data) {
        if (section.model.eventId != event.eventId) continue;
        section.model.eventDetails.isFavorite = isFavorite;
        for (auto& row : section.elements) {
            if (auto* details = row.as<EventDetailsUIModel>()) details->eventDetails.isFavorite = isFavorite;
        }
    }
    if (m_presenter) m_presenter->toggleFavorite(event, isFavorite);
}

void HomeViewController::didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                             bool isSelected, const AdvertTrackingSelfPromotionModel& selfPromotion) {
    m_fullData = OfferVisibleDataHelper::updateOutcomeSelection(std::move(m_fullData), eventId, marketId, pos, isSelected);
    // Unlike after a tap in the list, the list's own buttons don't show the new state yet, so the
    // rows are reloaded with a fade. The adverts are read again only if the cart change fails,
    // since reloadsAdverts is false for this tap.
    reloadTableView(m_data, rowsFromFullData(m_expandedEventIds), true);
    if (m_presenter) m_presenter->toggleOutcome(eventId, marketId, pos, isSelected, false, true, selfPromotion);
}

void HomeViewController::didTapAdvertAction(const AdvertActionUIModel& action,
                                            const AdvertTrackingSelfPromotionModel& selfPromotion) {
    if (m_presenter) m_presenter->didTapAdvertAction(action, selfPromotion);
}

void HomeViewController::didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                                          const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) {
    if (m_presenter) m_presenter->didTapBoostedOdd(boostedOdd, selfPromotion, isSelected);
}

// MARK: - Table

int HomeViewController::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

int HomeViewController::numberOfRows(platform::ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(m_data.size())) return 0;
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

platform::ui::TableViewCell* HomeViewController::cellForRow(platform::ui::TableView& tableView,
                                                            platform::ui::IndexPath indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section < 0 || indexPath.row < 0 || section >= m_data.size() || row >= m_data[section].elements.size()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::homeUiIndex, "Index out of range in HomeViewController: [" +
                                                            std::to_string(indexPath.section) + ", " +
                                                            std::to_string(indexPath.row) + "]");
        // The table is given a plain cell instead of a read past the end, after the index is
        // logged.
        return new platform::ui::TableViewCell;
    }
    return OfferCellsHelper::cell(m_data[section].elements[row], tableView, indexPath, OfferCellDelegates::of(this));
}

double HomeViewController::estimatedHeightForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A negative index becomes a huge std::size_t in the casts, so the upper bounds catch it too.
    if (section >= m_data.size() || row >= m_data[section].elements.size()) return 44;
    return OfferCellsHelper::estimatedHeight(m_data[section].elements[row]);
}

void HomeViewController::scrollViewDidEndScrollingAnimation(platform::ui::ScrollView& scrollView) {
    // scrollToTop also animates: with no event waiting to collapse, the end of its scroll changes
    // nothing.
    if (&scrollView != m_tableView || !m_eventBeingCollapsed) return;
    const auto eventId = *m_eventBeingCollapsed;
    // Copied and cleared before the toggle, so the end of another animation can't toggle the same
    // event again.
    m_eventBeingCollapsed.reset();
    toggleExpandedEvent(eventId);
}

}  // namespace quorva
