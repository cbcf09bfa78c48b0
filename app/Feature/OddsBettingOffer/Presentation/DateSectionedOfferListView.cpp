#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"

#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Lists/OpenBetsSectionHeaderView.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

DateSectionedOfferListView::DateSectionedOfferListView(std::shared_ptr<OfferListPresenter> presenter, QWidget* parent)
    : QWidget(parent),
      m_presenter(std::move(presenter)),
      m_tableView(new platform::ui::TableView(platform::ui::TableViewStyle::plain, this)),
      m_message(new QLabel(this)),
      m_headerHelper(0, std::make_shared<ValueLayoutConstraint>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_message->setObjectName("vod.evidavozide.offerList.message");
    m_message->setAlignment(Qt::AlignCenter);
    m_message->hide();
    layout->addWidget(m_message);
    layout->addWidget(m_tableView, 1);

    applyBackground();
    m_tableView->setObjectName("vod.evidavozide.offerList.table");
    m_tableView->setAllowsSelection(false);
    OfferCellsHelper::registerCells(*m_tableView, false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    if (m_presenter) m_presenter->attachView(this);
}

DateSectionedOfferListView::~DateSectionedOfferListView() {
    if (m_presenter) m_presenter->detachView();
    // The delegate first: dropping the rows tells the delegate, which is going.
    m_tableView->setDelegate(nullptr);
    m_tableView->setDataSource(nullptr);
}

void DateSectionedOfferListView::applyBackground() {
    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::WindowText, ResourceLookup::color(R::color::content_Reverse1()).value_or(QColor()));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void DateSectionedOfferListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) applyBackground();
}

std::optional<long long> DateSectionedOfferListView::detailsEventId(const OfferListRow& row) const {
    if (const auto* details = row.as<EventDetailsUIModel>()) return details->eventId;
    return std::nullopt;
}

DateSectionedOfferListView::Sections DateSectionedOfferListView::rowsFromFullData(
    const std::vector<long long>& expandedEventIds) const {
    return OfferVisibleDataHelper::displaySections(m_fullData, {expandedEventIds.begin(), expandedEventIds.end()});
}

void DateSectionedOfferListView::showLoader() {
    m_message->hide();
    if (m_loader) return;
    m_loader = new AnimatedLoader(this);
    m_loader->setGeometry(m_tableView->geometry());
    m_loader->show();
    m_loader->raise();
    m_loader->start();
}

AnimatedLoader* DateSectionedOfferListView::loader() const { return m_loader; }

void DateSectionedOfferListView::scrollToTop() {
    if (m_tableView->numberOfSections() > 0 && m_tableView->numberOfRows(0) > 0) {
        m_tableView->scrollToRow({0, 0}, platform::ui::TableViewScrollPosition::top, true);
    }
}

void DateSectionedOfferListView::hideLoader() {
    if (m_loader) m_loader->stopAndRemove();
    m_loader = nullptr;
}

void DateSectionedOfferListView::updateData(const std::vector<EventsSectionUIModel>& sections) {
    hideLoader();
    m_message->hide();
    m_fullData = sections;
    m_headerHelper.isHeaderCollapsePaused = true;
    reloadTable(rowsFromFullData(m_expandedEventIds), [this] { m_headerHelper.isHeaderCollapsePaused = false; });
}

void DateSectionedOfferListView::completeData(const std::vector<EventsSectionUIModel>& sections) {
    hideLoader();
    m_message->hide();
    m_fullData = sections;
    // The rows' identities keep the top row and the measured heights across the reload.
    m_data = rowsFromFullData(m_expandedEventIds);
    m_tableView->reloadData();
}

void DateSectionedOfferListView::showError() {
    hideLoader();
    m_message->setText(QString::fromStdString(R::string::common::error()));
    m_message->show();
}

void DateSectionedOfferListView::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos,
                                               bool isSelected) {
    m_fullData = OfferVisibleDataHelper::updateOutcomeSelection(std::move(m_fullData), eventId, marketId, pos, isSelected);
    reloadTable(rowsFromFullData(m_expandedEventIds), {});
    if (m_presenter) m_presenter->didTapOutcome(marketId, eventId, pos, isSelected);
}

void DateSectionedOfferListView::didTapMoreMarkets(std::int64_t eventId) {
    if (onTapEvent) onTapEvent(eventId);
}

void DateSectionedOfferListView::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    // The switched row shows the new state already: no redraw. The full content keeps it too,
    // so that the next expand or collapse does not bring the old star back.
    m_data = OfferVisibleDataHelper::updateFavoriteState(event.eventId, isFavorite, std::move(m_data));
    m_fullData = OfferVisibleDataHelper::updateFavoriteState(event.eventId, isFavorite, std::move(m_fullData));
    if (m_presenter) m_presenter->didChangeFavorite(event, isFavorite);
}

int DateSectionedOfferListView::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

int DateSectionedOfferListView::numberOfRows(platform::ui::TableView&, int section) {
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

platform::ui::TableViewCell* DateSectionedOfferListView::cellForRow(platform::ui::TableView& tableView,
                                                                    platform::ui::IndexPath indexPath) {
    const auto& row = m_data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)];
    return OfferCellsHelper::cell(row, tableView, indexPath, OfferCellDelegates::of(this));
}

std::string DateSectionedOfferListView::identifierForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    return rowIdentity(m_data, indexPath);
}

std::string DateSectionedOfferListView::identifierForSection(platform::ui::TableView&, int section) {
    return sectionIdentity(m_data, section);
}

double DateSectionedOfferListView::estimatedHeightForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    return OfferCellsHelper::estimatedHeight(
        m_data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)]);
}

QWidget* DateSectionedOfferListView::viewForHeader(platform::ui::TableView& tableView, int section) {
    return OfferCellsHelper::sectionHeaderView(tableView, m_data[static_cast<std::size_t>(section)].model);
}

void DateSectionedOfferListView::scrollViewDidEndScrollingAnimation(platform::ui::ScrollView& scrollView) {
    if (&scrollView != m_tableView || !m_eventBeingCollapsed) return;
    const auto eventId = *m_eventBeingCollapsed;
    m_eventBeingCollapsed.reset();
    toggleExpandedEvent(eventId);
}

}  // namespace quorva
