/*
 * Builds the tab's widgets and passes events between them and the presenter. Taps and appearances
 * go to the presenter with the filter held here; its answers come back through the view protocol
 * methods, which store the new state and redraw the part concerned. Scrolling runs a second loop:
 * each step selects the chip of the day at the top edge, and a timer brings that chip into view
 * once scrolling rests. The presenter holds this object as a raw pointer from viewWillAppear to
 * viewDidDisappear, and the destructor detaches it as well.
 */
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/diff/ListDiff.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/TableView.h"

#include <QtCore/QUrl>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

constexpr int kSportBarHeight = 88;
constexpr int kCompetitionsRowHeight = 40;

}  // namespace

// The day chip controller is created here, not in viewDidLoad, because the close observer and the
// view protocol methods use it without a null check.
OpenBetsTabViewController::OpenBetsTabViewController(std::shared_ptr<OpenBetsPresenter> presenter,
                                                     std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_presenter(std::move(presenter)),
      m_broadcaster(std::move(broadcaster)),
      m_datesShortcutController(std::make_shared<DateShortcutViewController>()) {
    navigationItem().setTitle(R::string::common::tabBarOpenBets());
    // Reloads with the current filter and day, untracked. The callback holds a raw this, so the
    // observer must be unregistered before this object goes.
    m_dematObserver = std::make_shared<DematCloseObserver>([this] {
        if (m_presenter) m_presenter->refresh(m_filters, false, m_datesShortcutController->selectedDateShortcut());
    });
    // Each scroll step restarts the single-shot timer, so steps 20 ms apart keep pushing it back
    // and the chip bar moves once, 150 ms after the last one.
    m_scrollRest.setSingleShot(true);
    m_scrollRest.setInterval(150);
    connect(&m_scrollRest, &QTimer::timeout, this, [this] { m_datesShortcutController->scrollToSelectedDate(); });
}

// Cuts the raw pointers others hold to this object: the presenter's view and the collection view's
// delegate and data source. The collection view belongs to the widget tree and can outlive this
// body, hence the explicit reset. Unregistering here covers a screen destroyed without having
// disappeared.
OpenBetsTabViewController::~OpenBetsTabViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->stopObserving();
    if (m_sportFilterCollectionView) {
        m_sportFilterCollectionView->setDelegate(nullptr);
        m_sportFilterCollectionView->setDataSource(nullptr);
    }
}

// Creates the list before the header, which it takes over, and the notice last. Both must exist
// when fitFooter runs at the end.
void OpenBetsTabViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    m_counterIconView = ViewControllerHelpers::addFavoriteEventsNavigationItem(*this, [this] {
        if (m_presenter) m_presenter->goToFavoriteEvents();
    });
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.openbets"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list = new DateSectionedOfferListView(m_presenter ? m_presenter->listPresenter() : nullptr, root);
    // The filter and the selected day are read at the time of the tap, so a reload after a failed
    // opening keeps both.
    m_list->onTapEvent = [this](std::int64_t eventId) {
        if (m_presenter) m_presenter->openMatch(eventId, m_filters, m_datesShortcutController->selectedDateShortcut());
    };
    m_list->onIndexOutOfRange = [](platform::ui::IndexPath indexPath) {
        DLOG_WARNING("Index out of range in OpenBetsTabViewController: " + indexPath.description());
    };
    layout->addWidget(m_list, 1);
    m_list->setCollapsibleHeader(makeHeader());
    // The chip follows the day at the rows' top edge, which the collapsing header moves.
    m_list->onDidScroll = [this] {
        followScroll();
        m_scrollRest.start();
    };
    m_arjelFooterView = new ArjelView(root);
    m_arjelFooterView->setObjectName(QStringLiteral("vod.evidavozide.openbets.arjel"));
    connect(m_arjelFooterView, &QAbstractButton::clicked, this, [this] {
        if (!m_presenter) return;
        m_presenter->openGameAddictionHelp([](const platform::Url& url) {
            platform::ui::DesktopOpener::open(url);
        });
    });
    fitFooter();
}

// Stacks the sport chips, the competitions button and the day chips in one widget. It is made
// without a parent; the caller hands it to the list as its collapsible header.
QWidget* OpenBetsTabViewController::makeHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("vod.evidavozide.openbets.header"));
    header->setAutoFillBackground(true);
    m_header = header;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_sportFilterCollectionView = new platform::ui::CollectionView(platform::ui::CollectionViewScrollDirection::horizontal);
    m_sportFilterCollectionView->setObjectName(kSportChipsName);
    // A throwaway cell is measured, so the item size follows the cell's own hint instead of a
    // copied constant.
    const QSize chip = SportFilterCollectionViewCell(nullptr).sizeHint();
    m_sportFilterCollectionView->setItemSize(QSizeF(chip));
    m_sportFilterCollectionView->setShowsHorizontalScrollIndicator(false);
    // 88 is the least height: a cell 70 high leaves the bar at 88, one 96 high raises it to 96 so
    // that it isn't cut.
    m_sportFilterCollectionView->setFixedHeight(std::max(kSportBarHeight, chip.height()));
    m_sportFilterCollectionView->registerCell<SportFilterCollectionViewCell>(
        R::reuseIdentifier::sportFilterCollectionViewCell().identifier);
    m_sportFilterCollectionView->setDataSource(this);
    m_sportFilterCollectionView->setDelegate(this);
    column->addWidget(m_sportFilterCollectionView);

    auto* button = new QPushButton(header);
    m_competitionButton = button;
    button->setObjectName(kCompetitionsButtonName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(kCompetitionsRowHeight);
    button->setAccessibleName(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    m_competitionCounterIconView = new CounterIconView(button);
    m_competitionCounterIconView->setObjectName(kCompetitionsButtonName);
    m_competitionCounterIconView->setFixedSize(36, 32);
    auto* label = new ZNTLabel(button);
    label->setTextStyle(ZNTTextStyle::m_14_bold_darkblue);
    label->setText(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()));
    // Lets clicks on the text fall through to the button beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_competitionCounterIconView);
    row->addWidget(label, 1);
    // Shared by two connections, because the counter is a button of its own and takes the clicks
    // that land on it. The filter is read when clicked, not when connected.
    const auto openFilters = [this] {
        if (m_presenter) m_presenter->goToFilters(m_filters);
    };
    connect(button, &QPushButton::clicked, this, openFilters);
    connect(m_competitionCounterIconView, &QAbstractButton::clicked, this, openFilters);
    column->addWidget(button);

    auto* dates = new QWidget(header);
    dates->setFixedHeight(static_cast<int>(DateShortcutViewController::itemHeight) + 8);
    ViewControllerHelpers::addChild(*this, m_datesShortcutController, *dates);
    m_datesShortcutController->setDateShortcutViewDelegate(this);
    column->addWidget(dates);
    // Must follow the last addWidget, since the hint sums the rows present at that moment. The
    // height is then fixed.
    header->setFixedHeight(column->sizeHint().height());
    applyHeaderLook();
    return header;
}

// The header's background, its filter icon and its shadow hold colours of the look: drawn again
// when the look changes.
void OpenBetsTabViewController::applyHeaderLook() {
    // The look can change before viewDidLoad has made the header; makeHeader applies the current
    // look itself.
    if (!m_header) return;
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    m_header->setPalette(palette);
    applyShadow(*m_header, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 0), 0.1F, 8, 0);
    m_header->raise();
    if (m_competitionCounterIconView) {
        // The icon is configured anew with the stored count, so a change of look keeps the number
        // shown. The count is empty until the first load reports one.
        const auto ink = ResourceLookup::color(R::color::content_Primary_ZNT());
        m_competitionCounterIconView->configure(ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(20, 20)), ink,
                                                m_competitionsCount, ink, 20, 20, -8, 8, 16);
    }
}

void OpenBetsTabViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    applyHeaderLook();
}

// The view is attached before the refresh because the refresh sends its chips, counter and footer
// to the view straight away. The refresh is tracked as a filter change only when new filters were
// validated while no view was attached.
void OpenBetsTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(m_dematObserver);
    if (m_presenter) {
        m_presenter->attachView(this);
        m_presenter->refresh(m_filters, m_didValidateNewFilters, m_datesShortcutController->selectedDateShortcut());
    }
    // Cleared once the refresh has used it, so the next appearance doesn't track the same filters
    // again.
    m_didValidateNewFilters = false;
    if (m_list) m_list->revealCollapsibleHeader();
}

void OpenBetsTabViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (m_presenter) m_presenter->trackPage();
}

// Undoes viewWillAppear: a hidden tab neither reloads on the close notification nor receives
// presenter updates.
void OpenBetsTabViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->stopObserving();
}

// Takes one of two paths so that a validation is tracked once. With a view attached the refresh
// runs now; otherwise the flag leaves it to viewWillAppear. The immediate refresh passes no day,
// as the former one belongs to the old filter.
void OpenBetsTabViewController::didValidateFilters(const SportsCompetitionsFilters& filters) {
    m_filters = filters;
    if (m_presenter && m_presenter->hasView()) {
        m_presenter->refresh(m_filters, true, std::nullopt);
    } else {
        m_didValidateNewFilters = true;
    }
}

void OpenBetsTabViewController::scrollToTop() {
    if (m_list) m_list->scrollToTop();
}

int OpenBetsTabViewController::numberOfItems(platform::ui::CollectionView&, int) {
    return static_cast<int>(m_sports.size());
}

platform::ui::CollectionViewCell* OpenBetsTabViewController::cellForItem(platform::ui::CollectionView& collectionView,
                                                                        platform::ui::IndexPath indexPath) {
    return SportFilterCollectionViewCell::dequeue(collectionView, m_sports, indexPath,
                                                  QStringLiteral("vod.evidavozide.openbets.sportFilter"));
}

// Ignores a row outside the chips and a tap made before the first filter arrived. A chip that
// holds no Sport is the all-sports one and is sent as -1.
void OpenBetsTabViewController::didSelectItem(platform::ui::CollectionView&, platform::ui::IndexPath indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_sports.size() || !m_filters) return;
    const auto* sport = std::get_if<SportFilterUIModel::Sport>(&m_sports[static_cast<std::size_t>(indexPath.row)].type);
    if (m_presenter) m_presenter->didSelectSportFilter(sport ? sport->sportId : -1, m_filters);
    // Scrolls only when the list has sections, so an empty list isn't asked to move.
    if (m_list && !m_list->data().empty()) m_list->scrollToTop();
}

void OpenBetsTabViewController::updateSportFilters(const std::vector<SportFilterUIModel>& sports) {
    if (sports == m_sports) return;
    // A chip is its sport; a new selection only restyles the chips whose content changed, in
    // place, so the bar keeps its cells and their selection animations. Chips coming, going or
    // moving lay the bar out again.
    const auto identity = [](const SportFilterUIModel& chip) {
        const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type);
        return sport ? sport->sportId : std::int64_t{-1};
    };
    // Going from all sports to sport 3 keeps the same identities in the same order: the diff holds
    // two updates, for the chip switched off and the one switched on, and the bar isn't reloaded.
    const auto diff = platform::ListDiff::diff(m_sports, sports, identity, std::equal_to<>());
    // Stored before any redraw, because the data source methods read m_sports during reloadData.
    // It is also kept when the bar doesn't exist yet.
    m_sports = sports;
    if (!m_sportFilterCollectionView) return;
    if (!diff.deletes.empty() || !diff.inserts.empty() || !diff.moves.empty()) {
        m_sportFilterCollectionView->reloadData();
        return;
    }
    for (const auto& update : diff.updates) {
        const int row = static_cast<int>(update.to);
        // A row that yields no cell of this type is skipped; cellForItem reads m_sports when it
        // next supplies one.
        if (auto* cell = dynamic_cast<SportFilterCollectionViewCell*>(m_sportFilterCollectionView->cellForItem({0, row}))) {
            cell->configure(m_sports[update.to]);
        }
    }
}

// The count is stored even without the counter widget, for applyHeaderLook to use when the header
// is built or restyled.
void OpenBetsTabViewController::updateCompetitionsCounter(std::int64_t count) {
    m_competitionsCount = static_cast<int>(count);
    if (m_competitionCounterIconView) m_competitionCounterIconView->setCount(static_cast<int>(count));
}

// The order matters: the reload needs the new dates and the scroll needs the reloaded chips.
// Scroll-driven selections pass false, leaving the bar still until the rest timer fires.
void OpenBetsTabViewController::updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool scrollToSelected) {
    m_datesShortcutController->setDates(dates);
    m_datesShortcutController->collectionView()->reloadData();
    if (scrollToSelected) m_datesShortcutController->scrollToSelectedDate();
}

void OpenBetsTabViewController::setSportsCompetitionsFilters(const SportsCompetitionsFilters& filters) { m_filters = filters; }

void OpenBetsTabViewController::scrollToSection(std::size_t section) {
    if (!m_list) return;
    m_list->scrollToSection(static_cast<int>(section));
}

// The notice is created in viewDidLoad, so the view is loaded first. The footer is fitted again
// because another message can need another height.
void OpenBetsTabViewController::updateArjelFooter(ArjelState state) {
    loadViewIfNeeded();
    m_arjelFooterView->showMessage(message(state));
    fitFooter();
}

// Leaves early until the list exists.
void OpenBetsTabViewController::fitFooter() {
    if (!m_list) return;
    auto* table = m_list->tableView();
    // The notice grows with its text: set it again at its height for the table's width.
    const int width = std::max(table->viewport()->width(), 320);
    m_arjelFooterView->setFixedHeight(m_arjelFooterView->heightForWidth(width));
    table->setTableFooterView(m_arjelFooterView);
}

void OpenBetsTabViewController::setFavoriteEventsCount(std::int64_t count) {
    if (m_counterIconView) m_counterIconView->setCount(static_cast<int>(count));
}

// The sections are read from the list at the tap, so the position the presenter finds in them fits
// the list it then scrolls.
void OpenBetsTabViewController::didSelectDateShortcut(const DateShortcutUIModel& dateShortcut, std::size_t index,
                                                      const std::vector<DateShortcutUIModel>& dates) {
    if (m_presenter) m_presenter->didSelectDateShortcut(dateShortcut, index, dates, sectionHeaders());
}

// Copies the headers in list order without skipping any: a position in the result is the section
// number scrollToSection expects.
std::vector<DateSectionHeaderUIModel> OpenBetsTabViewController::sectionHeaders() const {
    std::vector<DateSectionHeaderUIModel> headers;
    if (!m_list) return headers;
    for (const auto& section : m_list->data()) headers.push_back(section.model);
    return headers;
}

// Walks the sections from the top and keeps the last one whose header has reached the edge.
void OpenBetsTabViewController::followScroll() {
    if (!m_list || !m_presenter) return;
    auto* table = m_list->tableView();
    // The day whose section has begun at the rows' top edge (under the collapsing header).
    const double edge = table->contentInset().top + table->contentOffset().y() + 1;
    const auto& days = m_list->data();
    std::optional<std::size_t> day;
    for (std::size_t section = 0; section < days.size(); ++section) {
        // Stopping at the first header below the edge relies on the sections lying in ascending
        // order.
        if (table->rectForHeader(static_cast<int>(section)).top() > edge) break;
        day = section;
    }
    // No day is found when the list is empty or its first header is still below the edge; the
    // selected chip then stays as it is.
    if (day) m_presenter->selectDateShortcut(days[*day].model, m_datesShortcutController->dates());
}

}  // namespace quorva
