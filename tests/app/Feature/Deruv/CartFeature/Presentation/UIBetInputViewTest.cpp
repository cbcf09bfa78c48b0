/*
 * Drives the stake field through its text field and its on-screen keypad, and checks what it shows
 * and reports. An entry takes two clicks with a permission between them: the first click raises a
 * request, the second opens the entry. Digits then change the value through the delegate, and a
 * preset, OK, Return or endEditing closes the entry. The fixture keeps each kind of report apart,
 * so a test can tell a change of value from a request or an end.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include "tests/Support/QtEventLoop.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Listed as a base so that the application exists before the field member, a widget, is
// constructed.
struct ApplicationFirst {
    ApplicationFirst() { testsupport::ensureApplication(); }
};

// A stake field accepted for an entry, its keypad on show, every report kept.
class UIBetInputViewTest : public ::testing::Test, private ApplicationFirst {
protected:
    UIBetInputViewTest() {
        field.setDelegate({[this](std::optional<std::int64_t> value) { changes.push_back(value); },
                           [this] { ++requests; }, [this] { ++ends; }});
        // Starting from 40 gives begin() something to clear; with an empty start, the check that
        // every entry starts empty would prove nothing.
        field.setBetValue(40);
        field.refreshText();
        keyboard = field.keyboardView();
        keyboard->show();
    }
    // The first click meets a field not yet allowed to edit, so it just raises a request.
    // Permission is then granted, as the delegate's owner would do, and the second click opens the
    // entry.
    void begin() {
        QTest::mouseClick(field.textField(), Qt::LeftButton);
        field.setAllowedToBeginEditing(true);
        QTest::mouseClick(field.textField(), Qt::LeftButton);
    }
    // A missing button fails the test but returns from this helper alone; the calling test carries
    // on with its next line.
    void key(const std::string& tag) {
        auto* button = platform::ui::findByAccessibilityIdentifier<QPushButton>(keyboard, "ror.ozerezuzora.ravaz.mycart.keyboard." + tag);
        ASSERT_NE(button, nullptr) << tag;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    UIBetInputView field;
    // Fetched from the field and not deleted here.
    UIBetKeyboardView* keyboard = nullptr;
    std::vector<std::optional<std::int64_t>> changes;
    int requests = 0;
    int ends = 0;
};

TEST_F(UIBetInputViewTest, Digits_CapAtFiveDigitsDropLeadingZerosAndBackspaceEmpties) {
    begin();
    EXPECT_EQ(requests, 1) << "a tap on an idle field only asks";
    EXPECT_EQ(field.textField()->text(), QString()) << "every entry starts empty";
    key("stake._0");
    EXPECT_EQ(field.textField()->text(), QStringLiteral("0 €"));
    key("stake._5");
    EXPECT_EQ(field.textField()->text(), QStringLiteral("5 €"));
    // Clears the 5 typed above, so that the six digits below meet an empty entry and 123456 stops
    // at 12345.
    field.setBetValue(std::nullopt);
    QTest::keyClicks(field.textField(), "123456");
    EXPECT_EQ(field.betValue(), 12345) << "a sixth digit is ignored";
    key("backspacebutton");
    EXPECT_EQ(field.betValue(), 1234);
    // Five presses for the four digits of 1234: the last one falls on an empty entry and must
    // leave it empty.
    for (int i = 0; i < 5; ++i) QTest::keyClick(field.textField(), Qt::Key_Backspace);
    EXPECT_EQ(field.betValue(), std::nullopt);
    EXPECT_EQ(field.textField()->text(), QString());
    EXPECT_EQ(changes.back(), std::nullopt);
    EXPECT_EQ(ends, 0);
}

TEST_F(UIBetInputViewTest, Caret_SitsBeforeTheCurrencyAndAssistiveToolsReadTheStake) {
    begin();
    UIBetTextField* text = field.textField();
    EXPECT_EQ(text->cursorPosition(), 0) << "an empty entry has no place before the currency";
    key("stake._2");
    key("stake._5");
    EXPECT_EQ(text->text(), QStringLiteral("25 €"));
    // Position 2 is just after "25" and ahead of the space and the euro sign; removing the 5 moves
    // the caret to 1.
    EXPECT_EQ(text->cursorPosition(), 2);
    key("backspacebutton");
    EXPECT_EQ(text->cursorPosition(), 1);

    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->role(), QAccessible::EditableText);
    EXPECT_EQ(readout->text(QAccessible::Value), QStringLiteral("2 €"));
    EXPECT_TRUE(readout->state().readOnly) << "only the keypad types into it";
}

TEST_F(UIBetInputViewTest, Caret_GoesWhenTheEntryEnds) {
    field.show();
    field.activateWindow();
    // A widget has keyboard focus only in an active window, so the focus checks below would mean
    // nothing before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    begin();
    EXPECT_TRUE(field.textField()->hasFocus()) << "the caret shows while typing";
    key("stake._7");
    key("okbutton");
    EXPECT_FALSE(field.isEditing());
    EXPECT_FALSE(field.textField()->hasFocus()) << "the field resigns, as after any key that ends the entry";
}

TEST_F(UIBetInputViewTest, EndOfEntry_PresetOkAndElsewhereReportTheirKey) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::optional<BetInputKeyType> key;
        std::optional<std::int64_t> value;
    };
    // A preset replaces what was typed and ends the entry without OK: 3 followed by the 20 key
    // gives 20, not 320. Ending from elsewhere leaves no key and, with nothing typed, no value.
    for (const Case& c : {Case{"preset 20", {"stake._3", "stake._20"}, BetInputKeyType::middleStake, 20},
                          Case{"preset 50", {"stake._50"}, BetInputKeyType::bottomStake, 50},
                          Case{"ok", {"stake._7", "okbutton"}, BetInputKeyType::other, 7},
                          Case{"elsewhere", {}, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        // The rows share one field, so the count restarts for each. The permission is dropped when
        // an entry ends, which is why begin() can ask again on the next row.
        ends = 0;
        begin();
        for (const auto& tag : c.keys) key(tag);
        if (c.keys.empty()) field.endEditing();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(field.lastKeyType(), c.key);
        EXPECT_EQ(field.betValue(), c.value);
        EXPECT_FALSE(field.isAllowedToBeginEditing());
    }
}

TEST_F(UIBetInputViewTest, DisabledOk_DoesNotEndTheEntry) {
    begin();
    // Return obeys the OK button's state: the same key press leaves the entry open while OK is
    // disabled and closes it once OK is enabled.
    field.setOkButtonEnabled(false);
    QTest::keyClick(field.textField(), Qt::Key_Return);
    EXPECT_TRUE(field.isEditing());
    field.setOkButtonEnabled(true);
    QTest::keyClick(field.textField(), Qt::Key_Return);
    EXPECT_FALSE(field.isEditing());
}

}  // namespace
}  // namespace quorva::test
