/*
 * Shows an offer as a sectioned table, with a loader, an error message and an optional header that
 * collapses as the list scrolls. The content is held twice: `m_fullData` is the whole offer, and
 * `m_data` the rows on display, derived from it and from the expanded events. The table reads only
 * `m_data`, so a change to the offer has to reach both or the next expand brings the old state
 * back. New lists come in through `updateContent`, which may animate, or `completeContent`, which
 * reloads plainly; both hand back what they replaced where they can. Taps update both copies
 * before the presenter hears of them.
 */
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"

#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Lists/OpenBetsSectionHeaderView.h"
#include "app/Utils/Lists/ScrollViewCollapsibleAdapter.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Resources/R.h"

#include "widgetshared/AppConstants.h"

#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <utility>

namespace quorva {

DateSectionedOfferListView::DateSectionedOfferListView(std::shared_ptr<OfferListPresenter> presenter, QWidget* parent)
    : QWidget(parent),
      m_presenter(std::move(presenter)),
      m_tableView(new platform::ui::TableView(platform::ui::TableViewStyle::plain, this)),
      m_message(new QLabel(this)),
      m_headerHelper(0, m_headerTop) {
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
    // Room under the last row and the footer for the floating bet-slip button.
    m_tableView->setContentInset({0, 0, ZNTWidgetCommon::AppConstants::tableBottomInset(), 0});
    // Before the data source is set, so that the cell kinds are known when the table first asks
    // for a cell.
    OfferCellsHelper::registerCells(*m_tableView, false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Last, when the table is ready to take a list, should the presenter send one at once.
    if (m_presenter) m_presenter->attachView(this);
}

DateSectionedOfferListView::~DateSectionedOfferListView() {
    // First, so that the presenter drops this view before any of it is taken apart.
    if (m_presenter) m_presenter->detachView();
    // The delegate first: dropping the rows tells the delegate, which is going.
    m_tableView->setDelegate(nullptr);
    m_tableView->setDataSource(nullptr);
    // A sport's whole list took 3 to 8 ms to free in the turn that closes its screen.
    OfferListPresenter::release({std::move(m_fullData), std::move(m_data)});
}

void DateSectionedOfferListView::applyBackground() {
    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        // Both roles are set because the widget's background role decides which of them fills it:
        // a scroll area's viewport normally uses Base, a plain widget Window.
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::WindowText, ResourceLookup::color(R::color::content_Reverse1()).value_or(QColor()));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void DateSectionedOfferListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // `applyBackground` sets palettes, which raises palette changes and not style changes, so this
    // does not call itself again.
    if (event->type() == QEvent::StyleChange) applyBackground();
}

std::optional<long long> DateSectionedOfferListView::detailsEventId(const OfferListRow& row) const {
    if (const auto* details = row.as<EventDetailsUIModel>()) return details->eventId;
    return std::nullopt;
}

DateSectionedOfferListView::Sections DateSectionedOfferListView::rowsFromFullData(
    const std::vector<long long>& expandedEventIds) const {
    // Reads `m_fullData` as it stands: a caller that replaces the offer must do so before asking
    // for the rows.
    return OfferVisibleDataHelper::displaySections(m_fullData, {expandedEventIds.begin(), expandedEventIds.end()});
}

void DateSectionedOfferListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCollapsibleHeader();
    // The loader covers the rows at whatever size the list takes.
    if (m_loader) m_loader->setGeometry(m_tableView->geometry());
}

void DateSectionedOfferListView::setCollapsibleHeader(QWidget* header) {
    if (m_header == header) return;
    if (m_header) m_header->removeEventFilter(this);
    m_header = header;
    if (m_header) {
        m_header->setParent(this);
        m_header->installEventFilter(this);
        // `setParent` hides a widget, even one that was visible; the reset below then applies the
        // wanted visibility.
        m_header->show();
    }
    // Runs for a null header too: the height is then 0, and the rows lose the inset kept for the
    // old one.
    resetCollapsibleHeader();
}

void DateSectionedOfferListView::setCollapsibleHeaderVisible(bool visible) {
    if (m_headerVisible == visible) return;
    m_headerVisible = visible;
    resetCollapsibleHeader();
}

void DateSectionedOfferListView::revealCollapsibleHeader() {
    // No early return here, unlike `setCollapsibleHeaderVisible`: a header that counts as visible
    // may be scrolled partly away, and the reset brings it back in full.
    m_headerVisible = true;
    resetCollapsibleHeader();
}

void DateSectionedOfferListView::scrollToSection(int section) {
    revealCollapsibleHeader();
    // The jump must not collapse the header just revealed. The earlier value is put back rather
    // than false, since a reload may have paused the collapse already.
    const bool paused = std::exchange(m_headerHelper.isHeaderCollapsePaused, true);
    m_tableView->scrollToRow({section, 0}, platform::ui::TableViewScrollPosition::top, false);
    m_headerHelper.isHeaderCollapsePaused = paused;
}

bool DateSectionedOfferListView::eventFilter(QObject* watched, QEvent* event) {
    // A bar that gets its chips grows: the rows start below its new height.
    if (watched == m_header && event->type() == QEvent::Resize &&
        m_header->height() != static_cast<int>(m_headerHelper.headerHeight())) {
        // Only a change of height gets here. `placeCollapsibleHeader` itself resizes the header to
        // the view's width, and a reset on that would undo a collapse in progress.
        resetCollapsibleHeader();
    }
    return QWidget::eventFilter(watched, event);
}

void DateSectionedOfferListView::resetCollapsibleHeader() {
    const double height = m_header ? m_header->height() : 0;
    const bool paused = m_headerHelper.isHeaderCollapsePaused;
    // The helper is given its height when built, so a new height needs a new helper; the pause is
    // carried over, as a reload may still be running.
    m_headerHelper = CollapsibleHeaderHelper(height, m_headerTop);
    m_headerHelper.isHeaderCollapsePaused = paused;
    m_headerHelper.isHeaderHidden = !m_headerVisible;
    // The offset and the inset change together: a header 48 high sits at 0 with the rows starting
    // 48 lower when visible, and at -48 with no inset when hidden.
    m_headerTop->setConstant(m_headerVisible ? 0 : -height);
    if (m_header) m_header->setVisible(m_headerVisible);
    setTopContentInset(m_headerVisible ? height : 0);
    placeCollapsibleHeader();
}

void DateSectionedOfferListView::placeCollapsibleHeader() {
    if (!m_header) return;
    // Measured from the table's top, not the view's, since the message can take room above the
    // table. The offset is rounded to whole pixels: -20.4 places the header 20 above.
    m_header->setGeometry(0, m_tableView->y() + static_cast<int>(std::lround(m_headerTop->constant())), width(),
                          m_header->height());
    m_header->raise();
}

void DateSectionedOfferListView::setTopContentInset(double inset) {
    // Only the top is replaced; the bottom inset keeps the room for the bet-slip button.
    auto insets = m_tableView->contentInset();
    insets.top = inset;
    m_tableView->setContentInset(insets);
}

void DateSectionedOfferListView::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
    if (&scrollView != m_tableView) return;
    if (!m_header) {
        if (onDidScroll) onDidScroll();
        return;
    }
    // The helper works on the table through this adapter, and its changes of inset come back to
    // `setTopContentInset`. It also moves `m_headerTop`, which is why the header is placed again
    // right after.
    ScrollViewCollapsibleAdapter table(*m_tableView, [this](double inset) { setTopContentInset(inset); });
    m_headerHelper.scrollViewDidScroll(table);
    placeCollapsibleHeader();
    if (onDidScroll) onDidScroll();
}

void DateSectionedOfferListView::showLoader() {
    m_message->hide();
    // A second call keeps the loader that is already running.
    if (m_loader) return;
    m_loader = new AnimatedLoader(this);
    m_loader->setGeometry(m_tableView->geometry());
    m_loader->show();
    m_loader->raise();
    m_loader->start();
}

AnimatedLoader* DateSectionedOfferListView::loader() const { return m_loader; }

void DateSectionedOfferListView::scrollToTop() {
    // The scroll below names row 0 of section 0, which an empty list or an empty first section
    // does not have.
    if (m_tableView->numberOfSections() == 0 || m_tableView->numberOfRows(0) == 0) return;
    // The header shows in full first: going up the list never hides it again, so the first row
    // ends just below it.
    if (m_header && m_headerVisible) {
        m_headerTop->setConstant(0);
        setTopContentInset(m_headerHelper.headerHeight());
        placeCollapsibleHeader();
    }
    m_tableView->scrollToRow({0, 0}, platform::ui::TableViewScrollPosition::top, true);
    // A list arriving through `showRows` may cut this animation short; its completion sees the
    // flag and finishes the jump without animation.
    m_endsAtTopAfterReload = true;
}

void DateSectionedOfferListView::hideLoader() {
    if (m_loader) m_loader->stopAndRemove();
    // Cleared so that the next `showLoader` makes a new loader.
    m_loader = nullptr;
}

void DateSectionedOfferListView::updateData(const std::vector<EventsSectionUIModel>& sections) {
    m_fullData = sections;
    showRows(rowsFromFullData(m_expandedEventIds));
}

OfferListContent DateSectionedOfferListView::updateContent(OfferListContent content) {
    ++m_listsReceived;
    OfferListContent replaced;
    // The new offer goes in before the rows are chosen, since `rowsFromFullData` reads it.
    replaced.sections = std::exchange(m_fullData, std::move(content.sections));
    // The ready-made rows have no event expanded, so they serve only while none is; otherwise the
    // rows are built here, keeping the player's expanded events open.
    replaced.collapsedRows =
        showRows(m_expandedEventIds.empty() ? std::move(content.collapsedRows) : rowsFromFullData(m_expandedEventIds));
    return replaced;
}

DateSectionedOfferListView::Sections DateSectionedOfferListView::showRows(Sections rows) {
    hideLoader();
    m_message->hide();
    // A reload can move the scroll position, which would otherwise count as the player's scrolling
    // and collapse the header. The completion lifts the pause on both paths.
    m_headerHelper.isHeaderCollapsePaused = true;
    const auto completion = [this] {
        m_headerHelper.isHeaderCollapsePaused = false;
        // The request to end at the top is spent here, whether or not there is a row to scroll to.
        if (!std::exchange(m_endsAtTopAfterReload, false)) return;
        if (m_tableView->numberOfSections() > 0 && m_tableView->numberOfRows(0) > 0) {
            m_tableView->scrollToRow({0, 0}, platform::ui::TableViewScrollPosition::top, false);
        }
    };
    // Diffing and animating thousands of rows would hold the main thread for many frames: a
    // large list is reloaded plainly, its rows' identities keeping the top row and the heights.
    if (rowCount(m_data) > kMaxAnimatedRows || rowCount(rows) > kMaxAnimatedRows) {
        // Swapped before the reload, because the table asks this view for its rows while
        // reloading.
        auto replaced = std::exchange(m_data, std::move(rows));
        m_tableView->reloadData();
        completion();
        return replaced;
    }
    reloadTable(std::move(rows), completion);
    // Only the plain reload hands back the old rows; here the caller gets an empty list.
    return {};
}

std::size_t DateSectionedOfferListView::rowCount(const Sections& sections) {
    std::size_t count = 0;
    // Rows of all sections together, headers left out: sections of 3 and 5 rows count 8.
    for (const auto& section : sections) count += section.elements.size();
    return count;
}

void DateSectionedOfferListView::completeData(const std::vector<EventsSectionUIModel>& sections) {
    // Empty collapsed rows make `completeContent` build the rows from the sections.
    completeContent(OfferListContent{sections, {}});
}

OfferListContent DateSectionedOfferListView::completeContent(OfferListContent content) {
    ++m_listsReceived;
    hideLoader();
    m_message->hide();
    OfferListContent replaced;
    // Before the rows below are chosen, as they may be built from `m_fullData`. Unlike
    // `updateContent`, this also builds them when no ready-made ones came with the content.
    replaced.sections = std::exchange(m_fullData, std::move(content.sections));
    // The rows' identities keep the top row and the measured heights across the reload.
    replaced.collapsedRows = std::exchange(m_data, m_expandedEventIds.empty() && !content.collapsedRows.empty()
                                                       ? std::move(content.collapsedRows)
                                                       : rowsFromFullData(m_expandedEventIds));
    m_tableView->reloadData();
    return replaced;
}

void DateSectionedOfferListView::keepContent() {
    ++m_listsReceived;
    // No reload follows: a scroll to the top asked for it is over with its own animation.
    m_endsAtTopAfterReload = false;
}

void DateSectionedOfferListView::showError() {
    hideLoader();
    // Rows already on display stay in the table below the message.
    m_message->setText(QString::fromStdString(R::string::common::error()));
    m_message->show();
}

void DateSectionedOfferListView::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos,
                                               bool isSelected) {
    // The whole offer first: the marking below is given it, and the fallback builds its rows from
    // it.
    m_fullData = OfferVisibleDataHelper::updateOutcomeSelection(std::move(m_fullData), eventId, marketId, pos, isSelected);
    // The tapped button shows its new state already, in its selection animation: the rows take
    // the state for the next time they are drawn, the table is not reloaded. Marked where they
    // stand: building a sport's whole list again took a frame.
    if (!OfferVisibleDataHelper::updateOutcomeSelection(m_data, m_fullData,
                                                        {m_expandedEventIds.begin(), m_expandedEventIds.end()}, eventId,
                                                        marketId, pos, isSelected)) {
        // The rows could not be marked where they stand, so they are built again from the offer,
        // which already has the new selection.
        m_data = rowsFromFullData(m_expandedEventIds);
    }
    // Told once both copies agree, so that a list sent in answer replaces a consistent state.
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
    // After both copies, as for a tapped outcome.
    if (m_presenter) m_presenter->didChangeFavorite(event, isFavorite);
}

int DateSectionedOfferListView::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

int DateSectionedOfferListView::numberOfRows(platform::ui::TableView&, int section) {
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

platform::ui::TableViewCell* DateSectionedOfferListView::cellForRow(platform::ui::TableView& tableView,
                                                                    platform::ui::IndexPath indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section < 0 || indexPath.row < 0 || section >= m_data.size() || row >= m_data[section].elements.size()) {
        // The table still needs a cell for a position outside the current rows: the hook hears of
        // it and an empty cell is returned.
        if (onIndexOutOfRange) onIndexOutOfRange(indexPath);
        return new platform::ui::TableViewCell;
    }
    return OfferCellsHelper::cell(m_data[section].elements[row], tableView, indexPath, OfferCellDelegates::of(this));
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
    // Cleared before the toggle: a scroll animation that ends later must not toggle the same event
    // again. The collapse waited for this scroll to finish, and an end of scrolling with no event
    // pending does nothing.
    m_eventBeingCollapsed.reset();
    toggleExpandedEvent(eventId);
}

}  // namespace quorva
