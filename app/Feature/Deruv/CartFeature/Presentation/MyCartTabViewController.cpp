#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartBetCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartEmptySectionCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartMessageCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSectionHeaderView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetKeyboardView.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "platform/ui/TableView.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <type_traits>

namespace quorva {

namespace {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

const std::string kBetCell = "CartBetCell";
const std::string kBetTypeCell = "CartBetTypeCell";
const std::string kEmptyCell = "CartEmptySectionCell";
const std::string kMessageCell = "CartMessageCell";
const std::string kSummaryCell = "CartSummaryCell";
const std::string kHeader = "CartSectionHeaderView";

int sectionIndex(CartSectionType type) { return type == CartSectionType::oddsBetting ? 0 : 1; }

}  // namespace

MyCartTabViewController::MyCartTabViewController(std::shared_ptr<CartPresenter> presenter)
    : m_presenter(std::move(presenter)) {}

MyCartTabViewController::~MyCartTabViewController() {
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
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tableView = new TableView(platform::ui::TableViewStyle::plain, root);
    m_tableView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.table"));
    m_tableView->registerCell<CartBetCell>(kBetCell);
    m_tableView->registerCell<CartBetTypeCell>(kBetTypeCell);
    m_tableView->registerCell<CartEmptySectionCell>(kEmptyCell);
    m_tableView->registerCell<CartMessageCell>(kMessageCell);
    m_tableView->registerCell<CartSummaryCell>(kSummaryCell);
    m_tableView->registerHeaderFooter(kHeader, [] { return new CartSectionHeaderView; });
    CartViewStyle::fill(*m_tableView, R::color::background_Primary());
    CartViewStyle::fill(*m_tableView->contentView(), R::color::background_Primary());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layout->addWidget(m_tableView, 1);
    m_inputArea = new QWidget(root);
    m_inputArea->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.inputarea"));
    m_inputLayout = new QVBoxLayout(m_inputArea);
    m_inputLayout->setContentsMargins(0, 0, 0, 0);
    m_inputLayout->setSpacing(0);
    m_inputArea->hide();
    layout->addWidget(m_inputArea);
}

void MyCartTabViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    m_presenter->attachView(this);
    m_presenter->trackPage();
    m_presenter->reloadCarts(true);
}

void MyCartTabViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    endEditing();
    m_presenter->detachView();
}

CartRowActions MyCartTabViewController::rowActions() {
    CartRowActions actions;
    actions.selectBetType = [this](int index) {
        endEditing();
        m_presenter->didSelectBetType(uiCartBetType(index));
    };
    actions.deleteBet = [this](const CartBetUIModel& bet) {
        endEditing();
        m_presenter->deleteBet(bet.id, bet.type);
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
    actions.selectMultipleType = [this](std::int64_t index) { m_presenter->didSelectMultipleType(index); };
    return actions;
}

int MyCartTabViewController::numberOfSections(TableView&) { return static_cast<int>(m_sections.size()); }

int MyCartTabViewController::numberOfRows(TableView&, int section) {
    return static_cast<int>(m_sections.at(static_cast<std::size_t>(section)).rows.size());
}

TableViewCell* MyCartTabViewController::cellForRow(TableView& tableView, IndexPath indexPath) {
    const auto& row = m_sections.at(static_cast<std::size_t>(indexPath.section)).rows.at(static_cast<std::size_t>(indexPath.row));
    const CartRowActions actions = rowActions();
    return std::visit(
        [&](const auto& model) -> TableViewCell* {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, CartEmptySectionUIModel>) {
                auto* cell = R::dequeueReusableCell<CartEmptySectionCell>(tableView, kEmptyCell, indexPath);
                cell->fill(model, actions);
                return cell;
            } else if constexpr (std::is_same_v<Model, CartBetTypeUIModel>) {
                auto* cell = R::dequeueReusableCell<CartBetTypeCell>(tableView, kBetTypeCell, indexPath);
                cell->fill(model, actions);
                return cell;
            } else if constexpr (std::is_same_v<Model, CartBetUIModel>) {
                auto* cell = R::dequeueReusableCell<CartBetCell>(tableView, kBetCell, indexPath);
                cell->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.bet.%1").arg(QString::fromStdString(model.id)));
                cell->fill(model, actions);
                wireBetField(*cell);
                return cell;
            } else if constexpr (std::is_same_v<Model, CartMySelectionsSummaryUIModel>) {
                auto* cell = R::dequeueReusableCell<CartSummaryCell>(tableView, kSummaryCell, indexPath);
                cell->setObjectName(model.betType == UICartBetType::boostedodds
                                        ? QStringLiteral("ror.ozerezuzora.ravaz.mycart.boostedodds.summary")
                                        : QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary"));
                cell->fill(model, actions);
                wireSummaryField(*cell);
                return cell;
            } else {
                auto* cell = R::dequeueReusableCell<CartMessageCell>(tableView, kMessageCell, indexPath);
                cell->fill(model);
                return cell;
            }
        },
        row);
}

QWidget* MyCartTabViewController::viewForHeader(TableView& tableView, int section) {
    auto* header = R::dequeueReusableHeaderFooterView<CartSectionHeaderView>(tableView, kHeader);
    header->fill(m_sections.at(static_cast<std::size_t>(section)).header, rowActions());
    return header;
}

void MyCartTabViewController::wireBetField(CartBetCell& cell) {
    const CartBetUIModel& model = cell.model();
    const EditingTarget target{model.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                        : CartSectionType::oddsBetting,
                               model.id, UICartBetType::single};
    UIBetInputView& field = *cell.betInputView();
    field.setInputViewHost([this](UIBetInputView& f, bool shown) { showInputViews(f, shown); });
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
    const UICartBetType type = cell.model().betType;
    const EditingTarget target{CartSectionType::oddsBetting, std::nullopt, type};
    UIBetInputView& field = *cell.betInputView();
    field.setInputViewHost([this](UIBetInputView& f, bool shown) { showInputViews(f, shown); });
    field.setDelegate({[this, type](std::optional<std::int64_t> value) {
                           if (type == UICartBetType::multiple) {
                               m_presenter->didChangeMultipleStake(value);
                           } else {
                               m_presenter->didChangeCombinedStake(value);
                           }
                       },
                       [this, target] { requestEditing(target); },
                       [this, target, &field] { didEndEditing(target, field); }});
}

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

void MyCartTabViewController::requestEditing(const EditingTarget& target) {
    const std::optional<EditingTarget> previous = m_editing;
    if (previous) {
        m_nextEditing = target;
        endEditing();
        m_nextEditing.reset();
    }
    // Errors stay hidden while stakes are typed; moving between the bets of one section keeps
    // the section as it is.
    const bool sameSectionBets = previous && previous->betId && target.betId && previous->section == target.section;
    if (!sameSectionBets) {
        if (target.section == CartSectionType::boostedOdds) {
            m_presenter->refreshBoostedOdds(false, false);
        } else {
            m_presenter->refreshMySelections(false, false);
        }
    }
    UIBetInputView* field = fieldFor(target);
    if (!field) return;
    m_editing = target;
    field->setAllowedToBeginEditing(true);
    field->startEditing();
}

void MyCartTabViewController::didEndEditing(const EditingTarget& target, UIBetInputView& field) {
    if (m_editing == target) m_editing.reset();
    const auto key = field.lastKeyType();
    const auto value = field.betValue();
    if (target.betId) {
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

void MyCartTabViewController::endEditing() {
    if (!m_editing) return;
    if (UIBetInputView* field = fieldFor(*m_editing)) {
        field->endEditing();
    } else {
        m_editing.reset();
    }
}

void MyCartTabViewController::showInputViews(UIBetInputView& field, bool shown) {
    if (!m_inputArea) return;
    if (!shown && m_inputOwner != &field) return;
    while (QLayoutItem* item = m_inputLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
        }
        delete item;
    }
    m_inputOwner = shown ? &field : nullptr;
    if (shown) {
        if (field.isKeyboardErrorVisible() && field.errorView()) {
            m_inputLayout->addWidget(field.errorView());
            field.errorView()->show();
        }
        m_inputLayout->addWidget(field.keyboardView());
        field.keyboardView()->show();
    }
    m_inputArea->setVisible(shown);
}

void MyCartTabViewController::reload(const std::vector<CartSectionUIModel>& sections) {
    m_sections = sections;
    indexRows();
    if (m_tableView) m_tableView->reloadData();
}

void MyCartTabViewController::update(const CartSectionUIModel& section, int index) {
    if (index < 0) return;
    const auto position = static_cast<std::size_t>(index);
    if (position >= m_sections.size()) m_sections.resize(position + 1);
    if (m_sections[position] == section) return;
    const bool sameCount = m_sections[position].rows.size() == section.rows.size();
    m_sections[position] = section;
    indexRows();
    if (!m_tableView) return;
    // A section whose rows come and go is laid out again as a whole.
    if (sameCount) {
        m_tableView->reloadSections({index});
    } else {
        m_tableView->reloadData();
    }
}

void MyCartTabViewController::indexRows() {
    m_rowIndex.assign(m_sections.size(), {});
    for (std::size_t section = 0; section < m_sections.size(); ++section) {
        const auto& rows = m_sections[section].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (const auto* bet = std::get_if<CartBetUIModel>(&rows[row])) m_rowIndex[section].bets.emplace(bet->id, row);
            if (std::holds_alternative<CartMySelectionsSummaryUIModel>(rows[row])) m_rowIndex[section].summary = row;
        }
    }
}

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
    return &m_sections[static_cast<std::size_t>(section)].rows[*row];
}

template <class Cell>
Cell* MyCartTabViewController::visibleCell(IndexPath indexPath) const {
    return m_tableView ? qobject_cast<Cell*>(m_tableView->cellForRow(indexPath)) : nullptr;
}

// A row whose model is the same is left as it is.
void MyCartTabViewController::update(const CartBetUIModel& bet) {
    IndexPath path;
    auto* row = findRow(sectionIndex(bet.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                            : CartSectionType::oddsBetting),
                        &bet.id, path);
    if (!row || std::get<CartBetUIModel>(*row) == bet) return;
    *row = bet;
    if (auto* cell = visibleCell<CartBetCell>(path)) cell->updateInPlace(bet);
}

void MyCartTabViewController::update(const CartBetStakeUIModel& stake) {
    IndexPath path;
    auto* row = findRow(sectionIndex(stake.type == UICartBetType::boostedodds ? CartSectionType::boostedOdds
                                                                              : CartSectionType::oddsBetting),
                        &stake.id, path);
    if (!row || !std::get<CartBetUIModel>(*row).apply(stake)) return;
    if (auto* cell = visibleCell<CartBetCell>(path)) cell->updateStake(stake);
}

void MyCartTabViewController::update(const CartMySelectionsSummaryUIModel& summary) {
    IndexPath path;
    auto* row = findRow(summary.betType == UICartBetType::boostedodds ? 1 : 0, nullptr, path);
    if (!row || std::get<CartMySelectionsSummaryUIModel>(*row) == summary) return;
    *row = summary;
    if (auto* cell = visibleCell<CartSummaryCell>(path)) cell->updateInPlace(summary);
}

}  // namespace quorva
