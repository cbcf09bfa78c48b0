/*
 * Shows the slips as a table of expandable sections, or an empty view in its place, and passes
 * what the player does to the presenter. The presenter hands its sections to display(), which
 * keeps them whole in m_fullData; rebuildData() derives the visible ones from the expanded ids,
 * and apply() brings them into m_data, the only list the table's callbacks read. Expanding or
 * collapsing a section repeats these last two steps without the presenter. viewDidLoad() builds
 * both views and attaches the screen to the presenter; between viewWillAppear() and
 * viewDidDisappear() the screen also reacts to the app's return to the foreground.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartMessageCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/DematDisclaimer.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesActionsTableViewCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesBetCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSectionHeaderView.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSummaryCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTombraSportGridInfoTableViewCell.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/QRCodesItemSource.h"
#include "app/Utils/Helpers/AppForegroundObserving.h"
#include "app/Utils/Images/PictureDecoder.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/DesignSystem/ZNTAlertAppearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/TableView.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QMimeData>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// Reuse identifiers: viewDidLoad() registers a class under each one, and cellForRow() and
// viewForHeader() must ask for that same class under the same identifier.
const std::string kNoticeCell = "CartNoticeCell";
const std::string kBetCell = "MyQRCodesBetCell";
const std::string kSummaryCell = "MyQRCodesSummaryCell";
const std::string kGridInfoCell = "MyQRCodesTombraSportGridInfoTableViewCell";
const std::string kActionsCell = "MyQRCodesActionsTableViewCell";
const std::string kHeader = "MyQRCodesSectionHeaderView";

// The parent owns the label. The name is copied into a QString, which lets reminderHeader() pass
// the characters of a temporary string.
QLabel* wrappedLabel(QWidget* parent, const char* name, const std::string& text, ZNTTextStyle style,
                     Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    CartViewStyle::setText(*label, QString::fromStdString(text), style, alignment);
    return label;
}

}  // namespace

// Held by the screen only, so the broadcaster forgets it with the screen.
struct MyQRCodesTabViewController::ForegroundRefresh final : AppForegroundObserving {
    explicit ForegroundRefresh(std::weak_ptr<MyQRCodesPresenter> presenter) : presenter(std::move(presenter)) {}
    void appWillEnterForeground() override {
        // Coming back to the foreground is treated like appearing again. The weak pointer keeps
        // this observer from prolonging the presenter's life; once the presenter is gone, the call
        // does nothing.
        if (const auto shown = presenter.lock()) shown->viewWillAppear();
    }
    std::weak_ptr<MyQRCodesPresenter> presenter;
};

// The observer is built from m_presenter because the parameter has already been moved from. This
// needs m_presenter to be declared before m_foregroundRefresh, as members are initialized in the
// order of their declaration. The broadcaster may be null, in which case the screen doesn't follow
// the foreground; the presenter may not, as it is used unchecked.
MyQRCodesTabViewController::MyQRCodesTabViewController(std::shared_ptr<MyQRCodesPresenter> presenter,
                                                       std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_presenter(std::move(presenter)),
      m_broadcaster(std::move(broadcaster)),
      m_foregroundRefresh(std::make_shared<ForegroundRefresh>(m_presenter)) {}

MyQRCodesTabViewController::~MyQRCodesTabViewController() {
    // Covers a screen that is destroyed without having gone through viewDidDisappear().
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppForegroundObserving>(m_foregroundRefresh.get());
    // The presenter is shared and can outlive the screen, while it holds the view as a raw
    // pointer; without this call that pointer would dangle.
    m_presenter->detachView();
}

// Builds the empty view and the table side by side in one column. Only one of them is meant to be
// visible at a time, and since both have stretch 1, the visible one takes the whole height.
void MyQRCodesTabViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The empty view: the reminder switch, two texts and the button that leads to betting. The
    // switch stays within reach without codes: on the desktop it is the setting that allows the
    // app's notifications, where the notification pop-ins send the player.
    m_emptyScrollViewContainer = new QWidget(root);
    m_emptyScrollViewContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.emptyview"));
    auto* emptyColumn = new QVBoxLayout(m_emptyScrollViewContainer);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(0);
    // The call also sets m_emptyAlertSwitch, through its reference parameter. The table's header
    // makes a second switch for the same setting.
    QWidget* emptyHeader = reminderHeader("ror.ozerezuzora.ravaz.qrcodes.emptyview.alertheader", m_emptyAlertSwitch);
    emptyHeader->setParent(m_emptyScrollViewContainer);
    emptyColumn->addWidget(emptyHeader);
    auto* empty = new QVBoxLayout;
    empty->setContentsMargins(32, 40, 32, 32);
    empty->setSpacing(12);
    emptyColumn->addLayout(empty, 1);
    empty->addWidget(wrappedLabel(m_emptyScrollViewContainer, "ror.ozerezuzora.ravaz.qrcodes.emptylabel",
                                  R::string::cart::myQRCodesEmptyFirstlabel(), ZNTTextStyle::m_16_bold_darkblue));
    empty->addWidget(wrappedLabel(m_emptyScrollViewContainer, "ror.ozerezuzora.ravaz.qrcodes.emptysecondlabel",
                                  R::string::cart::myQRCodesEmptySecondlabel(), ZNTTextStyle::m_14_medium_darkblue));
    auto* betButton = new QPushButton(QString::fromStdString(R::string::cart::myQRCodesStartBet()), m_emptyScrollViewContainer);
    betButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.emptyview.betbutton"));
    betButton->setMinimumHeight(44);
    CartViewStyle::styleButton(*betButton, ZNTTextStyle::m_14_semibold_white, R::color::content_Primary_ZNT(), 22);
    // With the screen as the connection's context, Qt drops the connection when the screen is
    // destroyed.
    connect(betButton, &QPushButton::clicked, this, [this] { m_presenter->startBetting(); });
    empty->addWidget(betButton);
    empty->addStretch(1);
    // The screen starts on the table; display() and showEmptyState() swap the two afterwards.
    m_emptyScrollViewContainer->hide();
    layout->addWidget(m_emptyScrollViewContainer, 1);

    m_tableView = new TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.table"));
    m_tableView->setRowHeight(TableView::automaticDimension);
    m_tableView->setEstimatedRowHeight(100);
    m_tableView->setContentInset({16, 0, 50, 0});
    // The registrations come before the data source is set, because from then on the table can ask
    // for cells and headers by these identifiers.
    m_tableView->registerCell<CartMessageCell>(kNoticeCell);
    m_tableView->registerCell<MyQRCodesBetCell>(kBetCell);
    m_tableView->registerCell<MyQRCodesSummaryCell>(kSummaryCell);
    m_tableView->registerCell<MyQRCodesTombraSportGridInfoTableViewCell>(kGridInfoCell);
    m_tableView->registerCell<MyQRCodesActionsTableViewCell>(kActionsCell);
    m_tableView->registerHeaderFooter(kHeader, [] { return new MyQRCodesSectionHeaderView; });
    CartViewStyle::fill(*m_tableView, R::color::background_Primary());
    CartViewStyle::fill(*m_tableView->contentView(), R::color::background_Primary());

    // The reminder switch above the list.
    m_tableView->setTableHeaderView(reminderHeader("ror.ozerezuzora.ravaz.qrcodes.alertheader", m_alertSwitch));

    m_tableView->setTableFooterView(new DematDisclaimer);

    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layout->addWidget(m_tableView, 1);
    // Attached last, when the widgets a presenter's call may touch all exist.
    m_presenter->attachView(this);
}

void MyQRCodesTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // The presenter has room for one view only and may have lost this one since viewDidLoad();
    // without a view it would have nowhere to show its answers.
    if (!m_presenter->hasView()) m_presenter->attachView(this);
    m_presenter->viewWillAppear();
    // Registered on appearing and removed in viewDidDisappear(), so a screen out of sight isn't
    // refreshed; its next appearance calls the presenter anyway.
    if (m_broadcaster) m_broadcaster->registerObserver<AppForegroundObserving>(m_foregroundRefresh);
}

void MyQRCodesTabViewController::viewDidDisappear(bool animated) {
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppForegroundObserving>(m_foregroundRefresh.get());
    ViewController::viewDidDisappear(animated);
}

void MyQRCodesTabViewController::setAlertSwitchOn(bool isOn, bool animated) {
    // The presenter's calls may come before the view is loaded, and the switches are only created
    // in viewDidLoad(). The other entry points that touch widgets start the same way.
    loadViewIfNeeded();
    // Both switches stand for the same setting. Setting the two together keeps the right state on
    // screen when the list gives way to the empty view or comes back.
    m_alertSwitch->setOn(isOn, animated);
    m_emptyAlertSwitch->setOn(isOn, animated);
}

// Makes the row with the reminder text and its switch, and stores the switch in the caller's
// pointer. The header is returned without a parent, so the caller must place it in a view or hand
// it to the table. The identifier is the prefix of the inner names: "x.alertheader" gives
// "x.alertheader.label" and "x.alertheader.switch".
QWidget* MyQRCodesTabViewController::reminderHeader(const char* identifier, SettingsSwitch*& reminderSwitch) {
    const std::string name(identifier);
    auto* header = new QWidget;
    header->setObjectName(QString::fromStdString(name));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 16, 16, 8);
    headerLayout->addWidget(wrappedLabel(header, (name + ".label").c_str(), R::string::cart::myQRCodesAlertLabel(),
                                         ZNTTextStyle::m_14_medium_darkblue, Qt::AlignLeft),
                            1);
    reminderSwitch = new SettingsSwitch(header);
    reminderSwitch->setObjectName(QString::fromStdString(name + ".switch"));
    headerLayout->addWidget(reminderSwitch);
    // The player's click goes to the presenter with the state it asks for; the presenter can
    // correct both switches through setAlertSwitchOn().
    connect(reminderSwitch, &SettingsSwitch::clicked, this, [this](bool isOn) { m_presenter->notificationsSwitchDidChange(isOn); });
    return header;
}

// Takes the complete list each time. The expanded ids are not reset, so a slip the player had
// opened is still open after a reload.
void MyQRCodesTabViewController::display(const std::vector<MyQRCodesSection>& sections) {
    loadViewIfNeeded();
    m_tableView->show();
    m_emptyScrollViewContainer->hide();
    m_fullData = sections;
    apply(rebuildData());
}

// Only swaps the two views. m_fullData and m_data keep the last list, and the next display()
// updates the table starting from it.
void MyQRCodesTabViewController::showEmptyState() {
    loadViewIfNeeded();
    m_tableView->hide();
    m_emptyScrollViewContainer->show();
}

std::vector<MyQRCodesTabViewController::DisplayedSection> MyQRCodesTabViewController::rebuildData() const {
    // Starts from m_fullData and not from m_data, so that rows left out while a section was
    // collapsed can come back.
    return quorva::visibleSections(m_fullData, [this](const MyQRCodesSectionHeaderUIModel& header) { return isExpanded(header.betSlipId); });
}

// Moves the table from m_data to the new list. The loop after the reload reads m_data as the new
// list, so it relies on reloadTable() having stored newData there.
void MyQRCodesTabViewController::apply(std::vector<DisplayedSection> newData) {
    reloadTable<MyQRCodesSectionHeaderUIModel, MyQRCodesRowElement>(m_tableView, m_data, std::move(newData), {});
    // A header kept by the update still shows its former chevron: give it its new state.
    for (std::size_t section = 0; section < m_data.size(); ++section) {
        // A section may have no header view at this moment; the cast then gives null and the
        // section is skipped. Its header gets its state in viewForHeader() when the table asks for
        // it.
        if (auto* header = dynamic_cast<MyQRCodesSectionHeaderView*>(m_tableView->headerView(static_cast<int>(section)))) {
            header->fill(m_data[section].model, [this](const std::string& id) { toggleSection(id); });
        }
    }
}

// Sections are remembered by slip id and not by position, so an open slip stays open when another
// one is added or deleted above it.
bool MyQRCodesTabViewController::isExpanded(const std::string& betSlipId) const {
    return std::find(m_expandedBetSlipsIds.begin(), m_expandedBetSlipsIds.end(), betSlipId) != m_expandedBetSlipsIds.end();
}

// Flips one slip and leaves the others alone: with A open, toggling B gives A and B, and toggling
// A then leaves B. An id is added only when absent, so it is never in the list twice. betSlipId
// can refer to the string held by the tapped header, which apply() fills again, so it must not be
// read after that call.
void MyQRCodesTabViewController::toggleSection(const std::string& betSlipId) {
    if (isExpanded(betSlipId)) {
        std::erase(m_expandedBetSlipsIds, betSlipId);
    } else {
        m_expandedBetSlipsIds.push_back(betSlipId);
    }
    apply(rebuildData());
}

int MyQRCodesTabViewController::numberOfSections(TableView&) { return static_cast<int>(m_data.size()); }

int MyQRCodesTabViewController::numberOfRows(TableView&, int section) {
    // Like the callbacks below, this tolerates a section outside m_data, which simply has no rows.
    if (section < 0 || section >= static_cast<int>(m_data.size())) return 0;
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

double MyQRCodesTabViewController::heightForHeader(TableView&, int) { return 52; }

QWidget* MyQRCodesTabViewController::viewForHeader(TableView& tableView, int section) {
    if (section < 0 || section >= static_cast<int>(m_data.size())) return nullptr;
    auto* header = R::dequeueReusableHeaderFooterView<MyQRCodesSectionHeaderView>(tableView, kHeader);
    if (!header) return nullptr;
    // The same fill as in apply(), so a header is set up identically whether the table has just
    // asked for it or has kept it through an update.
    header->fill(m_data[static_cast<std::size_t>(section)].model, [this](const std::string& id) { toggleSection(id); });
    return header;
}

// Finds the row in m_data and lets the type of its model choose the cell class. The cells keep no
// link to the presenter's data: their callbacks pass on ids, and the presenter looks the slip up.
TableViewCell* MyQRCodesTabViewController::cellForRow(TableView& tableView, IndexPath indexPath) {
    const auto sectionIndex = static_cast<std::size_t>(indexPath.section);
    const auto rowIndex = static_cast<std::size_t>(indexPath.row);
    // The order of the tests matters: the section is checked before m_data is indexed with it to
    // get the number of rows.
    if (indexPath.section < 0 || indexPath.row < 0 || sectionIndex >= m_data.size() ||
        rowIndex >= m_data[sectionIndex].elements.size()) {
        DLog::error(LogErrorDomain::myQRCodesUiIndex, "Index out of range in MyQRCodesTabViewController: " +
                                                          std::to_string(indexPath.section) + "-" + std::to_string(indexPath.row),
                    QUORVA_LOG_SITE);
        // An unknown position is logged and gets a blank cell, so the table still receives a cell
        // and not null.
        return new TableViewCell;
    }
    const MyQRCodesRowUIModel& row = m_data[sectionIndex].elements[rowIndex].model;
    // Cell appears in no parameter and can't be deduced, hence the explicit operator() calls with
    // the class named in each branch.
    const auto dequeue = [&]<class Cell>(const std::string& identifier) {
        return R::dequeueReusableCell<Cell>(tableView, identifier, indexPath);
    };
    // The branches return pointers to different cell classes while std::visit needs one result
    // type, so the lambda states TableViewCell* itself.
    TableViewCell* cell = std::visit(
        [&](const auto& model) -> TableViewCell* {
            using M = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<M, QRCodesNoticeUIModel>) {
                auto* notice = dequeue.template operator()<CartMessageCell>(kNoticeCell);
                // The notice borrows the cart's message cell, so its text is wrapped in the cart's
                // own notice model.
                if (notice) notice->fill(CartNoticeUIModel{model.text});
                return notice;
            } else if constexpr (std::is_same_v<M, MyQRCodesSimpleBetUIModel> ||
                                 std::is_same_v<M, MyQRCodesCombinedMultipleBetUIModel>) {
                auto* bet = dequeue.template operator()<MyQRCodesBetCell>(kBetCell);
                // Both kinds of bet share one cell class; the type of the model selects the fill()
                // overload.
                if (bet) bet->fill(model);
                return bet;
            } else if constexpr (std::is_same_v<M, MyQRCodesTombraSportGridInfoUIModel>) {
                auto* info = dequeue.template operator()<MyQRCodesTombraSportGridInfoTableViewCell>(kGridInfoCell);
                if (info) {
                    info->configure(model);
                    info->setDelegate([this](const std::string& betSlipId, const std::string& deeplink, const std::string&) {
                        m_presenter->showGrids(betSlipId, deeplink);
                    });
                }
                return info;
            } else if constexpr (std::is_same_v<M, MyQRCodesActionUIModel>) {
                auto* actions = dequeue.template operator()<MyQRCodesActionsTableViewCell>(kActionsCell);
                if (actions) {
                    // The first callback opens the slip's code, the second the sheet with the
                    // other actions. The cell reports whether the slip can be played again, which
                    // decides if the sheet offers a restart.
                    actions->fill(model, {[this](const std::string& id) { m_presenter->showQRCodeDetails(id); },
                                          [this](const std::string& id, bool isClonePossible, QWidget*) {
                                              showMoreActions(id, isClonePossible);
                                          }});
                }
                return actions;
            } else {
                // Takes all remaining row types, which are the summaries and the single grids. A
                // row type added to the variant without a branch of its own or a matching
                // MyQRCodesSummaryCell::fill() fails to compile here.
                auto* summary = dequeue.template operator()<MyQRCodesSummaryCell>(kSummaryCell);
                if (summary) summary->fill(model);
                return summary;
            }
        },
        row);
    // Covers a dequeue that gave no cell; each branch above checks for that before filling.
    return cell ? cell : new TableViewCell;
}

// The common way out for the action sheet and the alerts, so they share one look. The appearance
// is read at the moment of presentation.
void MyQRCodesTabViewController::presentAlert(const std::shared_ptr<platform::ui::AlertController>& alert) {
    alert->setAppearance(ZNTAlertAppearance::current());
    alert->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    present(alert, true);
}

// Offers what can be done with one slip. The identifier is copied into each handler, because the
// player chooses after this method has returned and the caller's string may be gone by then.
void MyQRCodesTabViewController::showMoreActions(const std::string& identifier, bool isClonePossible) {
    using platform::ui::AlertAction;
    using platform::ui::AlertActionStyle;
    auto sheet = std::make_shared<platform::ui::AlertController>(std::nullopt, std::nullopt,
                                                                 platform::ui::AlertControllerStyle::actionSheet);
    // The handlers stay with the sheet until the player answers. A weak pointer lets them do
    // nothing if the presenter has gone in the meantime, without keeping it alive.
    const std::weak_ptr<MyQRCodesPresenter> weak = m_presenter;
    // Turns a presenter method that takes an id into a handler for the sheet:
    // call(&MyQRCodesPresenter::deleteBetSlip) for slip "42" runs deleteBetSlip("42") if the
    // presenter still exists.
    const auto call = [weak, identifier](void (MyQRCodesPresenter::*action)(const std::string&)) {
        return [weak, identifier, action](const AlertAction&) {
            if (const auto presenter = weak.lock()) ((*presenter).*action)(identifier);
        };
    };
    // A slip that can't be cloned gets three entries, share, delete and cancel; the restart comes
    // first when it is possible.
    if (isClonePossible) {
        sheet->addAction({R::string::localizable::restartFromThisBetMessage(), AlertActionStyle::standard,
                          call(&MyQRCodesPresenter::restartFromBetSlip), true, "ror.ozerezuzora.ravaz.qrcodes.more.restart"});
    }
    sheet->addAction({R::string::cart::myQRCodesActionsShare(), AlertActionStyle::standard, call(&MyQRCodesPresenter::shareBetSlip),
                      true, "ror.ozerezuzora.ravaz.qrcodes.more.share"});
    sheet->addAction({R::string::localizable::delete_(), AlertActionStyle::standard, call(&MyQRCodesPresenter::deleteBetSlip),
                      true, "ror.ozerezuzora.ravaz.qrcodes.more.delete"});
    // Cancelling changes nothing in the list and is only reported for tracking.
    sheet->addAction({R::string::localizable::annuler(), AlertActionStyle::cancel,
                      [weak](const AlertAction&) {
                          if (const auto presenter = weak.lock()) presenter->trackMoreActionsCancelled();
                      },
                      true, "ror.ozerezuzora.ravaz.qrcodes.more.cancel"});
    presentAlert(sheet);
    m_presenter->trackMoreActionsShown();
}

void MyQRCodesTabViewController::share(const std::vector<std::uint8_t>& imageData, const std::string& message) {
    // The decoder gets a view of the caller's bytes, not a copy, so it is valid only as long as
    // imageData is.
    const auto image = PictureDecoder::decode(
        std::string_view(reinterpret_cast<const char*>(imageData.data()), imageData.size()));
    if (image.isFailure()) {
        DLog::error(LogErrorDomain::myQRCodesDataImageRendering, "Share failure : Could not create image from data!!",
                    QUORVA_LOG_SITE);
        // Leaves before the clipboard is touched: its contents stay as they were, and the
        // presenter isn't told of a share.
        return;
    }
    // The desktop's share: the ticket picture and the message on the clipboard, ready to paste.
    const QRCodesItemSource source(image.value(), QString::fromStdString(message));
    m_lastSharedPicture = source.item();
    auto* data = new QMimeData;
    // Picture and text travel in the same clipboard entry, and the program the player pastes into
    // takes the format it supports.
    data->setImageData(m_lastSharedPicture);
    data->setText(QString::fromStdString(message));
    // The clipboard takes ownership of the data, so it must not be deleted or changed here
    // afterwards.
    QGuiApplication::clipboard()->setMimeData(data);
    // Called only once both parts are on the clipboard, because the presenter then tells the
    // player so.
    m_presenter->didShare();
}

void MyQRCodesTabViewController::showSnackbar(const std::string& message) {
    Snackbar::show(QString::fromStdString(message), view());
}

// Has a message but no title, and a single button without a handler.
void MyQRCodesTabViewController::showNoNetworkAlert() {
    auto alert = std::make_shared<platform::ui::AlertController>(std::nullopt, R::string::localizable::errorNoNetwork());
    alert->addAction({R::string::localizable::cancel(), platform::ui::AlertActionStyle::cancel, {}, true, {}});
    presentAlert(alert);
}

void MyQRCodesTabViewController::showNotificationsDisabledPopup() {
    auto alert = std::make_shared<platform::ui::AlertController>(R::string::cart::myQRCodesAlertNotificationsDisabledPopupTitle(),
                                                                 R::string::cart::myQRCodesAlertNotificationsDisabledPopupMessage());
    // The desktop has no settings page of the app's own to open: the button only closes.
    alert->addAction({R::string::cart::myQRCodesAlertNotificationsDisabledPopupButton(), platform::ui::AlertActionStyle::cancel,
                      {}, true, {}});
    // This button has no handler either, so both answers leave the notification setting as it is.
    alert->addAction({R::string::common::cancel(), platform::ui::AlertActionStyle::standard, {}, true, {}});
    presentAlert(alert);
}

}  // namespace quorva
