/*
 * Shows the sports list and keeps its open or closed state. Each appearance asks the presenter to
 * load, and the sections come back through display(). The full sections stay in m_fullData;
 * together with the open-section ids and the show-more ids they give the shown rows, which the
 * table reads from m_data. Cells report taps to this controller, which either toggles an id and
 * derives the rows again or passes the tap on to the presenter.
 */
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"

#include "app/Feature/OddsBettingOffer/Presentation/OfferCellSpares.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferTableViewCell.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionTableViewCell.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCell.h"
#include "app/Feature/SportsOffer/Presentation/SportsVisibleDataHelper.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "designsystem/ZNTImages.h"
#include "app/Utils/Views/CounterIconView.h"
#include "widgetshared/AppConstants.h"

#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

constexpr double kBottomInset = 80;
// The pictograms drawn and the cells made ahead per step: a few milliseconds.
constexpr std::size_t kPictogramsPerStep = 4;
constexpr int kCellsPerStep = 3;

// Works for cells that declare a reuseIdentifier constant; callers check the result for null.
template <class Cell>
Cell* dequeue(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) {
    return R::dequeueReusableCell<Cell>(tableView, std::string(Cell::reuseIdentifier), indexPath);
}

}  // namespace

// The favourites id starts in the show-more list because that section gets no show-more row, so no
// tap could add it later.
SportsViewController::SportsViewController(std::shared_ptr<SportsPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)), m_showMoreCompetitionsIds{ZNTWidgetCommon::AppConstants::allItemsId} {}

SportsViewController::~SportsViewController() {
    // The presenter holds a plain pointer to this screen, so it must let go even if the screen is
    // destroyed without having disappeared.
    if (m_presenter) m_presenter->viewDidDisappear();
    if (m_tableView) {
        // The delegate first: dropping the rows tells the delegate, which is going.
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void SportsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.sports"));
    root->setAccessibleName(QStringLiteral("sports"));
    navigationItem().setTitle(R::string::sports::title());
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);

    m_counterIconView = ViewControllerHelpers::addFavoriteEventsNavigationItem(*this, [this] { didTapFavoriteEvents(); });

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("vod.evidavozide.sports.table"));
    layout->addWidget(m_tableView);
    // This and applyBackground() use m_tableView unchecked, so both must come after the table is
    // made.
    setupTableView();
    applyBackground();
}

// The list's background is a colour of the look: set again when the look changes, or the rows
// keep the old look's background under the new look's text.
void SportsViewController::applyBackground() {
    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    // The viewport is a widget of its own that covers the table, so colouring the table alone
    // would not show behind the rows.
    for (QWidget* widget : {view(), static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        // Both roles are set because plain widgets fill with Window while a scroll area's viewport
        // usually fills with Base.
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void SportsViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // The look can change before the view is loaded, when there is no table yet; viewDidLoad()
    // then applies the current colour.
    if (isViewLoaded() && m_tableView) applyBackground();
}

void SportsViewController::setupTableView() {
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Taps are handled by the cells themselves and come back through their delegates, so row
    // selection is not used.
    m_tableView->setAllowsSelection(false);
    m_tableView->setRowHeight(platform::ui::TableView::automaticDimension);
    // Each kind of cell that cellForRow() dequeues must be registered here first, under the same
    // identifier.
    m_tableView->registerCell<SportHeadertableViewCell>(SportHeadertableViewCell::reuseIdentifier);
    m_tableView->registerCell<CompetitionTableViewCell>(CompetitionTableViewCell::reuseIdentifier);
    m_tableView->registerCell<AllOfferTableViewCell>(AllOfferTableViewCell::reuseIdentifier);
    m_tableView->registerCell<ShowMoreOrLessTableViewCell>("ShowMoreOrLessTableViewCell");
    // Leaves 80 of free space after the last row, so it can be scrolled clear of the bottom edge.
    m_tableView->setContentInset({0, 0, kBottomInset, 0});
}

void SportsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Must come before loadData(), which displays nothing while the presenter has no view.
    m_presenter->viewWillAppear(this);
    // Passing no ids puts the open sections back to the default at each appearance, while the
    // show-more ids are kept.
    m_presenter->loadData(std::nullopt, true);
}

void SportsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->viewDidDisappear();
}

void SportsViewController::display(const std::vector<SportsFullSection>& sections,
                                   const std::vector<std::int64_t>& expandedSportSectionsIds) {
    m_expandedSportSectionsIds = expandedSportSectionsIds;
    // The unfiltered sections are kept so that a toggle can derive the shown rows again without
    // another load.
    m_fullData = sections;
    updateTable(SportsVisibleDataHelper::visibleSections(m_fullData, m_expandedSportSectionsIds,
                                                         m_showMoreCompetitionsIds));
}

void SportsViewController::updateTable(std::vector<SportsShownSection> target) {
    reloadTable(m_tableView, m_data, std::move(target), {});
}

void SportsViewController::showFavoriteEventsCount(std::int64_t count) {
    // The counter is made in viewDidLoad(); a count that comes earlier is dropped.
    if (m_counterIconView) m_counterIconView->setCount(static_cast<int>(count));
}

// The list must be one of the two id members, since the rows are derived from those and not from
// the argument. Toggling 2 in {1, 2} leaves {1}, and toggling it again gives {1, 2}.
void SportsViewController::toggle(std::vector<std::int64_t>& ids, std::int64_t sportId) {
    if (std::find(ids.begin(), ids.end(), sportId) != ids.end()) {
        std::erase(ids, sportId);
    } else {
        ids.push_back(sportId);
    }
    updateTable(SportsVisibleDataHelper::visibleSections(m_fullData, m_expandedSportSectionsIds,
                                                         m_showMoreCompetitionsIds));
}

void SportsViewController::didTapExpandOrCollapse(std::int64_t identifier) { toggle(m_expandedSportSectionsIds, identifier); }

void SportsViewController::showMoreOrLessTapped(long long identifier) { toggle(m_showMoreCompetitionsIds, identifier); }

void SportsViewController::didTapAllOffer(std::int64_t sportId, const std::string& sport) {
    if (m_presenter) m_presenter->didTapAllOffer(sportId, sport);
}

void SportsViewController::didSelectCompetition(const CompetUIModel& compet) {
    if (m_presenter) m_presenter->didSelectCompetition(compet);
}

void SportsViewController::didTapFavoriteEvents() {
    if (m_presenter) m_presenter->didTapFavoriteEvents();
}

void SportsViewController::didChangeFavoriteCompetition(bool isFavorite, std::int64_t sportId, const std::string& sport,
                                                        const CompetitionId& compIds, const std::string& comp) {
    // The switched row holds the new flag already, so the reload that follows leaves it be.
    m_fullData = SportsVisibleDataHelper::updatingFavorite(std::move(m_fullData), sportId, compIds, isFavorite);
    // Set without touching the table, and before the presenter is called: its reload ends in
    // display(), which compares the new rows with m_data. What still differs, such as a
    // competition joining the favourites, is what the table has to change.
    m_data = SportsVisibleDataHelper::visibleSections(m_fullData, m_expandedSportSectionsIds, m_showMoreCompetitionsIds);
    if (m_presenter) {
        m_presenter->didChangeFavoriteCompetition(isFavorite, compIds, sport, comp, m_expandedSportSectionsIds);
    }
}

// The first showing made a screenful of cells and drew a pictogram per sport and per
// competition's flag, each from its SVG file. The cells are made here, a few per step, as many
// of each kind as a tall window shows; the bundle's pictograms, a few dozen, drawn at the rows'
// sizes.
std::vector<PreparedAhead::Step> SportsViewController::stepsAhead() {
    std::vector<Step> steps;
    const std::pair<const char*, int> cells[] = {{SportHeadertableViewCell::reuseIdentifier, 6},
                                                 {CompetitionTableViewCell::reuseIdentifier, 12},
                                                 {AllOfferTableViewCell::reuseIdentifier, 3},
                                                 {"ShowMoreOrLessTableViewCell", 2}};
    // The steps run later and may outlive the screen, so each one locks this pointer and does
    // nothing once the screen is gone.
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    for (const auto& [identifier, count] : cells) {
        for (int made = 0; made < count; made += kCellsPerStep) {
            // The number is a running total rather than a batch size: twelve cells give steps up
            // to 3, 6, 9 and 12, and two cells give a single step up to 2.
            steps.push_back([weakSelf, identifier = std::string(identifier), upTo = std::min(count, made + kCellsPerStep)] {
                const auto self = std::static_pointer_cast<SportsViewController>(weakSelf.lock());
                if (!self) return;
                // The table exists only after viewDidLoad(), and a step may run before the screen
                // was ever shown.
                self->loadViewIfNeeded();
                self->m_tableView->prepareReusableCells(identifier, upTo);
            });
        }
    }

    std::vector<std::pair<std::string, int>> pictograms;
    for (const auto& flag : ZNTDesignSystem::ZNTImages::names("Flag")) {
        pictograms.emplace_back(flag, CompetitionView::kPrimarySide);
    }
    for (const auto& sport : ZNTDesignSystem::ZNTImages::names("Sport")) {
        // A sport is drawn at two sizes, 24 for its header row and 20 for a competition row; flags
        // need just the 20.
        pictograms.emplace_back(sport, SportHeadertableViewCell::kIconSide);
        pictograms.emplace_back(sport, CompetitionView::kPrimarySide);
    }
    // Ten pictograms would make steps of 4, 4 and 2.
    for (std::size_t first = 0; first < pictograms.size(); first += kPictogramsPerStep) {
        const auto last = std::min(pictograms.size(), first + kPictogramsPerStep);
        // Each step owns a copy of its slice, as the full list is gone by the time the step runs.
        steps.push_back([some = std::vector(pictograms.begin() + static_cast<std::ptrdiff_t>(first),
                                            pictograms.begin() + static_cast<std::ptrdiff_t>(last))] {
            for (const auto& [name, side] : some) ZNTDesignSystem::ZNTImages::image(name, QSize(side, side));
        });
    }
    // The page of a sport, the next screen from here, takes these for its first rows.
    for (auto& step : OfferCellSpares::stepsAhead([weakSelf]() -> QWidget* {
             const auto self = std::static_pointer_cast<SportsViewController>(weakSelf.lock());
             if (!self) return nullptr;
             // The parking widget is made when first asked for and belongs to this screen, so it
             // goes when the screen goes.
             if (!self->m_offerCellsParking) self->m_offerCellsParking = std::make_unique<QWidget>();
             return self->m_offerCellsParking.get();
         })) {
        steps.push_back(std::move(step));
    }
    return steps;
}

void SportsViewController::scrollToTop() {
    // Does nothing before the view is loaded.
    if (m_tableView) m_tableView->setContentOffset(QPointF(0, 0), true);
}

int SportsViewController::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

int SportsViewController::numberOfRows(platform::ui::TableView&, int section) {
    // The index is not checked, so m_data must have the sections the table was last told about.
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

// The visible header is the first row of each section, so the table's own header takes no space.
double SportsViewController::heightForHeader(platform::ui::TableView&, int) { return 0; }

platform::ui::TableViewCell* SportsViewController::cellForRow(platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath indexPath) {
    const auto& row = m_data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)];
    // Cells are reused, so each branch sets the content and the delegate again; anything left out
    // would keep the value of the row shown before.
    if (const auto* header = row.header()) {
        if (auto* cell = dequeue<SportHeadertableViewCell>(tableView, indexPath)) {
            cell->configure(*header);
            cell->delegate = this;
            // The wider gap sets the favourites apart from the sports below.
            cell->setBottomSpacing(header->sportId == ZNTWidgetCommon::AppConstants::allItemsId ? 8 : 1);
            return cell;
        }
    } else if (const auto* competitions = row.as<CompetitionsUIModel>()) {
        if (auto* cell = dequeue<CompetitionTableViewCell>(tableView, indexPath)) {
            cell->configure(*competitions);
            cell->delegate = this;
            return cell;
        }
    } else if (const auto* allOffer = row.as<AllOfferUIModel>()) {
        if (auto* cell = dequeue<AllOfferTableViewCell>(tableView, indexPath)) {
            cell->sport = allOffer->sport;
            cell->delegate = this;
            cell->setObjectName(QStringLiteral("vod.evidavozide.sports.alloffer_%1").arg(allOffer->sport.sportId));
            return cell;
        }
    } else if (const auto* showMore = row.as<ShowMoreOrLessUIModel>()) {
        auto* cell = R::dequeueReusableCell<ShowMoreOrLessTableViewCell>(
            tableView, R::reuseIdentifier::showMoreOrLessTableViewCell(), indexPath);
        if (cell) {
            cell->showMoreState = showMore->showMoreState;
            cell->identifier = showMore->id;
            cell->delegate = this;
            // Any state other than collapsed is passed as true.
            cell->update(showMore->showMoreState != ShowMoreState::collapsed);
            cell->setObjectName(QStringLiteral("vod.evidavozide.sports.showmore_%1").arg(showMore->id));
            return cell;
        }
    }
    // A row of no known kind, or one whose cell could not be dequeued, gets a blank cell, so the
    // table never receives null.
    return new platform::ui::TableViewCell;
}

}  // namespace quorva
