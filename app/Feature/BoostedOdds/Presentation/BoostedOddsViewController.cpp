/*
 * Shows boosted odds as table sections under a bar of sport chips, and swaps the table for an
 * empty view when told to. The presenter pushes sections, chips and the notice through the update
 * methods, which load the view first because the widgets are made in viewDidLoad. The table reads
 * its rows from m_data and the chips come from m_sports, while taps go back to the presenter along
 * with the current chips. The bar is placed by hand over the table, so its offset, the collapsing
 * helper and the table's top inset have to be changed together.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewController.h"

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferBonusTableViewCell.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferHeaderTableViewCell.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOutcome.h"
#include "app/Utils/Navigation/DematObserving.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Lists/ScrollViewCollapsibleAdapter.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"
#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/Views/SeparatorTableViewCell.h"

#include "designsystem/core/ZNTAppearance.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorva {

namespace {

// A minimum: the chip list takes the larger of this and the height a chip asks for.
constexpr int kSportBarHeight = 88;
// Room kept under the end of the list. It is passed again with each change of the top inset,
// because the insets are set for all four sides at once.
constexpr double kBottomInset = 85;

// These names tie registerCell in viewDidLoad to dequeueReusableCell in cellForRow, so both places
// have to use the same constant.
const char* const kHeaderCell = "BoostedOddsOfferHeaderTableViewCell";
const char* const kBonusCell = "BoostedOddsOfferBonusTableViewCell";
const char* const kFooterCell = "BoostedOddsOfferFooterTableViewCell";
const char* const kSeparatorCell = "SeparatorTableViewCell";

// The bet-slip area closing over the tab reloads it, as soon as it starts to close.
class DematWillCloseObserver final : public DematObserving {
public:
    // The callback is stored as given and may be empty; dematWillClose checks it before calling.
    explicit DematWillCloseObserver(std::function<void()> willClose) : m_willClose(std::move(willClose)) {}
    void dematWillClose() override {
        if (m_willClose) m_willClose();
    }
    // Nothing is left to do here, since the reload was already asked for when the closing began.
    void dematDidClose() override {}

private:
    std::function<void()> m_willClose;
};

// Sets both palette roles because plain widgets paint their background from Window while item
// views and their viewports use Base. The resource is resolved to a fixed colour at this moment,
// with white when the lookup finds none, and setAutoFillBackground makes a plain widget paint it
// at all.
void fillBackground(QWidget* widget, const ColorResource& color) {
    QPalette palette = widget->palette();
    const QColor background = ResourceLookup::color(color).value_or(QColor(Qt::white));
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

// Either pointer may be null, and later uses check for it. The presenter is not attached here:
// that waits for viewWillAppear or didMove, and the widgets do not exist until viewDidLoad.
BoostedOddsViewController::BoostedOddsViewController(std::shared_ptr<BoostedOddsPresenter> presenter,
                                                     std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_presenter(std::move(presenter)), m_broadcaster(std::move(broadcaster)) {
    navigationItem().setTitle(R::string::common::tabBarBoostedOdds());
    // The lambda holds a bare this, so the observer must be unregistered before the controller
    // goes; the destructor sees to that even if viewDidDisappear never ran.
    m_dematObserver = std::make_shared<DematWillCloseObserver>([this] { dematWillClose(); });
}

// Undoes each link that points back here: the observer, the presenter's view and the delegates of
// the two lists. The list pointers are null when the view was never loaded or its widgets are
// already gone, hence the checks.
BoostedOddsViewController::~BoostedOddsViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->detachView();
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
    if (m_sportFilterCollectionView) {
        m_sportFilterCollectionView->setDelegate(nullptr);
        m_sportFilterCollectionView->setDataSource(nullptr);
    }
}

// Builds the page in an order the later steps depend on: fitFooter needs the table and the notice,
// and resetCollapsibleHeader needs the table for its inset and the bar at its final height.
void BoostedOddsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.boostedodds"));
    fillBackground(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_emptyViewContainer = new QWidget(root);
    m_emptyViewContainer->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.empty"));
    auto* emptyLayout = new QVBoxLayout(m_emptyViewContainer);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    m_emptyView = new BoostedOddsEmptyView(m_emptyViewContainer);
    m_emptyView->delegate = this;
    emptyLayout->addWidget(m_emptyView);
    m_emptyViewContainer->hide();
    // The empty view and the table have the same stretch and are shown one at a time, so whichever
    // is visible fills the page.
    layout->addWidget(m_emptyViewContainer, 1);

    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.table"));
    fillBackground(m_tableView, R::color::background_Primary());
    fillBackground(m_tableView->viewport(), R::color::background_Primary());
    m_tableView->setAllowsSelection(false);
    // Rows take their height from their content; the 60 below is just the estimate used until a
    // row has been measured.
    m_tableView->setRowHeight(platform::ui::TableView::automaticDimension);
    m_tableView->setEstimatedRowHeight(60);
    m_tableView->registerCell<BoostedOddsOfferHeaderTableViewCell>(kHeaderCell);
    m_tableView->registerCell<BoostedOddsOfferBonusTableViewCell>(kBonusCell);
    m_tableView->registerCell<BoostedOddsOfferFooterTableViewCell>(kFooterCell);
    m_tableView->registerCell<SeparatorTableViewCell>(kSeparatorCell);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layout->addWidget(m_tableView, 1);

    // The notice is not added to the page layout. fitFooter hands it to the table as its footer,
    // so it scrolls with the list.
    m_arjelFooterView = new ArjelView(root);
    m_arjelFooterView->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.arjel"));
    connect(m_arjelFooterView, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTapArjelFooter();
    });
    fitFooter();

    // The chip bar lies over the top of the list and slides away as the list scrolls down.
    m_sportFilterBar = new QWidget(root);
    m_sportFilterBar->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.sportFilterBar"));
    fillBackground(m_sportFilterBar, R::color::background_Primary());
    auto* column = new QVBoxLayout(m_sportFilterBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_sportFilterCollectionView =
        new platform::ui::CollectionView(platform::ui::CollectionViewScrollDirection::horizontal, m_sportFilterBar);
    m_sportFilterCollectionView->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.sportFilter"));
    // A throwaway cell is built just to ask for its size, which then serves for all the chips.
    const QSize chip = SportFilterCollectionViewCell(nullptr).sizeHint();
    m_sportFilterCollectionView->setItemSize(QSizeF(chip));
    m_sportFilterCollectionView->setShowsHorizontalScrollIndicator(false);
    m_sportFilterCollectionView->setFixedHeight(std::max(kSportBarHeight, chip.height()));
    m_sportFilterCollectionView->registerCell<SportFilterCollectionViewCell>(
        R::reuseIdentifier::sportFilterCollectionViewCell().identifier);
    m_sportFilterCollectionView->setDataSource(this);
    m_sportFilterCollectionView->setDelegate(this);
    column->addWidget(m_sportFilterCollectionView);
    m_divider = new DividerLine(m_sportFilterBar);
    column->addWidget(m_divider);
    // The height is fixed before updateSportFilterAppearance decides on the divider, so the bar
    // stays equally high whether or not the hairline shows. It is also the height that
    // resetCollapsibleHeader reads below.
    m_sportFilterBar->setFixedHeight(column->sizeHint().height());
    // The bar belongs to no layout of the page: placeSportFilterBar sets its geometry, and raising
    // it keeps it above the table it overlaps.
    m_sportFilterBar->raise();
    updateSportFilterAppearance();
    resetCollapsibleHeader();
}

// The view is attached before reload so that the presenter has somewhere to send its answer.
// Without a presenter the observer is still registered, but its reload then does nothing.
void BoostedOddsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(m_dematObserver);
    if (!m_presenter) return;
    m_presenter->attachView(this);
    reload();
}

// The table's position and width are settled by the layout, so the bar and the notice, which
// derive theirs from it, are placed again after each pass. A pass that comes before viewDidLoad
// finds no table and is skipped.
void BoostedOddsViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (!m_tableView) return;
    placeSportFilterBar();
    fitFooter();
}

void BoostedOddsViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (m_presenter) m_presenter->didAppear();
}

// Mirrors viewWillAppear: while the tab is off screen, a closing bet slip does not reload it and
// the presenter has no view to update.
void BoostedOddsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    if (m_presenter) m_presenter->detachView();
}

// Attaches as soon as there is a parent, which can be before the tab first appears; the update
// methods therefore cannot count on a loaded view. hasView keeps an attached presenter from being
// attached twice, and losing the parent detaches it.
void BoostedOddsViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    if (!m_presenter) return;
    if (!parent) {
        m_presenter->detachView();
    } else if (!m_presenter->hasView()) {
        m_presenter->attachView(this);
    }
}

// Before the view is loaded there is nothing to recolour and the widget pointers are still null,
// so the method leaves early.
void BoostedOddsViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (!isViewLoaded()) return;
    // The page and its list keep the colour of the look they were filled in until filled again.
    fillBackground(view(), R::color::background_Primary());
    fillBackground(m_tableView, R::color::background_Primary());
    fillBackground(m_tableView->viewport(), R::color::background_Primary());
    updateSportFilterAppearance();
}

void BoostedOddsViewController::dematWillClose() { reload(); }

// Runs on each appearance and whenever the bet slip starts to close. The current chips go along,
// so the presenter is told which sport is selected.
void BoostedOddsViewController::reload() {
    if (!m_presenter) return;
    m_presenter->reloadData(m_sports);
    m_presenter->showCurrentArjelState();
}

// Makes a new shadow each time because its colour depends on the current look; setGraphicsEffect
// deletes the effect it replaces. It has to run again whenever the look or the bar's visibility
// changes.
void BoostedOddsViewController::updateSportFilterAppearance() {
    auto* shadow = new QGraphicsDropShadowEffect(m_sportFilterBar);
    QColor color = ResourceLookup::color(R::color::Shadow()).value_or(QColor(Qt::black));
    // Replaces whatever alpha the resource has, so the shadow is one tenth opaque in either look.
    color.setAlphaF(0.1F);
    shadow->setColor(color);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(8);
    m_sportFilterBar->setGraphicsEffect(shadow);
    fillBackground(m_sportFilterBar, R::color::background_Primary());
    // The hairline only shows in the dark style, where the shadow does not.
    const bool dark = traitCollection().userInterfaceStyle == platform::ui::UserInterfaceStyle::dark ||
                      ZNTDesignSystem::isDarkAppearance();
    // isVisibleTo asks whether the bar would show if the page did, which gives the right answer
    // even before the page is on screen. A plain isVisible would be false then and keep the
    // hairline hidden.
    m_divider->setVisible(dark && m_sportFilterBar->isVisibleTo(view()));
}

void BoostedOddsViewController::updateData(const std::vector<BoostedOddsSection>& data) {
    loadViewIfNeeded();
    // Back from the empty view, the chips start in full over the list.
    const bool wasEmpty = !m_emptyViewContainer->isHidden() || m_sportFilterBar->isHidden();
    // wasEmpty has to be worked out before these calls, as they change the very states it reads.
    m_emptyViewContainer->hide();
    m_sportFilterBar->show();
    m_tableView->show();
    // Comes after the bar is shown, since the divider is only made visible when the bar is.
    updateSportFilterAppearance();
    // Reset only on the way back from the empty view: an ordinary refresh of a scrolled list
    // leaves the chips and the inset where they are.
    if (wasEmpty) resetCollapsibleHeader();
    // The table is given the old and the new sections, so m_data must still hold the old ones when
    // this is called.
    reloadTable(m_tableView, m_data, data, {}, platform::ui::TableViewRowAnimation::none);
}

// True when the change from m_data to data is exactly one reloaded row, at the given position. If
// just the footer at section 0, row 3 differs, the count is 1 and that row matches. With a section
// inserted as well the count is 2, and with no difference it is 0; both give false. The position
// must not be negative, because it is cast to an unsigned type; updateFooter rules that out
// beforehand.
bool BoostedOddsViewController::isOnlyFooterUpdate(BoostedOddsRowPosition position,
                                                   const std::vector<BoostedOddsSection>& data) const {
    const auto diff = diffSections(m_data, data);
    const std::size_t changes = diff.sections.changeCount() + diff.deletedRows.size() + diff.insertedRows.size() +
                                diff.movedRows.size() + diff.reloadedRows.size();
    if (changes != 1 || diff.reloadedRows.size() != 1) return false;
    const auto& row = diff.reloadedRows.front();
    return row.section == static_cast<std::size_t>(position.section) && row.row == static_cast<std::size_t>(position.row);
}

// Settles one footer without reloading its row. The quick way needs a cell at the position, a
// footer model there in the new data and no other change; otherwise it falls back to updateData.
// Say a tap selected a footer, so m_data says true, and the presenter answers with false: one row
// differs and the button is set back in place. If it answers with true, nothing differs and
// updateData has no row to change.
void BoostedOddsViewController::updateFooter(BoostedOddsRowPosition position, const std::vector<BoostedOddsSection>& data) {
    loadViewIfNeeded();
    auto* cell = dynamic_cast<BoostedOddsOfferFooterTableViewCell*>(m_tableView->cellForRow({position.section, position.row}));
    const BoostedOddsOfferFooterUIModel* footer = nullptr;
    if (position.section >= 0 && static_cast<std::size_t>(position.section) < data.size()) {
        const auto& rows = data[static_cast<std::size_t>(position.section)].elements;
        if (position.row >= 0 && static_cast<std::size_t>(position.row) < rows.size()) {
            footer = rows[static_cast<std::size_t>(position.row)].as<BoostedOddsOfferFooterUIModel>();
        }
    }
    if (!cell || !footer || !isOnlyFooterUpdate(position, data)) {
        updateData(data);
        return;
    }
    const bool isSelected = footer->isSelected;
    // Has to come after isOnlyFooterUpdate, which compares against the old m_data. The table is
    // not told, so the button below is brought in line by hand.
    m_data = data;
    if (cell->outcomeView()->isSelected() != isSelected) cell->outcomeView()->setSelected(isSelected, true);
}

// Takes over the new sections with a full reload instead of a diff, as the table is about to be
// hidden. The hidden bar and the visible container are what updateData later reads to know that it
// must reset the chips.
void BoostedOddsViewController::showEmptyView(const std::vector<BoostedOddsSection>& data) {
    loadViewIfNeeded();
    m_data = data;
    m_tableView->reloadData();
    m_sportFilterBar->hide();
    m_divider->hide();
    m_emptyViewContainer->show();
    m_tableView->hide();
}

void BoostedOddsViewController::updateArjelFooter(ArjelState state) {
    loadViewIfNeeded();
    // The detour through QString gives Unicode upper case, so accented letters change too; toupper
    // on the bytes of a UTF-8 string would not manage that.
    m_arjelFooterView->showMessage(QString::fromStdString(message(state)).toUpper().toStdString());
    fitFooter();
}

// Must run after each change of text or width. The width counts as at least 320, so a viewport
// still 100 wide before layout gives the height for 320, while one of 390 gives the height for
// 390.
void BoostedOddsViewController::fitFooter() {
    // The notice grows with its text: set it again at its height for the table's width.
    const int width = std::max(m_tableView->viewport()->width(), 320);
    m_arjelFooterView->setFixedHeight(m_arjelFooterView->heightForWidth(width));
    // Set again even though it is the same widget, so that the table takes in the new height.
    m_tableView->setTableFooterView(m_arjelFooterView);
}

// Picks the smallest refresh: none for an equal list, a full reload when the chips themselves
// differ, and otherwise just the changed cells. When the selection moves from all sports to
// football, the types still match pairwise, the first two chips are filled again and the others
// are left alone.
void BoostedOddsViewController::updateSports(const std::vector<SportFilterUIModel>& sports) {
    loadViewIfNeeded();
    if (sports == m_sports) return;
    // Both ends are given to std::equal, so lists of different lengths count as different chips
    // and the loop below can index both by the same number.
    const bool sameChips = std::equal(sports.begin(), sports.end(), m_sports.begin(), m_sports.end(),
                                      [](const auto& a, const auto& b) { return a.type == b.type; });
    const auto previous = std::exchange(m_sports, sports);
    if (!sameChips) {
        m_sportFilterCollectionView->reloadData();
        return;
    }
    // The same chips: each changed one is filled again in its own cell, so its rings fade in or
    // out rather than the whole bar being rebuilt.
    for (std::size_t i = 0; i < sports.size(); ++i) {
        if (sports[i] == previous[i]) continue;
        // A chip without a cell at the moment is passed over. m_sports already holds its new
        // state, and cellForItem fills from that when the cell is asked for.
        if (auto* cell = dynamic_cast<SportFilterCollectionViewCell*>(
                m_sportFilterCollectionView->cellForItem({0, static_cast<int>(i)}))) {
            cell->configure(sports[i]);
        }
    }
}

void BoostedOddsViewController::scrollToTop() {
    if (m_data.empty()) return;
    scrollListToTop();
}

void BoostedOddsViewController::scrollListToTop() {
    // scrollToRow below aims at row 0 of section 0, so that row has to exist.
    if (m_tableView->numberOfSections() == 0 || m_tableView->numberOfRows(0) == 0) return;
    // The chips show in full again; the first row ends just below them.
    if (m_collapsibleHeaderHelper && m_sportFilterBar->isVisibleTo(view())) {
        // Offset, flag and inset go back to the fully shown state together, so the next scroll
        // starts from a bar and an inset that agree. This comes before scrollToRow, because the
        // inset decides where the first row comes to rest.
        m_sportFilterTop->setConstant(0);
        m_collapsibleHeaderHelper->isHeaderHidden = false;
        setTopContentInset(m_collapsibleHeaderHelper->headerHeight());
        placeSportFilterBar();
    }
    m_tableView->scrollToRow({0, 0}, platform::ui::TableViewScrollPosition::top, true);
}

int BoostedOddsViewController::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

// A section outside m_data has no rows, so a stale index gives 0 instead of reading past the end.
int BoostedOddsViewController::numberOfRows(platform::ui::TableView&, int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= m_data.size()) return 0;
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

std::string BoostedOddsViewController::identifierForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    return rowIdentity(m_data, indexPath);
}

std::string BoostedOddsViewController::identifierForSection(platform::ui::TableView&, int section) {
    return sectionIdentity(m_data, section);
}

// The table gets a cell in every case: an index outside m_data, or a dequeued cell of another
// type, ends in a blank one. The visitor names each kind of row, so a new kind in the variant
// needs its own branch here.
platform::ui::TableViewCell* BoostedOddsViewController::cellForRow(platform::ui::TableView& tableView,
                                                                   platform::ui::IndexPath indexPath) {
    if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= m_data.size()) {
        return new platform::ui::TableViewCell;
    }
    const auto& rows = m_data[static_cast<std::size_t>(indexPath.section)].elements;
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows.size()) return new platform::ui::TableViewCell;
    platform::ui::TableViewCell* made = nullptr;
    std::visit(Overloaded{
                   [&](const BoostedOddsOfferHeaderUIModel& model) {
                       if (auto* cell = dynamic_cast<BoostedOddsOfferHeaderTableViewCell*>(
                               tableView.dequeueReusableCell(kHeaderCell, indexPath))) {
                           cell->configure(model);
                           // Not a way into the event here.
                           cell->delegate = nullptr;
                           made = cell;
                       }
                   },
                   [&](const BoostedOddsOfferBonusUIModel& model) {
                       if (auto* cell = dynamic_cast<BoostedOddsOfferBonusTableViewCell*>(
                               tableView.dequeueReusableCell(kBonusCell, indexPath))) {
                           cell->configure(model);
                           made = cell;
                       }
                   },
                   [&](const BoostedOddsOfferFooterUIModel& model) {
                       if (auto* cell = dynamic_cast<BoostedOddsOfferFooterTableViewCell*>(
                               tableView.dequeueReusableCell(kFooterCell, indexPath))) {
                           cell->configure(model);
                           // Set on each fill, so that a tap on the footer reaches didTapOutcome.
                           cell->delegate = this;
                           made = cell;
                       }
                   },
                   [&](const SeparatorUIModel&) { made = tableView.dequeueReusableCell(kSeparatorCell, indexPath); },
               },
               rows[static_cast<std::size_t>(indexPath.row)].value);
    return made ? made : new platform::ui::TableViewCell;
}

// Flips the button first, then the kept model, and tells the presenter last. The presenter may
// answer within the call, and updateFooter compares that answer with m_data, so the model must
// already hold the tapped state. For an unselected footer of market 41 the button becomes
// selected, its model says true, and the presenter is told 41 and true.
void BoostedOddsViewController::didTapOutcome(BoostedOddsOfferFooterTableViewCell& cell, std::int64_t marketBonusId) {
    auto* outcome = cell.outcomeView();
    const bool wasSelected = outcome->isSelected();
    outcome->setSelected(!wasSelected, true);
    updateSelection(marketBonusId, !wasSelected);
    if (m_presenter) {
        m_presenter->didTapBoostedOdds(marketBonusId, outcome->isSelected(), cell.trackingData(), m_sports);
    }
}

// Goes through all sections without stopping at the first match, so footers sharing the id stay
// alike. Rows that are not footers give null from as and are skipped.
void BoostedOddsViewController::updateSelection(std::int64_t marketBonusId, bool isSelected) {
    for (auto& section : m_data) {
        if (section.model.marketBonusId != marketBonusId) continue;
        for (auto& row : section.elements) {
            if (auto* footer = row.as<BoostedOddsOfferFooterUIModel>()) footer->isSelected = isSelected;
        }
    }
}

void BoostedOddsViewController::didTapGoToHome() {
    if (m_presenter) m_presenter->didTapGoToHome();
}

int BoostedOddsViewController::numberOfItems(platform::ui::CollectionView&, int) { return static_cast<int>(m_sports.size()); }

platform::ui::CollectionViewCell* BoostedOddsViewController::cellForItem(platform::ui::CollectionView& collectionView,
                                                                        platform::ui::IndexPath indexPath) {
    return SportFilterCollectionViewCell::dequeue(collectionView, m_sports, indexPath,
                                                  QStringLiteral("vod.evidavozide.boostedodds.sportFilter"));
}

void BoostedOddsViewController::didSelectItem(platform::ui::CollectionView&, platform::ui::IndexPath indexPath) {
    // A tap may carry an index the current chips no longer have; it is then ignored.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_sports.size()) return;
    const auto* sport = std::get_if<SportFilterUIModel::Sport>(&m_sports[static_cast<std::size_t>(indexPath.row)].type);
    // A chip that is not a single sport, such as the one for all sports, is reported as -1. The
    // selection is not changed here; the chips change when updateSports is called.
    if (m_presenter) m_presenter->didSelectSport(sport ? sport->sportId : -1, m_sports);
    // Checked after the presenter was told, so it goes by whatever sections m_data holds once that
    // call returns.
    if (!m_data.empty()) scrollListToTop();
}

// Starts the collapsing afresh with the bar in full view. The helper is replaced by a new one that
// works on the same m_sportFilterTop. A bar 90 high gives a top inset of 90, so the first row
// rests just below the chips.
void BoostedOddsViewController::resetCollapsibleHeader() {
    const double height = m_sportFilterBar->height();
    m_collapsibleHeaderHelper.emplace(height, m_sportFilterTop);
    m_sportFilterTop->setConstant(0);
    setTopContentInset(height);
    placeSportFilterBar();
}

// The constant is the bar's offset from the top of the table: 0 lays it on the table's top edge,
// and -30 moves it 30 pixels up. Call this after each change of the constant, since nothing moves
// the widget by itself.
void BoostedOddsViewController::placeSportFilterBar() {
    m_sportFilterBar->setGeometry(0, m_tableView->y() + static_cast<int>(std::lround(m_sportFilterTop->constant())),
                                  view()->width(), m_sportFilterBar->height());
    m_sportFilterBar->raise();
}

void BoostedOddsViewController::setTopContentInset(double inset) {
    m_tableView->setContentInset({inset, 0, kBottomInset, 0});
}

void BoostedOddsViewController::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
    // This object is delegate of the chip list as well as of the table, and only the table's
    // scrolling may move the bar. Until the helper exists there is nothing to collapse.
    if (&scrollView != m_tableView || !m_collapsibleHeaderHelper) return;
    // The adapter is made for this one call. Its inset changes go through setTopContentInset, so
    // the bottom inset is kept.
    ScrollViewCollapsibleAdapter table(*m_tableView, [this](double inset) { setTopContentInset(inset); });
    m_collapsibleHeaderHelper->scrollViewDidScroll(table);
    placeSportFilterBar();
}

}  // namespace quorva
