// The system bet's picker in its summary row, with real clicks and keys: it opens on the row the
// cart names (the first when it names none), takes no typing, stays shut while disabled, and
// reports only a choice closed by Done.
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"
#include "tests/Support/QtEventLoop.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorva::test {
namespace {

// WithApplication is a base class so that its constructor runs before the members'. The cell
// member is a widget, and Qt needs its application object before any widget is built.
class PickerViewTextFieldTest : public ::testing::Test, protected testsupport::WithApplication {
protected:
    PickerViewTextFieldTest() {
        cell.resize(390, 200);
        cell.show();
        picker().setInputViewHost([this](PickerViewTextField&, bool shown) { opened.push_back(shown); });
    }
    // selected is a row index, not a type's number: 1 names the second row, "3 sur 4". The title
    // is the same for any index, so 1 is the value that fits it.
    void fill(std::optional<std::int64_t> selected, bool enabled = true) {
        CartMySelectionsSummaryUIModel model;
        model.betType = UICartBetType::multiple;
        model.possibleMultipeTypes = std::vector<MultipleTypeUIModel>{{2, "2 sur 4"}, {3, "3 sur 4"}};
        model.selectedMultipleTypeIndex = selected;
        model.selectedMultipleTypeString = selected ? "3 sur 4" : "";
        model.isMultipleTypeEnabled = enabled;
        CartRowActions actions;
        actions.selectMultipleType = [this](std::int64_t index) { chosen.push_back(index); };
        // The screen serves the picker's rows from the model's types.
        actions.multipleTypeRowCount = [types = *model.possibleMultipeTypes] { return static_cast<int>(types.size()); };
        // Each callback keeps its own copy of the types, because model is gone once fill returns
        // while the cell can still ask for rows.
        actions.multipleTypeTitle = [types = *model.possibleMultipeTypes](int row) {
            return std::optional<std::string>(types.at(static_cast<std::size_t>(row)).text);
        };
        cell.fill(model, actions);
    }
    PickerViewTextField& picker() { return *cell.typeView(); }
    void tap() { QTest::mouseClick(picker().textField(), Qt::LeftButton); }

    CartSummaryCell cell;
    std::vector<bool> opened;
    std::vector<std::int64_t> chosen;
};

TEST_F(PickerViewTextFieldTest, OpensOnTheCartsRow_TheFirstWhenItNamesNone) {
    for (const auto& [selected, row] : std::vector<std::pair<std::optional<std::int64_t>, int>>{{1, 1}, {std::nullopt, 0}}) {
        SCOPED_TRACE(row);
        fill(selected);
        tap();
        ASSERT_TRUE(picker().isEditing());
        EXPECT_EQ(picker().inputPickerView()->currentRow(), row);
        // The cancel mark has to be set before editing ends, so that the close counts as a cancel
        // and chosen stays empty through both passes.
        picker().setCancelTouched(true);
        picker().endEditing();
    }
    EXPECT_TRUE(chosen.empty()) << "Cancel reports nothing";
}

TEST_F(PickerViewTextFieldTest, TypingChangesNothing_ADisabledFieldStaysShut_DoneReportsTheChoice) {
    fill(std::nullopt, false);
    tap();
    EXPECT_FALSE(picker().isEditing()) << "disabled";
    EXPECT_TRUE(opened.empty());

    fill(std::nullopt);
    // These keys arrive while the field is enabled but shut, so neither a digit nor the Down arrow
    // may open the picker or put text in it.
    QTest::keyClicks(picker().textField(), "3");
    QTest::keyClick(picker().textField(), Qt::Key_Down);
    EXPECT_EQ(picker().textField()->text(), QString());
    EXPECT_FALSE(picker().isEditing());
    tap();
    picker().inputPickerView()->setCurrentRow(1);
    QTest::mouseClick(picker().inputAccessoryView()->widgetForAction(picker().inputAccessoryView()->doneItem()), Qt::LeftButton);
    EXPECT_FALSE(picker().isEditing());
    // A single open and close is expected: the disabled tap and the two keys must have left no
    // entry here.
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    // The report is the row's index, 1, not the 3 in that row's type.
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{1}));
}

}  // namespace
}  // namespace quorva::test
