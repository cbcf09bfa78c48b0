/*
 * Shows the two cart sections in a table, with the keypad or picker of the open entry below it.
 * The presenter sends whole sections through reload and update, or single rows through the other
 * update overloads; they land in m_data, from which the table's data source calls fill the cells.
 * Callbacks wired into the cells carry taps and stakes back to the presenter. The open entry is
 * remembered in m_editing by bet or summary, not by cell, and its field is looked up when needed.
 * m_rowIndex mirrors the positions in m_data and must be rebuilt whenever rows move.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartBetCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartEmptySectionCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartCombiBoostIncentiveCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartMessageCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSectionHeaderView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/DematDisclaimer.h"
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetKeyboardView.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "platform/ui/TableView.h"

#include <QtCore/QMetaObject>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <type_traits>

namespace quorva {

namespace {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using platform::ui::TableViewScrollPosition;

// Registration, dequeuing and the readiness map share these strings, so a new kind of row needs
// its identifier registered in viewDidLoad as well.
const std::string kBetCell = "CartBetCell";
const std::string kBetTypeCell = "CartBetTypeCell";
const std::string kEmptyCell = "CartEmptySectionCell";
const std::string kMessageCell = "CartMessageCell";
const std::string kCombiBoostIncentiveCell = "CartCombiBoostIncentiveCell";
const std::string kSummaryCell = "CartSummaryCell";
const std::string kHeader = "CartSectionHeaderView";
// Between the tabs and the first section's header.
constexpr int kTopSpace = 16;

// The position of a section is fixed by its type, so m_data has to hold odds betting first and
// boosted odds second for findRow to look in the right place.
int sectionIndex(CartSectionType type) { return type == CartSectionType::oddsBetting ? 0 : 1; }

// Starts at the widget itself and climbs its parents, so a widget counts as within itself; null
// gives false.
template <class Widget>
bool isWithin(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const Widget*>(widget)) return true;
    }
    return false;
}

// The cell of each kind of row and its reuse identifier; notices and errors share the message cell.
template <class Model>
struct RowCell {
    using Cell = CartMessageCell;
    // A model without a specialisation below lands here and is drawn by the message cell.
    static const std::string& identifier() { return kMessageCell; }
};
template <>
struct RowCell<CartEmptySectionUIModel> {
    using Cell = CartEmptySectionCell;
    static const std::string& identifier() { return kEmptyCell; }
};
template <>
struct RowCell<CartBetTypeUIModel> {
    using Cell = CartBetTypeCell;
    static const std::string& identifier() { return kBetTypeCell; }
};
template <>
struct RowCell<CartBetUIModel> {
    using Cell = CartBetCell;
    static const std::string& identifier() { return kBetCell; }
};
template <>
struct RowCell<CartMySelectionsSummaryUIModel> {
    using Cell = CartSummaryCell;
    static const std::string& identifier() { return kSummaryCell; }
};
template <>
struct RowCell<CartCombiBoostIncentiveUIModel> {
    using Cell = CartCombiBoostIncentiveCell;
    static const std::string& identifier() { return kCombiBoostIncentiveCell; }
};

const std::string& cellIdentifier(const CartRowUIModel& row) {
    // The spelled-out reference return type matters: a deduced one would copy the string and leave
    // the function returning a reference to a dead temporary.
    return std::visit([](const auto& model) -> const std::string& { return RowCell<std::decay_t<decltype(model)>>::identifier(); },
                      row);
}

}  // namespace

// Rows are diffed by their identity, then compared whole.
static bool isContentEqual(const CartRowUIModel& a, const CartRowUIModel& b) { return a == b; }

// The presenter is used without a null check from the destructor on, so it must be given. The view
// is attached later, in viewWillAppear or for the length of fillAhead.
MyCartTabViewController::MyCartTabViewController(std::shared_ptr<CartPresenter> presenter)
    : m_presenter(std::move(presenter)) {}

MyCartTabViewController::~MyCartTabViewController() {
    // The filter sits on the application, which outlives this screen.
    qApp->removeEventFilter(this);
    m_presenter->detachView();
    // The fields go with the table; their keypads must not call back into a half-gone screen.
    m_inputOwner = nullptr;
}

void MyCartTabViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    // The space above the list is the page's, not the list's: rows scrolled up go under the
    // pinned section header, never into a gap above it.
    layout->setContentsMargins(0, kTopSpace, 0, 0);
    layout->setSpacing(0);
    m_tableView = new TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.table"));
    m_tableView->registerCell<CartBetCell>(kBetCell);
    m_tableView->registerCell<CartBetTypeCell>(kBetTypeCell);
    m_tableView->registerCell<CartEmptySectionCell>(kEmptyCell);
    m_tableView->registerCell<CartMessageCell>(kMessageCell);
    m_tableView->registerCell<CartCombiBoostIncentiveCell>(kCombiBoostIncentiveCell);
    m_tableView->registerCell<CartSummaryCell>(kSummaryCell);
    // Section headers are made by a factory and reused under their own identifier, apart from the
    // cells.
    m_tableView->registerHeaderFooter(kHeader, [] { return new CartSectionHeaderView; });
    CartViewStyle::fill(*m_tableView, R::color::background_Primary());
    CartViewStyle::fill(*m_tableView->contentView(), R::color::background_Primary());
    m_tableView->setContentInset({0, 0, 50, 0});
    m_tableView->setEstimatedRowHeight(100);
    m_tableView->setSectionHeaderHeight(52);
    m_tableView->setTableFooterView(new DematDisclaimer);
    // Set after the registrations, so that the table can already make every kind of cell when it
    // starts asking for rows.
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The table alone has a stretch factor: it takes all the free height and gives some up when
    // the input area below it is shown.
    layout->addWidget(m_tableView, 1);
    m_inputArea = new QWidget(root);
    m_inputArea->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.inputarea"));
    m_inputLayout = new QVBoxLayout(m_inputArea);
    m_inputLayout->setContentsMargins(0, 0, 0, 0);
    m_inputLayout->setSpacing(0);
    // A hidden widget takes no room in the layout; showInputArea shows the area once it has views
    // to hold.
    m_inputArea->hide();
    layout->addWidget(m_inputArea);
}

void MyCartTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Attached before the reload, so that the sections the presenter sends have a view to arrive
    // at; viewDidDisappear detaches it again.
    m_presenter->attachView(this);
    m_presenter->trackPage();
    m_presenter->reloadCarts(true);
}

// Prepares the list in small steps before it is shown. A reload arriving during the call takes one
// step of readying a cell and applies nothing, and the result is false: call again. Once no kind
// of cell is left to ready, the sections are applied and the result is true. With two kinds of
// rows, none ready yet, four calls return false (make and lay out, twice) and the fifth returns
// true.
bool MyCartTabViewController::fillAhead() {
    loadViewIfNeeded();
    m_presenter->attachView(this);
    m_fillingAhead = true;
    m_readiedAhead = false;
    m_presenter->reloadCarts(false);
    // Cleared before returning, so that later reloads go straight to the table.
    m_fillingAhead = false;
    m_presenter->detachView();
    return !m_readiedAhead;
}

// The first kind of row in `sections` whose cell is not ready takes one step: its first cell made
// (its widgets and style), or that cell filled with the row and laid out (its texts and fonts).
bool MyCartTabViewController::readyCellKind(const std::vector<CartSectionUIModel>& sections) {
    for (const auto& section : sections) {
        for (const auto& row : section.rows) {
            const std::string& identifier = cellIdentifier(row);
            // try_emplace leaves an existing entry alone: isNew means this kind has no cell yet,
            // otherwise kind holds how far it has come.
            const auto [kind, isNew] = m_cellKinds.try_emplace(identifier, CellReadiness::made);
            if (isNew) {
                m_tableView->prepareReusableCells(identifier, 1);
                return true;
            }
            if (kind->second == CellReadiness::made) {
                // Once marked, the kind is passed over by later calls, which go on to the next
                // kind in the sections.
                kind->second = CellReadiness::laidOut;
                m_tableView->layOutReusableCell(identifier, [&](TableViewCell& cell) { fillCell(cell, row); });
                return true;
            }
        }
    }
    // Reached when all kinds present are laid out, and also when the sections have no rows.
    return false;
}

void MyCartTabViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Editing ends before the detach, so that what the presenter sends back about the final stake
    // still finds its view.
    endEditing();
    m_presenter->detachView();
}

// Bundles the callbacks given to cells and headers. Choosing a bet type, deleting and validating
// end the open entry first, so that the stake typed last is reported through didEndEditing before
// the presenter acts. The callbacks hold a plain pointer to this controller and must not outlive
// it.
CartRowActions MyCartTabViewController::rowActions() {
    CartRowActions actions;
    actions.selectBetType = [this](int index) {
        endEditing();
        m_presenter->didSelectBetType(uiCartBetType(index));
    };
    actions.deleteBet = [this](const CartBetUIModel& bet) {
        endEditing();
        m_presenter->deleteBet(bet.id, bet.eventId, bet.type);
    };
    actions.deleteAll = [this](CartSectionType section) {
        endEditing();
        if (section == CartSectionType::oddsBetting) {
            m_presenter->deleteAllMySelections();
        } else {
            m_presenter->deleteAllBoostedOdds();
        }
    };
    actions.emptySectionButton = [this](CartSectionType section) {
        if (section == CartSectionType::oddsBetting) {
            m_presenter->goToHome();
        } else {
            m_presenter->goToBoostedOdds();
        }
    };
    actions.validate = [this](UICartBetType type) {
        endEditing();
        m_presenter->validate(type);
    };
    // No endEditing here, so choosing a type leaves the picker open.
    actions.selectMultipleType = [this](std::int64_t index) { m_presenter->didSelectMultipleType(index); };
    // Count and titles are asked for at the time of the call, so the picker follows
    // m_possibleMultipleTypes as summaries are filled.
    actions.multipleTypeRowCount = [this] { return numberOfMultipleTypeRows(); };
    actions.multipleTypeTitle = [this](int row) { return multipleTypeTitle(row); };
    return actions;
}

int MyCartTabViewController::numberOfMultipleTypeRows() const {
    // No list yet counts as an empty one.
    return m_possibleMultipleTypes ? static_cast<int>(m_possibleMultipleTypes->size()) : 0;
}

std::optional<std::string> MyCartTabViewController::multipleTypeTitle(int row) const {
    // A missing list or a row outside it is logged with the list written out, and gives no title.
    // For "2 sur 3" and "3 sur 3" asked for row 2, the message reads: possibleMultipleTypes: ["2
    // sur 3", "3 sur 3"], row: 2.
    if (!m_possibleMultipleTypes || row < 0 || static_cast<std::size_t>(row) >= m_possibleMultipleTypes->size()) {
        std::string list = "nil";
        if (m_possibleMultipleTypes) {
            list = "[";
            for (const auto& type : *m_possibleMultipleTypes) list += (list.size() > 1 ? ", \"" : "\"") + type.text + "\"";
            list += "]";
        }
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataInconsistentMultipleValues,
                           "possibleMultipleTypes: " + list + ", row: " + std::to_string(row));
        return std::nullopt;
    }
    return (*m_possibleMultipleTypes)[static_cast<std::size_t>(row)].text;
}

int MyCartTabViewController::numberOfSections(TableView&) { return static_cast<int>(m_data.size()); }

int MyCartTabViewController::numberOfRows(TableView&, int section) {
    // An unknown section has no rows here, whereas identifierForSection below expects a valid one.
    if (section < 0 || static_cast<std::size_t>(section) >= m_data.size()) return 0;
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

std::string MyCartTabViewController::identifierForRow(TableView&, IndexPath indexPath) {
    return rowIdentity(m_data, indexPath);
}

std::string MyCartTabViewController::identifierForSection(TableView&, int section) {
    // The identity comes from the type and not from the position, and must stay the same from one
    // reload to the next for the section to be recognised.
    return m_data[static_cast<std::size_t>(section)].model.type == CartSectionType::oddsBetting ? "oddsBetting" : "boostedOdds";
}

// Copies m_data back into the form the presenter sends, so that one section can be replaced and
// the whole list diffed again.
std::vector<CartSectionUIModel> MyCartTabViewController::sections() const {
    std::vector<CartSectionUIModel> sections;
    for (const auto& section : m_data) sections.push_back({section.model, section.elements});
    return sections;
}

TableViewCell* MyCartTabViewController::cellForRow(TableView& tableView, IndexPath indexPath) {
    const auto sectionAt = static_cast<std::size_t>(indexPath.section);
    const auto rowAt = static_cast<std::size_t>(indexPath.row);
    // The signs are tested on the original numbers, as a negative one turns into a huge size once
    // cast.
    if (indexPath.section < 0 || indexPath.row < 0 || sectionAt >= m_data.size() || rowAt >= m_data[sectionAt].elements.size()) {
        DLog::error(LogErrorDomain::technicalDataSourceIndexMyCart,
                    "Index out of range in MyCartTabViewController: " + indexPath.description(), QUORVA_LOG_SITE);
        // The table still gets a cell, an empty one, for a row that m_data does not have.
        return new TableViewCell;
    }
    const auto& row = m_data[sectionAt].elements[rowAt];
    const std::string& identifier = cellIdentifier(row);
    // Marks the kind as ready, so that fillAhead does not spend steps on cells the table has
    // already made.
    m_cellKinds[identifier] = CellReadiness::laidOut;
    TableViewCell* cell = tableView.dequeueReusableCell(identifier, indexPath);
    fillCell(*cell, row);
    return cell;
}

// Puts a row into a cell, both for the table and for the cells readied ahead. The model's type
// picks the cell class, the fill call and the wiring at compile time.
void MyCartTabViewController::fillCell(TableViewCell& tableCell, const CartRowUIModel& row) {
    const CartRowActions actions = rowActions();
    std::visit(
        [&](const auto& model) {
            using Model = std::decay_t<decltype(model)>;
            auto* cell = dynamic_cast<typename RowCell<Model>::Cell*>(&tableCell);
            // A cell of another class than the row calls for is left unfilled.
            if (!cell) return;
            if constexpr (std::is_same_v<Model, CartBetUIModel>) {
                // Cells are reused, so the name is set again at each fill to follow the bet now
                // shown.
                cell->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.bet.%1").arg(QString::fromStdString(model.id)));
                cell->fill(model, actions);
                // Has to follow fill, as the wiring reads the bet back from the cell's model.
                wireBetField(*cell);
            } else if constexpr (std::is_same_v<Model, CartMySelectionsSummaryUIModel>) {
                cell->setObjectName(model.betType == UICartBetType::boostedodds
                                        ? QStringLiteral("ror.ozerezuzora.ravaz.mycart.boostedodds.summary")
                                        : QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary"));
                // The picker's rows are served from the last multiple summary configured.
                if (model.betType == UICartBetType::multiple) m_possibleMultipleTypes = model.possibleMultipeTypes;
                // Comes after the list above is stored, because the actions passed in read the
                // picker's rows from it.
                cell->fill(model, actions);
                wireSummaryField(*cell);
            } else if constexpr (std::is_same_v<Model, CartCombiBoostIncentiveUIModel>) {
                cell->fill(model);
                cell->didTapCombiBoostHelp = [this] {
                    if (m_presenter) m_presenter->didTapCombiBoostHelp();
                };
            } else if constexpr (requires { cell->fill(model, actions); }) {
                // A cell whose fill accepts the actions gets them; the others take the branch
                // below, so a new cell class needs only one of the two forms.
                cell->fill(model, actions);
            } else {
                cell->fill(model);
            }
        },
        row);
}

QWidget* MyCartTabViewController::viewForHeader(TableView& tableView, int section) {
    auto* header = R::dequeueReusableHeaderFooterView<CartSectionHeaderView>(tableView, kHeader);
    // at() throws for a section that m_data lacks, so headers may be asked for only within the
    // counted sections.
    header->fill(m_data.at(static_cast<std::size_t>(section)).model, rowActions());
    return header;
}

// Connects the stake field of a bet cell to the presenter. It runs at each fill, since a reused
// cell must stop reporting for its former bet; the target is captured by value and stays with the
// bet it was made for.
void MyCartTabViewController::wireBetField(CartBetCell& cell) {
    const CartBetUIModel& model = cell.model();
    // The summary type is only a filler here: the code looks at it when a target has no bet id.
    const EditingTarget target{model.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                        : CartSectionType::oddsBetting,
                               model.id, UICartBetType::single};
    UIBetInputView& field = *cell.betInputView();
    field.setInputViewHost([this](UIBetInputView& f, bool shown) { showInputViews(f, shown); });
    // The three callbacks are, in order, the stake changed, the field asks to be edited, and the
    // field has ended editing.
    field.setDelegate({[this, target](std::optional<std::int64_t> value) {
                           if (target.section == CartSectionType::boostedOdds) {
                               m_presenter->didChangeBoostedOddsStake(*target.betId, value);
                           } else {
                               m_presenter->didChangeStake(*target.betId, value);
                           }
                       },
                       [this, target] { requestEditing(target); },
                       [this, target, &field] { didEndEditing(target, field); }});
}

void MyCartTabViewController::wireSummaryField(CartSummaryCell& cell) {
    cell.typeView()->setInputViewHost([this](PickerViewTextField& picker, bool shown) { showPicker(picker, shown); });
    const UICartBetType type = cell.model().betType;
    // No bet id marks the target as a summary, which is then told apart by its bet type.
    const EditingTarget target{CartSectionType::oddsBetting, std::nullopt, type};
    UIBetInputView& field = *cell.betInputView();
    field.setInputViewHost([this](UIBetInputView& f, bool shown) { showInputViews(f, shown); });
    field.setDelegate({[this, type](std::optional<std::int64_t> value) {
                           // Only the multiple type has its own stake; the other types go to the
                           // combined one.
                           if (type == UICartBetType::multiple) {
                               m_presenter->didChangeMultipleStake(value);
                           } else {
                               m_presenter->didChangeCombinedStake(value);
                           }
                       },
                       [this, target] { requestEditing(target); },
                       [this, target, &field] { didEndEditing(target, field); }});
}

// Searches the visible cells afresh each time, because a reload or a scroll can put a bet into
// another cell. Gives null when the row is off screen or gone, so callers must check.
UIBetInputView* MyCartTabViewController::fieldFor(const EditingTarget& target) const {
    for (TableViewCell* cell : m_tableView->visibleCells()) {
        if (auto* bet = qobject_cast<CartBetCell*>(cell); bet && target.betId && bet->model().id == *target.betId) {
            return bet->betInputView();
        }
        if (auto* summary = qobject_cast<CartSummaryCell*>(cell);
            summary && !target.betId && summary->model().betType == target.summaryType) {
            return summary->betInputView();
        }
    }
    return nullptr;
}

// Moves the entry to another field: the old one ends, the section is refreshed if needed, then the
// new field is looked up and started.
void MyCartTabViewController::requestEditing(const EditingTarget& target) {
    endPickerEditing();
    // Copied, because ending the old entry clears m_editing.
    const std::optional<EditingTarget> previous = m_editing;
    if (previous) {
        // Set only while the old field ends, so that didEndEditing can tell whether another bet of
        // the same section comes next.
        m_nextEditing = target;
        endEditing();
        m_nextEditing.reset();
    }
    // Errors stay hidden while stakes are typed; moving between the bets of one section keeps
    // the section as it is.
    const bool sameSectionBets = previous && previous->betId && target.betId && previous->section == target.section;
    // Going from one odds bet to another skips the refresh; starting with no entry open, changing
    // section, or going to or from a summary does not.
    if (!sameSectionBets) {
        if (target.section == CartSectionType::boostedOdds) {
            m_presenter->refreshBoostedOdds(false, false);
        } else {
            m_presenter->refreshMySelections(false, false);
        }
    }
    // Looked up only now, as the refresh may have given the row another cell or removed it.
    UIBetInputView* field = fieldFor(target);
    if (!field) return;
    // Set before the field starts, because showing the keypad calls keepEntryInView, which reads
    // m_editing to find the row.
    m_editing = target;
    field->setAllowedToBeginEditing(true);
    field->startEditing();
}

void MyCartTabViewController::didEndEditing(const EditingTarget& target, UIBetInputView& field) {
    // A field that ends after another entry has been recorded must not clear that newer one.
    if (m_editing == target) m_editing.reset();
    // Key and value are read before the presenter is told, as its answer may fill the field anew.
    const auto key = field.lastKeyType();
    const auto value = field.betValue();
    if (target.betId) {
        // True when moving from one bet to another in the same section; false when the next entry
        // is a summary, lies in the other section, or does not exist.
        const bool anotherBet = m_nextEditing && m_nextEditing->betId && m_nextEditing->section == target.section;
        if (target.section == CartSectionType::oddsBetting) {
            m_presenter->didEndEditingStake(*target.betId, anotherBet, key, value);
        } else {
            m_presenter->didEndEditingBoostedOddsStake(*target.betId, anotherBet, key, value);
        }
    } else if (target.summaryType == UICartBetType::multiple) {
        m_presenter->didEndEditingMultipleStake(key, value);
    } else {
        m_presenter->didEndEditingCombinedStake(key, value);
    }
}

// Closes the picker, then the stake field. The field's own end callback clears m_editing through
// didEndEditing.
void MyCartTabViewController::endEditing() {
    endPickerEditing();
    if (!m_editing) return;
    if (UIBetInputView* field = fieldFor(*m_editing)) {
        field->endEditing();
    } else {
        // The row is not on screen, so no field will call back and the entry is cleared here.
        m_editing.reset();
    }
}

void MyCartTabViewController::endPickerEditing() {
    // The local pointer stays valid while showPicker clears the member during the call.
    if (PickerViewTextField* picker = m_editingPicker) picker->endEditing();
}

void MyCartTabViewController::showInputViews(UIBetInputView& field, bool shown) {
    std::vector<QWidget*> views;
    if (shown) {
        // The views are stacked in this order, so the error banner sits above the keypad. When the
        // field closes the list stays empty, which closes the area.
        if (field.isKeyboardErrorVisible() && field.errorView()) views.push_back(field.errorView());
        views.push_back(field.keyboardView());
    }
    showInputArea(&field, views);
}

void MyCartTabViewController::showPicker(PickerViewTextField& picker, bool shown) {
    if (shown) {
        m_editingPicker = &picker;
        showInputArea(&picker, {picker.inputAccessoryView(), picker.inputPickerView()});
    } else {
        // If another picker has opened in the meantime, the member already points to that one and
        // is kept.
        if (m_editingPicker == &picker) m_editingPicker = nullptr;
        showInputArea(&picker, {});
    }
}

// Fills the area under the list with the owner's views, or closes it when there are none. Fields
// and pickers share the area, and m_inputOwner tells whose views are in it.
void MyCartTabViewController::showInputArea(QObject* owner, const std::vector<QWidget*>& views) {
    if (!m_inputArea) return;
    // A close from an owner that has been replaced is ignored: if B opens before A reports its
    // end, A must not take B's keypad away.
    if (views.empty() && m_inputOwner != owner) return;
    while (QLayoutItem* item = m_inputLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // The views are taken out without being deleted, so that their field or picker can
            // show them again; only the layout items are freed.
            widget->setParent(nullptr);
        }
        delete item;
    }
    m_inputOwner = views.empty() ? nullptr : owner;
    for (QWidget* view : views) {
        m_inputLayout->addWidget(view);
        view->show();
    }
    m_inputArea->setVisible(!views.empty());
    // While an entry is open, every press in the app is looked at first.
    qApp->removeEventFilter(this);
    // With the area closed, presses in the app no longer pass through eventFilter.
    if (!views.empty()) qApp->installEventFilter(this);
    if (views.empty()) {
        keepOffsetWithinContent();
    } else {
        keepEntryInView();
    }
}

// The keypad gone, the list grows back down: an offset that kept the entry above the keypad
// would now leave the list's top rows hidden and a gap below its end, so it comes back within
// the content, as a list does when the room a keyboard took is given back.
void MyCartTabViewController::keepOffsetWithinContent() {
    if (!m_tableView) return;
    // Qt would lay out the page only later, and the largest offset would still be that of the
    // shorter list.
    if (QLayout* layout = view()->layout()) layout->activate();
    const QPointF offset = m_tableView->contentOffset();
    const double end = m_tableView->maximumContentOffset().y();
    // With an end of 300, an offset of 420 goes back to 300, while one of 200 stays.
    if (offset.y() > end) m_tableView->setContentOffset(QPointF(offset.x(), end), true);
}

// The list shrinks above the keypad (and the range banner): the row being typed into, with
// its totals, moves into what is left of it.
void MyCartTabViewController::keepEntryInView() {
    if (!m_editing || !m_tableView || !m_inputArea || m_inputArea->isHidden()) return;
    if (QLayout* layout = view()->layout()) layout->activate();
    // The row rectangles used below are right only once the table is laid out at its new height.
    m_tableView->layoutIfNeeded();
    IndexPath path;
    // A null id makes findRow look for the section's summary instead of a bet.
    const std::string* betId = m_editing->betId ? &*m_editing->betId : nullptr;
    if (!findRow(sectionIndex(m_editing->section), betId, path)) return;
    const auto inset = m_tableView->contentInset();
    // The pinned header covers part of the list, so it is taken off as well. A height of 400 with
    // insets of 0 and 50 and a header of 52 leaves 298: a row of 250 fits, one of 320 is put at
    // the top.
    const double room = m_tableView->boundsSize().height() - inset.top - inset.bottom -
                        m_tableView->rectForHeader(path.section).height();
    // A row taller than the room keeps its top, where the field is, in view.
    const bool fits = m_tableView->rectForRow(path).height() <= room;
    m_tableView->scrollToRow(path, fits ? TableViewScrollPosition::none : TableViewScrollPosition::top, false);
}

MyCartTabViewController::Outside MyCartTabViewController::outsideOfEntry(QWidget* target) const {
    // The keypad and picker views are moved into the input area while shown, so their parents no
    // longer lead to their field and the area is tested by itself.
    if (!target || (m_inputArea && (target == m_inputArea || m_inputArea->isAncestorOf(target)))) return Outside::no;
    // Another stake field hands the entry over itself; the open picker is part of its entry.
    if (isWithin<UIBetInputView>(target) || isWithin<PickerViewTextField>(target)) return Outside::no;
    // Ending the entry on the press could shift the button before its release and lose the click,
    // so it waits until the click is through.
    if (isWithin<QAbstractButton>(target)) return Outside::afterClick;
    return Outside::now;
}

bool MyCartTabViewController::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Without an owner no entry is open, and the event just passes on.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType() && m_inputOwner) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press the widget under the pointer leaves goes on to its parents: the first one
        // it reaches is the one that counts.
        const std::pair<QEvent::Type, quint64> seen{type, mouse->timestamp()};
        // The type and time together name one press: a press at 1000 passed from a label to its
        // parent gives the same pair twice and counts once, while its release is a new pair.
        if (m_lastPress != seen) {
            m_lastPress = seen;
            const Outside outside = outsideOfEntry(static_cast<QWidget*>(watched));
            if (type == QEvent::MouseButtonPress && outside == Outside::now) {
                endEditing();
            } else if (type == QEvent::MouseButtonRelease && outside == Outside::afterClick) {
                // Queued, so that it runs after the button has handled the release; the guarded
                // pointer covers the screen going away in between.
                QMetaObject::invokeMethod(this, [self = QPointer<MyCartTabViewController>(this)] {
                    if (self) self->endEditing();
                }, Qt::QueuedConnection);
            }
        }
    }
    // The event is passed on in all cases, so watching never takes a press from the widget it was
    // meant for.
    return ViewController::eventFilter(watched, event);
}

void MyCartTabViewController::reload(const std::vector<CartSectionUIModel>& sections) {
    // The assignment is intended: it tells fillAhead that a step was taken, and the sections are
    // then left unapplied.
    if (m_fillingAhead && (m_readiedAhead = readyCellKind(sections))) return;
    apply(sections);
}

// Rows whose identity and content stay keep their cells; the others fade in and out.
void MyCartTabViewController::apply(const std::vector<CartSectionUIModel>& sections) {
    std::vector<DisplayedSection> target;
    target.reserve(sections.size());
    for (const auto& section : sections) target.push_back({section.header, section.rows});
    reloadTable<CartSectionHeaderUIModel, CartRowUIModel>(m_tableView, m_data, std::move(target), {});
    // Reads m_data, so it must come after the table reload has put the new rows there.
    indexRows();
}

void MyCartTabViewController::update(const CartSectionUIModel& section, int index) {
    // The screen always shows both carts: a section it does not have asks for both again.
    if (index < 0 || static_cast<std::size_t>(index) >= m_data.size()) {
        m_presenter->reloadCarts(true);
        return;
    }
    std::vector<CartSectionUIModel> sections = this->sections();
    // An unchanged section returns early, without diffing or touching the table.
    if (sections[static_cast<std::size_t>(index)] == section) return;
    sections[static_cast<std::size_t>(index)] = section;
    // The other section goes along unchanged, so one path does the diffing and rebuilds the index.
    apply(sections);
}

// Maps bet ids and the summary to their row numbers. For a bet type row, bets "a" and "b" and a
// summary, "a" is 1, "b" is 2 and the summary is 3. If an id occurs twice the first row is kept;
// of several summaries, the last.
void MyCartTabViewController::indexRows() {
    m_rowIndex.assign(m_data.size(), {});
    for (std::size_t section = 0; section < m_data.size(); ++section) {
        const auto& rows = m_data[section].elements;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (const auto* bet = std::get_if<CartBetUIModel>(&rows[row])) m_rowIndex[section].bets.emplace(bet->id, row);
            if (std::holds_alternative<CartMySelectionsSummaryUIModel>(rows[row])) m_rowIndex[section].summary = row;
        }
    }
}

// Finds a bet by its id, or the summary when the id is null, and sets indexPath only on success.
// The pointer leads into m_data, so it must not be kept past the next reload.
CartRowUIModel* MyCartTabViewController::findRow(int section, const std::string* betId, IndexPath& indexPath) {
    if (section < 0 || section >= static_cast<int>(m_rowIndex.size())) return nullptr;
    const RowIndex& index = m_rowIndex[static_cast<std::size_t>(section)];
    std::optional<std::size_t> row = index.summary;
    if (betId) {
        const auto found = index.bets.find(*betId);
        row = found == index.bets.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }
    if (!row) return nullptr;
    indexPath = IndexPath{section, static_cast<int>(*row)};
    return &m_data[static_cast<std::size_t>(section)].elements[*row];
}

template <class Cell>
Cell* MyCartTabViewController::visibleCell(IndexPath indexPath) const {
    // Gives null for a missing table, for a row without a cell and for a cell of another class.
    return m_tableView ? qobject_cast<Cell*>(m_tableView->cellForRow(indexPath)) : nullptr;
}

// A row whose model is the same is left as it is.
void MyCartTabViewController::update(const CartBetUIModel& bet) {
    IndexPath path;
    auto* row = findRow(sectionIndex(bet.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                            : CartSectionType::oddsBetting),
                        &bet.id, path);
    // The index lists only bet rows under an id, so std::get holds as long as the index matches
    // m_data.
    if (!row || std::get<CartBetUIModel>(*row) == bet) return;
    *row = bet;
    // The stored row is already changed, so a bet without a cell shows the new values when
    // cellForRow next fills it.
    if (auto* cell = visibleCell<CartBetCell>(path)) cell->updateInPlace(bet);
}

void MyCartTabViewController::update(const CartBetStakeUIModel& stake) {
    IndexPath path;
    auto* row = findRow(sectionIndex(stake.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                              : CartSectionType::oddsBetting),
                        &stake.id, path);
    // The stake goes into the stored row first; when apply returns false the cell is left alone.
    if (!row || !std::get<CartBetUIModel>(*row).apply(stake)) return;
    if (auto* cell = visibleCell<CartBetCell>(path)) cell->updateStake(stake);
}

void MyCartTabViewController::update(const CartMySelectionsSummaryUIModel& summary) {
    IndexPath path;
    // The null id asks for the section's summary; types other than boosted odds have theirs in the
    // first section.
    auto* row = findRow(summary.betType == UICartBetType::boostedodds ? 1 : 0, nullptr, path);
    if (!row || std::get<CartMySelectionsSummaryUIModel>(*row) == summary) return;
    *row = summary;
    // Updating in place keeps the cell, and with it the field that may be open for typing.
    if (auto* cell = visibleCell<CartSummaryCell>(path)) cell->updateInPlace(summary);
    // The boost line may come or go with the stake being typed.
    if (m_editing && !m_editing->betId) keepEntryInView();
}

}  // namespace quorva
