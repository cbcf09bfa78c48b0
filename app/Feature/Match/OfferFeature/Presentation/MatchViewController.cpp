/*
 * Shows the markets of one event as a table of expandable sections. The presenter hands over the
 * sections, which are kept whole in m_fullData; rowsFromFullData combines them with the expanded
 * identifiers into the visible rows, and the data source methods read those from m_data. Outcome
 * and favourite taps change m_fullData first, rebuild m_data without a table reload, then reach
 * the presenter. The controller is the presenter's view from loading or appearing until it
 * disappears, and each load carries the selected group.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"
#include "app/Feature/Match/OfferFeature/Presentation/ToolTipViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "widgetshared/AppConstants.h"

#include "platform/ui/Animations.h"
#include "platform/ui/DesktopOpener.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorva {

// m_headerTop is declared before m_headerHelper, so it already exists when the helper is
// initialised from it; the order of these two members matters.
MatchViewController::MatchViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                                         std::shared_ptr<MatchPresenter> presenter,
                                         std::shared_ptr<platform::NotificationBroadcaster> broadcaster,
                                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_eventId(eventId),
      m_selectedMarketId(selectedMarketId),
      m_presenter(std::move(presenter)),
      m_broadcaster(std::move(broadcaster)),
      m_mainQueue(std::move(mainQueue)),
      m_headerHelper(0, m_headerTop) {}

std::shared_ptr<DematObserving> MatchViewController::dematObserver() {
    // Not owning: the broadcaster keeps its observers weakly.
    return std::shared_ptr<DematObserving>(shared_from_this(), static_cast<DematObserving*>(this));
}

void MatchViewController::dematWillClose() {
    // The selected group is kept, but no market is passed, so this reload does not ask for one to
    // be brought forward.
    if (m_presenter) m_presenter->loadMatch(m_eventId, m_selectedGroupIdentifier, std::nullopt);
}

MatchViewController::~MatchViewController() {
    // Unregisters by plain pointer, because shared_from_this can no longer be used once
    // destruction has begun.
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(this);
    if (m_presenter) m_presenter->detachView();
    // The table may still exist here; clearing both links stops it from calling into a controller
    // that is going away.
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void MatchViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.match.markets"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("vod.evidavozide.match.table"));
    m_tableView->setAllowsSelection(false);
    // The scroll bar lets the page show through its groove; a style sheet on it alone, so that
    // the cells keep the plain style, which polishes them far faster.
    m_tableView->verticalScrollBar()->setStyleSheet(QStringLiteral("background: transparent;"));
    layout->addWidget(m_tableView, 1);
    applyBackground();

    // The cell types are registered before the data source is set, so they are known when the
    // table first asks for a cell.
    OfferCellsHelper::registerCells(*m_tableView, true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Room under the footer for the floating bet-slip button.
    m_tableView->setContentInset({0, 0, ZNTWidgetCommon::AppConstants::tableBottomInset(), 0});

    m_headerView = new MatchTableHeaderView;
    m_headerView->didTouchChipFilter = [this](const ChipFilterUIModel& chip) {
        // A new group shows every section collapsed.
        m_expandedMarketSectionsIds.clear();
        if (m_presenter) m_presenter->didSelectChipFilter(chip, m_eventId, m_selectedGroupIdentifier);
    };
    m_arjelFooterView = new ArjelView;
    m_arjelFooterView->setObjectName(QStringLiteral("vod.evidavozide.match.arjel"));
    // With this as the context object, Qt drops the connection when the controller is destroyed,
    // so the lambda cannot run on a dead controller.
    connect(m_arjelFooterView, &QAbstractButton::clicked, this, [this] {
        if (!m_presenter) return;
        m_presenter->openGameAddictionHelp([](const platform::Url& url) {
            platform::ui::DesktopOpener::open(url);
        });
    });
    fitHeaderAndFooter();
    // Last: the presenter shows its first state at once, into the header and footer built above.
    if (m_presenter) m_presenter->attachView(this);
}

void MatchViewController::applyBackground() {
    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    // The viewport is a widget of its own that covers the inside of the table, so it needs the
    // colour as well. The colour is looked up anew on each call, which lets
    // traitCollectionDidChange refresh it.
    for (QWidget* widget : {view(), static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void MatchViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // exchange returns the old value, so first is true on the first appearance and false on later
    // ones.
    const bool first = !std::exchange(m_appeared, true);
    // viewDidDisappear detaches the view, so a screen that comes back has to attach again before
    // it loads; after viewDidLoad the view is normally attached already.
    if (m_presenter && !m_presenter->hasView()) m_presenter->attachView(this);
    if (first && m_mainQueue) {
        // The push builds the screen in this turn and the markets with their first screenful of
        // cells in the next, which comes before the slide's first step draws: one turn doing
        // both held the main thread longer than a frame. A screen gone by then loads nothing.
        std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
        // The market is copied into the closure because m_selectedMarketId is reset below, before
        // the queued load runs.
        m_mainQueue->async([weakSelf, marketId = m_selectedMarketId] {
            const auto self = std::static_pointer_cast<MatchViewController>(weakSelf.lock());
            if (!self || !self->m_presenter || !self->m_presenter->hasView()) return;
            self->m_presenter->loadMatch(self->m_eventId, self->m_selectedGroupIdentifier, marketId);
        });
    } else if (m_presenter) {
        m_presenter->loadMatch(m_eventId, m_selectedGroupIdentifier, m_selectedMarketId);
    }
    // The requested market is brought forward on the first appearance only.
    m_selectedMarketId.reset();
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(dematObserver());
}

void MatchViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Undoes the attachment and registration made in viewWillAppear, so a hidden screen does not
    // reload when the bet-slip area closes.
    if (m_presenter) m_presenter->detachView();
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(this);
}

void MatchViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (m_tableView) applyBackground();
}

void MatchViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    fitHeaderAndFooter();
    // The stored size stays empty until bringSectionForward has run once, so earlier layout passes
    // do not scroll. If the section was brought forward at 400 by 600 and the table then shrinks
    // to 400 by 552, it is brought forward again; a pass at an unchanged size does nothing.
    if (m_sectionBroughtForward && m_tableView && !m_broughtForwardAtSize.isEmpty() &&
        m_tableView->boundsSize() != m_broughtForwardAtSize) {
        bringSectionForward();
    }
}

void MatchViewController::bringSectionForward() {
    if (!m_sectionBroughtForward || !m_tableView) return;
    const int section = *m_sectionBroughtForward;
    // The request is dropped when the table has no such section: with 5 sections the valid indexes
    // are 0 to 4, so 5 is given up.
    if (section >= m_tableView->numberOfSections()) {
        m_sectionBroughtForward.reset();
        return;
    }
    // Recorded before the scroll, so that a layout pass at this same size does not start the
    // scroll again.
    m_broughtForwardAtSize = m_tableView->boundsSize();
    m_tableView->scrollToRow({section, 0}, platform::ui::TableViewScrollPosition::top, true);
}

void MatchViewController::scrollViewWillBeginDragging(platform::ui::ScrollView&) { m_sectionBroughtForward.reset(); }

void MatchViewController::fitHeaderAndFooter() {
    if (!m_tableView) return;
    // Before the first layout the viewport can be narrower than any real screen; a width of 0 is
    // measured as 320, while 375 is used as it is.
    const int width = std::max(m_tableView->viewport()->width(), 320);
    // The height depends on the width and on the content, so the callers come here after a layout
    // pass and after changing the text or chips. The view is handed to the table again once its
    // height is set.
    m_headerView->setFixedHeight(m_headerView->heightForWidth(width));
    m_tableView->setTableHeaderView(m_headerView);
    m_arjelFooterView->setFixedHeight(m_arjelFooterView->heightForWidth(width));
    m_tableView->setTableFooterView(m_arjelFooterView);
}

void MatchViewController::displayMarkets(const std::vector<MatchMarketSection>& sections, const EventMatchUIModel& event,
                                         std::optional<std::size_t> scrollToSection) {
    // The header, footer and table are created in viewDidLoad, so the view must be loaded before
    // they are used.
    loadViewIfNeeded();
    // Kept for later promotion and favourite taps, which pass the event on to the presenter.
    m_event = event;
    m_headerView->configure(event.validityEndText(), event.shouldDisplayCombiBoost, event.edito);
    fitHeaderAndFooter();
    m_fullData = sections;
    // The expanded identifiers outlive the reload, so a section that comes back with the same
    // identifier stays open.
    reloadTable(rowsFromFullData(m_expandedMarketSectionsIds), {});
    // An older request holds an index into the previous sections, so it is cleared together with
    // its size before a new one is stored.
    m_sectionBroughtForward.reset();
    m_broughtForwardAtSize = QSizeF();
    if (!scrollToSection) return;
    m_sectionBroughtForward = static_cast<int>(*scrollToSection);
    QPointer<MatchViewController> self(this);
    // The zero timer fires on a later pass of the event loop, after this method has returned. If a
    // drag clears the request before then, bringSectionForward finds nothing to do.
    QTimer::singleShot(0, this, [self] {
        if (self) self->bringSectionForward();
    });
}

void MatchViewController::displayChipFilters(const std::vector<ChipFilterUIModel>& chips,
                                             const std::optional<std::string>& selectedGroupIdentifier) {
    loadViewIfNeeded();
    // Remembered because later loads, chip taps and outcome taps pass the current group to the
    // presenter.
    m_selectedGroupIdentifier = selectedGroupIdentifier;
    m_headerView->configureChipFilters(chips);
    fitHeaderAndFooter();
}

void MatchViewController::displayArjelMessage(ArjelState state) {
    loadViewIfNeeded();
    // Upper-casing goes through QString, which handles accented letters such as é; a byte by byte
    // conversion of UTF-8 would not. The new text can change the footer's height, hence the fit
    // that follows.
    m_arjelFooterView->showMessage(QString::fromStdString(message(state)).toUpper().toStdString());
    fitHeaderAndFooter();
}

void MatchViewController::presentToolTip(const std::string& title, const std::string& description,
                                         std::function<void()> onShow, std::function<void()> onDismiss) {
    presentAlert(*this, std::make_shared<ToolTipViewController>(title, description), true, false, std::move(onShow),
                 std::move(onDismiss));
}

// The list code shared with the event lists speaks of events; here the identifier is that of a
// market section. Rows other than the section header give none, which is how indexPathOfSection
// tells headers apart.
std::optional<long long> MatchViewController::detailsEventId(const OfferListRow& row) const {
    if (const auto* header = row.as<MarketSectionHeaderUIModel>()) return header->identifier;
    return std::nullopt;
}

// Builds the visible rows from m_fullData without changing any member, so it can be called with
// any set of expanded identifiers. Sections keep their order, which keeps section indexes the same
// in m_fullData and m_data.
MatchViewController::Sections MatchViewController::rowsFromFullData(const std::vector<long long>& expandedIds) const {
    Sections sections;
    sections.reserve(m_fullData.size());
    for (const auto& section : m_fullData) {
        const bool expanded =
            std::find(expandedIds.begin(), expandedIds.end(), section.model.identifier) != expandedIds.end();
        auto visible = section.diffableSection(expanded);
        // The search skips the rows that are shown in both states: with 3 rows before the
        // expandable zone it starts at index 3. This relies on diffableSection placing those rows
        // first.
        const auto showMore = std::find_if(visible.elements.begin() + static_cast<long>(section.elementsBeforeExpandZone.size()),
                                           visible.elements.end(),
                                           [](const OfferListRow& row) { return row.as<ShowMoreOrLessUIModel>() != nullptr; });
        if (showMore != visible.elements.end()) {
            // Written to the local copy, so m_fullData keeps its own value and the label follows
            // the state asked for here.
            showMore->as<ShowMoreOrLessUIModel>()->showMoreState = expanded ? ShowMoreState::expanded : ShowMoreState::collapsed;
        }
        sections.push_back(std::move(visible));
    }
    return sections;
}

void MatchViewController::showMoreOrLessTapped(long long identifier) {
    const bool wasExpanded = std::find(m_expandedMarketSectionsIds.begin(), m_expandedMarketSectionsIds.end(),
                                       identifier) != m_expandedMarketSectionsIds.end();
    // The presenter is told the new state, so a tap on a collapsed section reports true.
    if (m_presenter) m_presenter->didToggleSection(!wasExpanded);
    // Looked up for a collapse alone; an expanding section goes straight to the toggle at the end.
    const auto header = wasExpanded ? indexPathOfSection(identifier) : std::nullopt;
    if (header && m_tableView) {
        const auto visible = m_tableView->indexPathsForVisibleRows();
        if (std::find(visible.begin(), visible.end(), *header) == visible.end()) {
            // A section collapsed from below its header: a short scroll brings the header into
            // view first, the least distance that shows it, then the section collapses.
            m_headerHelper.isHeaderCollapsePaused = true;
            // The table is moved without animation just to learn where it would stop, then put
            // back at once. The animation covers the difference: from offset 900 to 640, half
            // progress gives 900 + (640 - 900) * 0.5 = 770.
            const QPointF from = m_tableView->contentOffset();
            m_tableView->scrollToRow(*header, platform::ui::TableViewScrollPosition::none, false);
            const QPointF to = m_tableView->contentOffset();
            m_tableView->setContentOffset(from);
            // The table or the controller can go while the animation runs, so the closures hold a
            // guarded and a weak pointer instead of this.
            QPointer<platform::ui::TableView> table = m_tableView;
            std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
            platform::ui::Animations::animate(
                m_tableView, kCollapseScrollSeconds,
                [table, from, to](double progress) {
                    if (table) table->setContentOffset(from + (to - from) * progress);
                },
                QEasingCurve::InOutQuad,
                [weakSelf, identifier](bool) {
                    // The section is toggled whether or not the animation reports that it
                    // finished. The identifier is carried rather than an index path, because the
                    // sections may have been replaced in the meantime.
                    if (const auto self = std::static_pointer_cast<MatchViewController>(weakSelf.lock())) {
                        self->toggleExpandedEvent(identifier);
                    }
                });
            // The completion closure does the toggle on this path; going on would toggle the
            // section twice.
            return;
        }
    }
    m_headerHelper.isHeaderCollapsePaused = true;
    toggleExpandedEvent(identifier);
}

std::optional<platform::ui::IndexPath> MatchViewController::indexPathOfSection(long long identifier) const {
    for (std::size_t s = 0; s < m_data.size(); ++s) {
        // The empty check comes first because front on an empty vector is undefined. A first row
        // that is no header yields no identifier and therefore never matches.
        if (!m_data[s].elements.empty() && detailsEventId(m_data[s].elements.front()) == identifier) {
            return platform::ui::IndexPath{static_cast<int>(s), 0};
        }
    }
    return std::nullopt;
}

void MatchViewController::didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos,
                                        bool isSelected) {
    // The tapped button shows its new state already: the rows keep it for their next drawing,
    // the table is not reloaded.
    for (auto& section : m_fullData) {
        // Both zones are updated, so an outcome hidden in a collapsed section shows the right
        // state once the section is expanded.
        for (auto* rows : {&section.elementsBeforeExpandZone, &section.elementsInsideExpandZone}) {
            for (auto& row : *rows) row.updateOutcome(marketId, pos, isSelected);
        }
    }
    // Cells drawn later read m_data, which holds copies of the rows and so has to be rebuilt after
    // the change.
    m_data = rowsFromFullData(m_expandedMarketSectionsIds);
    if (m_presenter) m_presenter->didSelectOutcome(marketId, eventId, pos, isSelected, m_selectedGroupIdentifier);
}

void MatchViewController::didTapPromoPage(const PromoPageUIModel& model) {
    // The event is known from the first displayMarkets on; a tap before that is ignored.
    if (m_presenter && m_event) m_presenter->didTapPromo(model, *m_event);
}

void MatchViewController::onFavoriteSwitchValueChanged(bool isOn, std::int64_t identifier) {
    const auto found = std::find_if(m_fullData.begin(), m_fullData.end(),
                                    [identifier](const auto& section) { return section.model.identifier == identifier; });
    if (found == m_fullData.end()) {
        DLOG_WARNING("No section found for identifier: " + std::to_string(identifier));
        return;
    }
    // The switch shows the new state; the rows keep it, the order changes at the next load.
    found->model.isFavorite = isOn;
    if (auto* header = found->elementsBeforeExpandZone.front().as<MarketSectionHeaderUIModel>()) header->isFavorite = isOn;
    m_data = rowsFromFullData(m_expandedMarketSectionsIds);
    if (m_presenter) m_presenter->toggleFavorite(found->model, m_event);
}

void MatchViewController::didTapToolTip(const std::string& marketTitle, const std::string& description) {
    if (m_presenter) m_presenter->showTooltip(marketTitle, description);
}

int MatchViewController::numberOfSections(platform::ui::TableView&) {
    return static_cast<int>(m_data.size());
}

int MatchViewController::numberOfRows(platform::ui::TableView&, int section) {
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

platform::ui::TableViewCell* MatchViewController::cellForRow(platform::ui::TableView& tableView,
                                                             platform::ui::IndexPath indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // An index that m_data does not have is logged and gets an empty cell, instead of a read past
    // the end. In a section of 4 rows the valid rows are 0 to 3, so row 4 ends here.
    if (indexPath.section < 0 || indexPath.row < 0 || section >= m_data.size() || row >= m_data[section].elements.size()) {
        DLog::error(LogErrorDomain::matchUiIndex, "Index out of range in MatchViewController: " + indexPath.description(),
                    QUORVA_LOG_SITE);
        return new platform::ui::TableViewCell;
    }
    const auto& value = m_data[section].elements[row];
    // Market headers are built here because their cell has its own delegate type; the other rows
    // go to the helper shared with the offer lists.
    if (const auto* header = value.as<MarketSectionHeaderUIModel>()) {
        auto* cell = R::dequeueReusableCell<MatchMarketSectionTableViewCell>(
            tableView, R::nib::matchMarketSectionTableViewCell(), indexPath);
        if (!cell) return new platform::ui::TableViewCell;
        cell->configure(*header);
        // Set on each use, since a dequeued cell may have served another row before.
        cell->delegate = this;
        return cell;
    }
    return OfferCellsHelper::cell(value, tableView, indexPath, OfferCellDelegates::of(this));
}

std::string MatchViewController::identifierForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    // The identity comes from m_data, like the row counts and cells, so the table gets answers
    // about one and the same set of rows.
    return rowIdentity(m_data, indexPath);
}

std::string MatchViewController::identifierForSection(platform::ui::TableView&, int section) {
    return sectionIdentity(m_data, section);
}

double MatchViewController::estimatedHeightForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    // Estimated from the row's value alone, so no cell has to be built for it.
    return OfferCellsHelper::estimatedHeight(
        m_data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)]);
}

}  // namespace quorva
