#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewProtocol.h"
#include "app/Utils/Lists/DiffableSection.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QEvent>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QVBoxLayout;

namespace platform::ui {
class TableView;
}

namespace quorva {

class CartBetCell;
class CartSummaryCell;
class PickerViewTextField;
class UIBetInputView;

// The cart page of the bet-slip area: the player's selections and the boosted odds as one
// table, and below it the stake keypad, or the multiple-type picker, of the entry in progress.
// A click anywhere outside the entry ends it.
class MyCartTabViewController : public platform::ui::ViewController,
                                public MyCartTabViewProtocol,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit MyCartTabViewController(std::shared_ptr<CartPresenter> presenter);
    ~MyCartTabViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // MyCartTabViewProtocol
    void reload(const std::vector<CartSectionUIModel>& sections) override;
    void update(const CartSectionUIModel& section, int index) override;
    void update(const CartBetUIModel& bet) override;
    void update(const CartBetStakeUIModel& stake) override;
    void update(const CartMySelectionsSummaryUIModel& summary) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    QWidget* viewForHeader(platform::ui::TableView& tableView, int section) override;
    std::string identifierForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForSection(platform::ui::TableView& tableView, int section) override;

    // Ends the entry in progress (a stake or the multiple type), if any.
    void endEditing();
    // Fills the table with the carts as they are, their errors hidden, before the page is
    // shown: showing it then makes only the rows that changed meanwhile. A kind of row whose cell
    // the table has not readied yet takes steps of its own first, each a call: false then, and
    // the fill is to be asked again, after a frame.
    bool fillAhead();

    const std::shared_ptr<CartPresenter>& presenter() const { return m_presenter; }
    // The multiple-type picker's data source: its rows and their titles; a row outside the
    // list is logged and has no title.
    int numberOfMultipleTypeRows() const;
    std::optional<std::string> multipleTypeTitle(int row) const;
    std::vector<CartSectionUIModel> sections() const;
    platform::ui::TableView* tableView() const { return m_tableView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using DisplayedSection = DiffableSection<CartSectionHeaderUIModel, CartRowUIModel>;

    // The stake field being typed into: a bet row (by id) or a summary (by type).
    struct EditingTarget {
        CartSectionType section = CartSectionType::oddsBetting;
        std::optional<std::string> betId;
        UICartBetType summaryType = UICartBetType::single;
        bool operator==(const EditingTarget&) const = default;
    };

    CartRowActions rowActions();
    void wireBetField(CartBetCell& cell);
    void wireSummaryField(CartSummaryCell& cell);
    void requestEditing(const EditingTarget& target);
    void didEndEditing(const EditingTarget& target, UIBetInputView& field);
    UIBetInputView* fieldFor(const EditingTarget& target) const;
    void showInputViews(UIBetInputView& field, bool shown);
    void showPicker(PickerViewTextField& picker, bool shown);
    // Shows `views` in the input area for `owner`; none hides them when `owner` shows them.
    void showInputArea(QObject* owner, const std::vector<QWidget*>& views);
    // Scrolls the row of the entry in progress into the list's part above the input area.
    void keepEntryInView();
    void keepOffsetWithinContent();
    // Whether a press on `target` is outside the entry in progress; buttons end it after their
    // own click, as their commands end it first.
    enum class Outside { no, now, afterClick };
    Outside outsideOfEntry(QWidget* target) const;
    void apply(const std::vector<CartSectionUIModel>& sections);
    // Fills a cell of the row's kind with it: the row's own cell or one readied ahead.
    void fillCell(platform::ui::TableViewCell& cell, const CartRowUIModel& row);
    bool readyCellKind(const std::vector<CartSectionUIModel>& sections);
    void endPickerEditing();
    // Where each section's bet rows (by id) and summary are, for the updates of single rows.
    struct RowIndex {
        std::unordered_map<std::string, std::size_t> bets;
        std::optional<std::size_t> summary;
    };
    void indexRows();
    // The bet row of that id, or the summary row when there is no id.
    CartRowUIModel* findRow(int section, const std::string* betId, platform::ui::IndexPath& indexPath);
    template <class Cell>
    Cell* visibleCell(platform::ui::IndexPath indexPath) const;

    std::shared_ptr<CartPresenter> m_presenter;
    std::optional<std::vector<MultipleTypeUIModel>> m_possibleMultipleTypes;
    std::vector<DisplayedSection> m_data;
    std::vector<RowIndex> m_rowIndex;
    platform::ui::TableView* m_tableView = nullptr;
    QWidget* m_inputArea = nullptr;
    QVBoxLayout* m_inputLayout = nullptr;
    QPointer<QObject> m_inputOwner;
    QPointer<PickerViewTextField> m_editingPicker;
    // The press seen last, as it goes up from the widget under the pointer to its parents.
    std::optional<std::pair<QEvent::Type, quint64>> m_lastPress;
    std::optional<EditingTarget> m_editing;
    // The target the keypad moves to while the previous entry ends.
    std::optional<EditingTarget> m_nextEditing;
    // How far the first cell of each kind of row (by reuse identifier) is readied.
    enum class CellReadiness { made, laidOut };
    std::unordered_map<std::string, CellReadiness> m_cellKinds;
    // A fill ahead under way; whether it readied a kind of row instead.
    bool m_fillingAhead = false;
    bool m_readiedAhead = false;
};

}  // namespace quorva
