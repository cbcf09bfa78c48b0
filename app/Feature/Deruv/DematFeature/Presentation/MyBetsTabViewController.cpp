/*
 * Shows the bet slips as a table of expandable sections, with a chip filter bar that moves with
 * the scrolling, a banner that changes places, an empty view and alerts. Sections arrive through
 * showSections and are kept whole in m_fullData; visibleSections reduces them by the expanded slip
 * ids, and reloadTable diffs the outcome into m_data, which the table callbacks read. Touches
 * travel the other way, to m_presenter. The presenter is attached on load and on each appearance,
 * and detached on disappearance and destruction.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/DematDisclaimer.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsActionsTableViewCell.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsBetCell.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsEmptyView.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSingleBetCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSectionHeaderView.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSummaryCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTombraSportGridInfoTableViewCell.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsBannerView.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"
#include "app/Utils/DesignSystem/ZNTAlertAppearance.h"
#include "app/Utils/Helpers/AppForegroundObserving.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Lists/ScrollViewCollapsibleAdapter.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/TableView.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// These identifiers link the registrations in viewDidLoad to the dequeues in cellForRow and
// viewForHeader, so both sides must use the same constant.
const std::string kBetCell = "MyBetsBetCell";
const std::string kSingleBetCell = "MyBetsSingleBetCell";
const std::string kSummaryCell = "MyQRCodesSummaryCell";
const std::string kGridInfoCell = "MyQRCodesTombraSportGridInfoTableViewCell";
const std::string kActionsCell = "MyBetsActionsTableViewCell";
const std::string kHeader = "MyQRCodesSectionHeaderView";
// Extra scroll room below the last row. setTopContentInset changes the top inset only and leaves
// this one in place.
constexpr double kTableBottomInset = 120;

}  // namespace

// Held by the screen only, so the broadcaster forgets it with the screen.
struct MyBetsTabViewController::ForegroundRefresh final : AppForegroundObserving {
    explicit ForegroundRefresh(std::weak_ptr<MyBetsPresenter> presenter) : presenter(std::move(presenter)) {}
    void appWillEnterForeground() override {
        // The weak pointer keeps this observer from prolonging the presenter's life; the lock
        // holds the presenter for the length of the call.
        if (const auto shown = presenter.lock()) shown->onAppDidBecomeActive();
    }
    std::weak_ptr<MyBetsPresenter> presenter;
};

// The observer is built from the member because the parameter has been moved from by then. This
// needs m_presenter to be declared before m_foregroundRefresh in the class, as members are
// initialised in the order of declaration.
MyBetsTabViewController::MyBetsTabViewController(std::shared_ptr<MyBetsPresenter> presenter,
                                                 std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_presenter(std::move(presenter)),
      m_broadcaster(std::move(broadcaster)),
      m_foregroundRefresh(std::make_shared<ForegroundRefresh>(m_presenter)) {}

// Repeats the clean-up of viewDidDisappear, for a screen destroyed without having disappeared. The
// presenter is shared and may live on, so it must let go of this view. It is used unchecked, here
// and elsewhere, and must not be null.
MyBetsTabViewController::~MyBetsTabViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppForegroundObserving>(m_foregroundRefresh.get());
    m_presenter->detachView();
    m_presenter->cancelSubscriptions();
}

// Builds the widgets from the top down: the banner container, then the list area that holds the
// empty view and the table. The presenter is attached last, so that any call it makes back finds
// every widget in place.
void MyBetsTabViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // One of the banner's two places, above the list and outside its scrolling. The other is the
    // table's header.
    m_liveNotificationsBannerContainer = new QWidget(root);
    m_liveNotificationsBannerContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.bannercontainer"));
    auto* bannerLayout = new QVBoxLayout(m_liveNotificationsBannerContainer);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_liveNotificationsBannerContainer->hide();

    m_listArea = new QWidget(root);
    // The chip bar lies over the list area without a layout, so its size has to follow this
    // widget's resizes through eventFilter.
    m_listArea->installEventFilter(this);
    auto* listLayout = new QVBoxLayout(m_listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);

    // The empty view, scrollable, in place of the table.
    auto* emptyScroll = new QScrollArea(m_listArea);
    emptyScroll->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.emptyscroll"));
    emptyScroll->setWidgetResizable(true);
    emptyScroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent, because setWidget below hands it to the scroll area, which then
    // owns it.
    m_emptyView = new MyBetsEmptyView;
    m_emptyView->setDelegate([this] { m_presenter->didTouchStartBet(); });
    emptyScroll->setWidget(m_emptyView);
    CartViewStyle::fill(*m_emptyView, R::color::background_Primary());
    m_emptyScrollViewContainer = emptyScroll;
    m_emptyScrollViewContainer->hide();
    // The empty view and the table share this layout with equal stretch. A hidden widget takes no
    // room in it, so whichever is shown fills the area.
    listLayout->addWidget(m_emptyScrollViewContainer, 1);

    m_tableView = new TableView(platform::ui::TableViewStyle::plain, m_listArea);
    m_tableView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.table"));
    m_tableView->setRowHeight(TableView::automaticDimension);
    m_tableView->setEstimatedRowHeight(100);
    m_tableView->setContentInset({0, 0, kTableBottomInset, 0});
    m_tableView->setAllowsSelection(true);
    m_tableView->registerCell<MyBetsBetCell>(kBetCell);
    m_tableView->registerCell<MyQRCodesSummaryCell>(kSummaryCell);
    m_tableView->registerCell<MyBetsSingleBetCell>(kSingleBetCell);
    m_tableView->registerCell<MyBetsActionsTableViewCell>(kActionsCell);
    m_tableView->registerCell<MyQRCodesTombraSportGridInfoTableViewCell>(kGridInfoCell);
    m_tableView->registerHeaderFooter(kHeader, [] { return new MyQRCodesSectionHeaderView; });
    CartViewStyle::fill(*m_tableView, R::color::background_Primary());
    CartViewStyle::fill(*m_tableView->contentView(), R::color::background_Primary());
    m_tableView->setTableFooterView(new DematDisclaimer);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Hidden until the presenter's first answer.
    m_tableView->hide();
    listLayout->addWidget(m_tableView, 1);

    layout->addWidget(m_liveNotificationsBannerContainer);
    layout->addWidget(m_listArea, 1);
    m_presenter->attachView(this);
}

// Creates and polishes the view and the banner before they are first shown, so that this work is
// not left for the moment of display.
void MyBetsTabViewController::prepareAhead() {
    loadViewIfNeeded();
    auto* banner = liveNotificationsBannerView();
    banner->ensurePolished();
    (void)banner->sizeHint();
}

// The attach comes before onViewWillAppear, so the presenter has a view to answer to. On the first
// appearance this is the second attach in a row after viewDidLoad; later it undoes the detach of
// viewDidDisappear.
void MyBetsTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    m_presenter->attachView(this);
    m_presenter->onViewWillAppear();
    if (m_broadcaster) m_broadcaster->registerObserver<AppForegroundObserving>(m_foregroundRefresh);
}

// Mirrors viewWillAppear: while the screen is away the presenter has no view and no subscriptions,
// and a return to the foreground does not reach it.
void MyBetsTabViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    m_presenter->detachView();
    m_presenter->cancelSubscriptions();
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppForegroundObserving>(m_foregroundRefresh.get());
}

void MyBetsTabViewController::showSections(const std::vector<MyBetsSection>& sections) {
    loadViewIfNeeded();
    if (m_chipFilterContainer) m_chipFilterContainer->show();
    m_isChipFilterVisible = m_chipFilterContainer != nullptr;
    m_tableView->show();
    m_emptyScrollViewContainer->hide();
    // Must be set before visibleSections is called, since that reads it. The expanded ids are left
    // alone, so a slip that was open stays open when fresh sections arrive.
    m_fullData = sections;
    reloadTable(visibleSections());
}

// Swaps the table for the empty view. The table's data is left as it was and is replaced by the
// next showSections.
void MyBetsTabViewController::showEmptyView(const std::string& text, bool isChipFilterVisible) {
    loadViewIfNeeded();
    m_tableView->hide();
    m_emptyScrollViewContainer->show();
    m_emptyView->setFirstLabelText(QString::fromStdString(text));
    // The flag is true only if the bar also exists, since its height is what the insets are
    // computed from.
    m_isChipFilterVisible = isChipFilterVisible && m_chipFilterContainer;
    if (m_chipFilterContainer) m_chipFilterContainer->setVisible(isChipFilterVisible);
    // The bar may just have come or gone, so the top insets have to be worked out again.
    resetCollapsibleHeader();
}

// The free function needs its namespace written out, because inside the class the plain name finds
// this member first. The same holds in reloadTable.
std::vector<MyBetsTabViewController::DisplayedSection> MyBetsTabViewController::visibleSections() const {
    return quorva::visibleSections(m_fullData, [this](const MyQRCodesSectionHeaderUIModel& header) { return isExpanded(header.betSlipId); });
}

// Moves the table from m_data to the new sections by their differences. The header loop has to run
// after that, as it matches the table's section numbers with the updated m_data.
void MyBetsTabViewController::reloadTable(std::vector<DisplayedSection> newData) {
    quorva::reloadTable<MyQRCodesSectionHeaderUIModel, MyBetsRowElement>(m_tableView, m_data, std::move(newData), {});
    // A header kept by the update still shows its former chevron: give it its new state.
    for (std::size_t section = 0; section < m_data.size(); ++section) {
        // A section without a header view at the moment gives null, which the cast passes through,
        // so it is skipped here and filled later by viewForHeader.
        if (auto* header = dynamic_cast<MyQRCodesSectionHeaderView*>(m_tableView->headerView(static_cast<int>(section)))) {
            header->fill(m_data[section].model, [this](const std::string& id) { toggleExpandState(id); });
        }
    }
}

bool MyBetsTabViewController::isExpanded(const std::string& betSlipId) const {
    return std::find(m_expandendBetSlipsIds.begin(), m_expandendBetSlipsIds.end(), betSlipId) != m_expandendBetSlipsIds.end();
}

// Works without the presenter: the id is added or removed, and the table is rebuilt from
// m_fullData. An id is added only when absent, so it is in the list at most once and a single
// erase closes the slip.
void MyBetsTabViewController::toggleExpandState(const std::string& betSlipId) {
    if (isExpanded(betSlipId)) {
        std::erase(m_expandendBetSlipsIds, betSlipId);
    } else {
        m_expandendBetSlipsIds.push_back(betSlipId);
    }
    reloadTable(visibleSections());
}

// Has three outcomes: no chips removes the bar, an existing bar gets new chips, and otherwise the
// bar is built.
void MyBetsTabViewController::updateChipFilters(const std::optional<std::vector<ChipFilterUIModel>>& chipFilters) {
    loadViewIfNeeded();
    if (!chipFilters || chipFilters->empty()) {
        // The chip view is a child of the container and is deleted along with it.
        if (m_chipFilterContainer) delete m_chipFilterContainer.data();
        m_isChipFilterVisible = false;
        resetCollapsibleHeader();
        return;
    }
    if (m_chipFilterContainer) {
        // Only the model changes here. The bar is not rebuilt and the collapsible header is not
        // reset, so the bar stays where scrolling has put it.
        if (m_chipFilterViewModel) m_chipFilterViewModel->setChipFilters(*chipFilters);
        return;
    }
    m_chipFilterViewModel = std::make_shared<ChipFilterContainerViewModel>(
        *chipFilters, std::nullopt, [weak = QPointer<MyBetsTabViewController>(this)](const ChipFilterUIModel& chip) {
            if (!weak) return;
            weak->m_presenter->didTouchChipFilter(chip.id);
            // The offset is computed when the timer fires, so it uses the inset in force by then.
            // The top of the list is at minus the inset: under a bar of 56 it is -56. With the
            // screen as context, Qt drops the shot if the screen is destroyed first.
            QTimer::singleShot(100, weak.data(), [weak] {
                if (weak) weak->m_tableView->setContentOffset({0, -weak->m_tableView->contentInset().top}, true);
            });
        });
    // A child of the list area but in none of its layouts, so that it can overlap the table.
    // placeChipFilterBar gives it its geometry.
    m_chipFilterContainer = new QWidget(m_listArea);
    m_chipFilterContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.chipfilters"));
    auto* chipLayout = new QVBoxLayout(m_chipFilterContainer);
    chipLayout->setContentsMargins(0, 8, 0, 8);
    m_chipFilterView = new ChipFilterContainerView(m_chipFilterViewModel, m_chipFilterContainer);
    chipLayout->addWidget(m_chipFilterView);
    CartViewStyle::fill(*m_chipFilterContainer, R::color::background_Primary());
    m_chipFilterContainer->installEventFilter(this);
    m_chipFilterContainer->show();
    m_isChipFilterVisible = true;
    resetCollapsibleHeader();
}

// Placing the bar can resize it and lead back here once more. That ends by itself, because setting
// the same geometry again sends no resize event. The event is passed on in either case.
bool MyBetsTabViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == m_listArea || watched == m_chipFilterContainer.data())) {
        resetCollapsibleHeader();
    }
    return ViewController::eventFilter(watched, event);
}

// Brings the bar back to its fully shown position and starts the table and the empty view below
// it. Without a visible bar the height is 0 and both begin at the top. The helper is made anew
// because it is built for one height.
void MyBetsTabViewController::resetCollapsibleHeader() {
    const double height = m_isChipFilterVisible && m_chipFilterContainer ? m_chipFilterContainer->sizeHint().height() : 0;
    m_collapsibleHeaderHelper = CollapsibleHeaderHelper(height, m_chipFilterContainerTopConstraint);
    m_chipFilterContainerTopConstraint->setConstant(0);
    setTopContentInset(height);
    m_emptyView->setTopInset(static_cast<int>(height));
    placeChipFilterBar();
}

// Turns the constraint's constant into the bar's vertical position. With a height of 56 and a
// constant of -30, the bar sits 30 above the list area's top edge, which clips it and leaves 26 in
// view.
void MyBetsTabViewController::placeChipFilterBar() {
    if (!m_chipFilterContainer) return;
    const int height = m_chipFilterContainer->sizeHint().height();
    m_chipFilterContainer->setGeometry(0, static_cast<int>(std::lround(m_chipFilterContainerTopConstraint->constant())),
                                       m_listArea->width(), height);
    // Placed by hand, so the chips are laid out to the new width here too: a bar placed while
    // hidden kept its first width once shown.
    m_chipFilterContainer->layout()->setGeometry(m_chipFilterContainer->rect());
    // The bar and the table are siblings that overlap, so the bar has to be on top to be seen.
    m_chipFilterContainer->raise();
}

// Does nothing when the inset is already right, as this is also called through the adapter during
// scrolling.
void MyBetsTabViewController::setTopContentInset(double inset) {
    auto insets = m_tableView->contentInset();
    if (insets.top == inset) return;
    insets.top = inset;
    m_tableView->setContentInset(insets);
}

// Reacts to the table alone, and only while the bar is shown. The helper works out the new
// position and changes the inset through the adapter; the bar itself moves when placeChipFilterBar
// applies the constant.
void MyBetsTabViewController::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
    if (&scrollView != m_tableView || !m_chipFilterContainer || !m_isChipFilterVisible) return;
    ScrollViewCollapsibleAdapter table(*m_tableView, [this](double inset) { setTopContentInset(inset); });
    m_collapsibleHeaderHelper.scrollViewDidScroll(table);
    placeChipFilterBar();
}

// Creates the banner on first use and then returns the same one, so the state of its switch
// survives a move between the container and the table header.
LiveNotificationsBannerView* MyBetsTabViewController::liveNotificationsBannerView() {
    if (!m_liveNotificationsBannerView) {
        m_liveNotificationsBannerView = new LiveNotificationsBannerView(m_liveNotificationsBannerContainer);
        m_liveNotificationsBannerView->hide();
        m_liveNotificationsBannerView->setDelegate([this](bool isOn) { m_presenter->didChangeLiveNotificationsSwitch(isOn); });
    }
    return m_liveNotificationsBannerView;
}

// Brings the banner back to one known state before a move: a child of the container, with no
// header on the table. A banner that was already in the container keeps its own visibility.
void MyBetsTabViewController::takeBanner() {
    auto* banner = liveNotificationsBannerView();
    if (banner->parentWidget() != m_liveNotificationsBannerContainer) {
        banner->setParent(m_liveNotificationsBannerContainer);
        banner->hide();
    }
    // The holder the table owns goes with it, the banner having left it.
    if (m_tableView->tableHeaderView()) m_tableView->setTableHeaderView(nullptr);
}

void MyBetsTabViewController::showLiveNotificationsBannerInTableHeader() {
    loadViewIfNeeded();
    // The table has a header only while the banner is in it, so this means the banner is already
    // in place.
    if (m_tableView->tableHeaderView()) return;
    takeBanner();
    m_liveNotificationsBannerContainer->hide();
    auto* banner = liveNotificationsBannerView();
    banner->setBottomConstraint(16);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.tableheader"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the banner to the layout also makes it a child of the holder, taking it out of the
    // container.
    holderLayout->addWidget(banner);
    // takeBanner or the change of parent may have left the banner hidden, so it is shown
    // explicitly.
    banner->show();
    m_tableView->setTableHeaderView(holder);
}

void MyBetsTabViewController::showLiveNotificationsBannerInContainer() {
    loadViewIfNeeded();
    auto* banner = liveNotificationsBannerView();
    // The parent alone proves nothing, because the banner is created inside the container while
    // still hidden. isVisibleTo checks the banner's own state even when the screen is not
    // displayed, and the last test covers a container hidden by hideLiveNotificationsBanner.
    if (banner->parentWidget() == m_liveNotificationsBannerContainer && banner->isVisibleTo(m_liveNotificationsBannerContainer) &&
        !m_liveNotificationsBannerContainer->isHidden()) {
        return;
    }
    takeBanner();
    banner->setBottomConstraint(0);
    m_liveNotificationsBannerContainer->layout()->addWidget(banner);
    banner->show();
    m_liveNotificationsBannerContainer->show();
}

// Hiding the container is enough for a banner that sits in it; takeBanner deals with one in the
// table header.
void MyBetsTabViewController::hideLiveNotificationsBanner() {
    loadViewIfNeeded();
    m_liveNotificationsBannerContainer->hide();
    takeBanner();
}

// Answers false while no banner exists, and does not create one just to ask.
bool MyBetsTabViewController::isLiveNotificationsSwitchOn() const {
    return m_liveNotificationsBannerView && m_liveNotificationsBannerView->liveNotificationsSwitchView()->isOn();
}

// Creates the banner if needed, so the switch can be set before the banner is shown.
void MyBetsTabViewController::setLiveNotificationsSwitchOn(bool isOn, bool animated) {
    loadViewIfNeeded();
    liveNotificationsBannerView()->liveNotificationsSwitchView()->setOn(isOn, animated);
}

void MyBetsTabViewController::showLoadingAlert() {
    auto loading = ZNTLoadingAlertViewController::instantiate();
    loading->message = std::nullopt;
    loading->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    loading->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    present(loading, true);
    // Kept weakly, so this screen does not keep the alert alive after it has been dismissed.
    m_loadingAlertViewController = loading;
}

// False means there was no alert, and the completion has then not been run: a caller that depends
// on it must go on by itself. On true it runs once the alert reports its dismissal.
bool MyBetsTabViewController::dismissLoadingAlert(std::function<void()> completion) {
    const auto loading = m_loadingAlertViewController.lock();
    if (!loading) return false;
    loading->dismiss(true, [completion = std::move(completion)] {
        if (completion) completion();
    });
    return true;
}

void MyBetsTabViewController::showErrorAlert(const std::string& title, const std::string& message, AlertButton primary,
                                             std::optional<AlertButton> secondary) {
    using platform::ui::AlertAction;
    auto alert = std::make_shared<platform::ui::AlertController>(title, message);
    // A button may come without an action, hence the check before the call.
    const auto action = [](AlertButton button, platform::ui::AlertActionStyle style, const char* identifier) {
        return AlertAction{button.title, style,
                           [run = std::move(button.action)](const AlertAction&) {
                               if (run) run();
                           },
                           true, identifier};
    };
    alert->addAction(action(std::move(primary), platform::ui::AlertActionStyle::standard, "ror.ozerezuzora.ravaz.mybets.alert.primary"));
    // The second button is optional and takes the cancel style.
    if (secondary) {
        alert->addAction(
            action(std::move(*secondary), platform::ui::AlertActionStyle::cancel, "ror.ozerezuzora.ravaz.mybets.alert.secondary"));
    }
    alert->setAppearance(ZNTAlertAppearance::current());
    alert->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    present(alert, true);
}

void MyBetsTabViewController::showSnackbar(const std::string& message) {
    Snackbar::show(QString::fromStdString(message), view());
}

int MyBetsTabViewController::numberOfSections(TableView&) { return static_cast<int>(m_data.size()); }

// Counts the rows of m_data, where the rows of a collapsed slip are already left out.
int MyBetsTabViewController::numberOfRows(TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(m_data.size())) return 0;
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

double MyBetsTabViewController::heightForHeader(TableView&, int) { return 52; }

// Tells the presenter each time a header is handed to the table, except for tombraSport slips. The
// refill in reloadTable makes no such report, so opening a slip does not count a kept header
// again.
QWidget* MyBetsTabViewController::viewForHeader(TableView& tableView, int section) {
    if (section < 0 || section >= static_cast<int>(m_data.size())) return nullptr;
    auto* header = R::dequeueReusableHeaderFooterView<MyQRCodesSectionHeaderView>(tableView, kHeader);
    if (!header) return nullptr;
    const auto& model = m_data[static_cast<std::size_t>(section)].model;
    header->fill(model, [this](const std::string& id) { toggleExpandState(id); });
    if (model.title.kind != MyQRCodesSectionHeaderTitle::Kind::tombraSport) m_presenter->didDisplaySectionHeader(model.resultStatus);
    return header;
}

// Hands out a cell in all cases: a blank one stands in for an index outside the data or a failed
// dequeue.
TableViewCell* MyBetsTabViewController::cellForRow(TableView& tableView, IndexPath indexPath) {
    const auto sectionIndex = static_cast<std::size_t>(indexPath.section);
    const auto rowIndex = static_cast<std::size_t>(indexPath.row);
    // The signs are tested on the original numbers, because a negative index has become a huge
    // unsigned one in the casts above.
    if (indexPath.section < 0 || indexPath.row < 0 || sectionIndex >= m_data.size() ||
        rowIndex >= m_data[sectionIndex].elements.size()) {
        return new TableViewCell;
    }
    const MyBetsRowUIModel& row = m_data[sectionIndex].elements[rowIndex].model;
    // The cell type is a template argument that cannot be deduced, which is why the calls below
    // spell out operator().
    const auto dequeue = [&]<class Cell>(const std::string& identifier) {
        return R::dequeueReusableCell<Cell>(tableView, identifier, indexPath);
    };
    TableViewCell* cell = std::visit(
        [&](const auto& model) -> TableViewCell* {
            using M = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<M, MyBetsSingleBetUIModel>) {
                auto* bet = dequeue.template operator()<MyBetsSingleBetCell>(kSingleBetCell);
                if (bet) bet->configure(model);
                return bet;
            } else if constexpr (std::is_same_v<M, MyBetsBetUIModel>) {
                auto* bet = dequeue.template operator()<MyBetsBetCell>(kBetCell);
                if (bet) {
                    bet->configure(model);
                    // Reported for this kind of row alone, and on every configuration, so a row
                    // scrolled back into view is reported again.
                    m_presenter->didDisplayBet(model);
                }
                return bet;
            } else if constexpr (std::is_same_v<M, MyBetsActionsUIModel>) {
                auto* actions = dequeue.template operator()<MyBetsActionsTableViewCell>(kActionsCell);
                if (actions) {
                    actions->configure(model);
                    actions->setDelegate(
                        {[this](const std::string& id, const BetSlipType& type) { m_presenter->deleteBetSlip(id, type); },
                         [this](const std::optional<std::string>& id, const std::optional<BetSlipType>& type,
                                const std::optional<std::string>& title) {
                             // All three values must be present for a share, although the title
                             // itself is not passed on.
                             if (id && type && title) m_presenter->shareBetSlip(*id, *type);
                         }});
                }
                return actions;
            } else if constexpr (std::is_same_v<M, MyQRCodesTombraSportGridInfoUIModel>) {
                auto* info = dequeue.template operator()<MyQRCodesTombraSportGridInfoTableViewCell>(kGridInfoCell);
                if (info) {
                    info->configure(model);
                    info->setDelegate([this](const std::string& betSlipId, const std::string& deeplink, const std::string& title) {
                        m_presenter->didTouchShowGrids(betSlipId, deeplink, title);
                    });
                }
                return info;
            } else if constexpr (std::is_same_v<M, MyQRCodesTombraSportSummaryUIModel>) {
                // My bets shows every pool slip's number of grids, also a slip of one grid.
                auto* summary = dequeue.template operator()<MyQRCodesSummaryCell>(kSummaryCell);
                if (summary) summary->fillMultiGrids(model);
                return summary;
            } else {
                // Takes the remaining summaries, so fill must have an overload for each of them.
                auto* summary = dequeue.template operator()<MyQRCodesSummaryCell>(kSummaryCell);
                if (summary) summary->fill(model);
                return summary;
            }
        },
        row);
    return cell ? cell : new TableViewCell;
}

// The row is deselected at once and keeps no highlight. Only the two kinds of bet rows react;
// summaries, actions and grid information are ignored.
void MyBetsTabViewController::didSelectRow(TableView& tableView, IndexPath indexPath) {
    tableView.deselectRow(indexPath, false);
    const auto sectionIndex = static_cast<std::size_t>(indexPath.section);
    const auto rowIndex = static_cast<std::size_t>(indexPath.row);
    // A negative index also fails this test, since the cast has made it larger than any size.
    if (sectionIndex >= m_data.size() || rowIndex >= m_data[sectionIndex].elements.size()) return;
    std::visit(
        [this](const auto& model) {
            using M = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<M, MyBetsBetUIModel> || std::is_same_v<M, MyBetsSingleBetUIModel>) {
                m_presenter->didSelectBet(model.eventId, model.status);
            }
        },
        m_data[sectionIndex].elements[rowIndex].model);
}

}  // namespace quorva
