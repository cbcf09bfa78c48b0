// Stakes typed on the cart screen's keypad: the rows the screen keeps and shows stay those a full
// reload of the computed cart gives, and the figures they show are never cut.
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"
#include "app/Utils/Logging/LogErrorDomain.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/ui/Animations.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr const char* kSummaryWinnings = "ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue";
constexpr const char* kSummaryTotal = "ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue";
constexpr const char* kBetWinnings = "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.winningsvalue";

class CartStakeEntryScreenTest : public ::testing::Test, protected testsupport::WithApplication {
protected:
    CartStakeEntryScreenTest() {
        platform::ui::Animations::setEnabled(false);
        // Room for big winnings: a six-digit figure must show whole.
        stack.settings.offerLimits().betcomponentMaxGlobalPrice = 100000;
        stack.settings.offerLimits().betcomponentMaxPotentialWin = 1000000;
    }

    void show(const std::vector<double>& odds, BetListType type) {
        for (std::size_t i = 0; i < odds.size(); ++i) {
            const auto event = static_cast<std::int64_t>(i + 1);
            stack.offer->addSelection(event, event * 10 + 1, 1, odds[i]);
            ASSERT_TRUE(stack.add(event * 10 + 1));
        }
        stack.cartUseCase->selectBetListType(type, [](CartDomainModel) {});
        queue->runUntilIdle();
        screen = std::make_shared<MyCartTabViewController>(stack.presenter);
        screen->view()->resize(390, 1400);
        screen->view()->show();
        screen->beginAppearanceTransition(true, false);
        screen->endAppearanceTransition();
        pump();
    }
    void pump() {
        queue->runUntilIdle();
        QCoreApplication::processEvents();
    }
    template <class Widget = QWidget>
    Widget* find(const std::string& identifier, QObject* root = nullptr) {
        return platform::ui::findByAccessibilityIdentifier<Widget>(root ? root : screen->view(), identifier);
    }
    QWidget* row(std::size_t bet) {
        return find("ror.ozerezuzora.ravaz.mycart.bet." + stack.cartRepository->getCart()->betList.at(bet).id);
    }
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        pump();
    }
    // A key of the keypad on screen: a digit, or -1 for backspace.
    void key(int digit) {
        click(find(digit < 0 ? std::string("ror.ozerezuzora.ravaz.mycart.keyboard.backspacebutton")
                             : "ror.ozerezuzora.ravaz.mycart.keyboard.stake._" + std::to_string(digit)));
    }

    // What the screen keeps and shows equals a full reload of the cart as computed now.
    void expectAFullReloadsRows() {
        const CartSectionUIModel full = stack.presenter->makeMySelectionsSection(stack.cartStore->currentCart());
        ASSERT_FALSE(screen->sections().empty());
        EXPECT_EQ(screen->sections()[0], full);
        for (const auto& model : full.rows) {
            if (const auto* summary = std::get_if<CartMySelectionsSummaryUIModel>(&model)) {
                expectFigure(find<CartFigureLabel>(kSummaryWinnings), summary->betEarnings);
                if (summary->totalStake) expectFigure(find<CartFigureLabel>(kSummaryTotal), *summary->totalStake);
            }
            const auto* bet = std::get_if<CartBetUIModel>(&model);
            if (!bet || !bet->earnings) continue;
            auto* cell = find("ror.ozerezuzora.ravaz.mycart.bet." + bet->id);
            ASSERT_NE(cell, nullptr);
            expectFigure(find<CartFigureLabel>(kBetWinnings, cell), *bet->earnings);
        }
    }
    // The label shows the text and is wide enough for all of it.
    static void expectFigure(CartFigureLabel* label, const std::string& text) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), text);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << text;
    }

    RealmTestEnvironment environment;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    CartScreenStack stack{std::make_shared<FakeServiceCartRemoteDataSource>(), queue};
    std::shared_ptr<MyCartTabViewController> screen;
};

TEST_F(CartStakeEntryScreenTest, TypedStakes_KeepTheRowsAFullReloadShows) {
    struct Case {
        const char* name;
        std::vector<double> odds;
        BetListType type;
        // Keys typed into the last bet's field (the summary's for a combined cart), -1 a
        // backspace; after each the stake is valid.
        std::vector<int> keys;
    };
    const std::vector<Case> cases = {
        {"three singles", {1.5, 2.05, 3.25}, BetListType::single, {1, 2, -1, 7}},
        {"six-digit winnings after short ones", {1.2, 1500.0}, BetListType::single, {1, 0, 0, -1, -1, 9}},
        {"combined stake", {1.5, 2.0, 3.5}, BetListType::combined, {4, 0, -1, 9}},
        // The tap hides the error row: the table is reloaded while the tap's request runs.
        {"a bet in error above", {200000.0, 2.0, 3.5}, BetListType::single, {4, 0, -1, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.odds, c.type);
        if (c.type == BetListType::single) {
            // The last bet has the biggest odds: its row gets the biggest winnings.
            click(find<quorva::UIBetTextField>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield",
                                  row(c.odds.size() - 1)));
        } else {
            click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
        }
        ASSERT_NE(find("ror.ozerezuzora.ravaz.mycart.keyboard"), nullptr);
        for (const int digit : c.keys) {
            SCOPED_TRACE(digit);
            key(digit);
            expectAFullReloadsRows();
        }
        screen->endEditing();
        pump();
        expectAFullReloadsRows();
        screen.reset();
        ASSERT_TRUE(stack.cartRepository->deleteCart().isSuccess());
    }
}

// The list follows the carts by diffing: a deleted bet fades out, the rows that stay keep their
// cells, and a section the screen does not hold asks for both carts again.
TEST_F(CartStakeEntryScreenTest, Updates_DiffTheRowsAndAMissingSectionReloadsBoth) {
    show({1.5, 2.0, 3.5}, BetListType::single);
    QWidget* kept = row(0);
    ASSERT_NE(kept, nullptr);
    const std::string deleted = stack.cartRepository->getCart()->betList.at(2).id;
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.binbutton", row(2)));
    EXPECT_EQ(row(0), kept) << "the first bet's row kept its cell";
    EXPECT_EQ(find("ror.ozerezuzora.ravaz.mycart.bet." + deleted), nullptr);
    ASSERT_EQ(screen->sections().size(), 2u);
    EXPECT_EQ(screen->sections()[0], stack.presenter->makeMySelectionsSection(stack.cartStore->currentCart()));

    auto fresh = std::make_shared<MyCartTabViewController>(stack.presenter);
    stack.presenter->attachView(fresh.get());
    for (const int index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        fresh->update(CartSectionUIModel{}, index);
        ASSERT_EQ(fresh->sections().size(), 2u);
        EXPECT_EQ(fresh->sections()[0], stack.presenter->makeMySelectionsSection(stack.cartStore->currentCart()));
        EXPECT_EQ(fresh->sections()[1].header.type, CartSectionType::boostedOdds);
    }
    stack.presenter->attachView(screen.get());
}

// A click anywhere outside the stake being typed ends the entry, as OK would.
TEST_F(CartStakeEntryScreenTest, AClickOutsideTheEntry_EndsItAndKeepsTheStake) {
    show({1.5, 2.0}, BetListType::single);
    for (const char* outside : {"ror.ozerezuzora.ravaz.mycart.oddsbetting.headerlabel",
                                "ror.ozerezuzora.ravaz.mycart.oddsbetting.validitylabel",
                                "ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"}) {
        SCOPED_TRACE(outside);
        click(find<quorva::UIBetTextField>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield", row(0)));
        ASSERT_NE(find("ror.ozerezuzora.ravaz.mycart.keyboard"), nullptr);
        key(4);
        // The keypad itself is part of the entry.
        ASSERT_NE(find("ror.ozerezuzora.ravaz.mycart.keyboard"), nullptr);
        click(find(outside));
        EXPECT_EQ(find("ror.ozerezuzora.ravaz.mycart.inputarea")->isVisible(), false);
        stack.cartRepository->setCachedCart(nullptr);
        EXPECT_EQ(stack.cartRepository->getCart()->betList.at(0).stake, 4);
        EXPECT_EQ(find<quorva::UIBetTextField>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield", row(0))->text(),
                  QStringLiteral("4 €"));
    }
}

// The multiple-type picker shows the rows the screen serves from the last multiple summary it
// configured; a title asked outside them is logged with the list and the row, and is blank.
TEST_F(CartStakeEntryScreenTest, MultipleTypePicker_RowsFromTheScreen_AnOutsideRowIsLogged) {
    const auto loggedInconsistency = [] {
        std::vector<std::string> messages;
        for (const auto& error : platform::CrashReporter::shared().recordedErrors()) {
            if (error.domain == rawValue(LogErrorDomain::cartDataInconsistentMultipleValues)) {
                messages.push_back(std::get<std::string>(error.userInfo.at("NSLocalizedDescription")));
            }
        }
        return messages;
    };
    platform::CrashReporter::shared().reset();
    {
        MyCartTabViewController fresh(stack.presenter);
        EXPECT_EQ(fresh.numberOfMultipleTypeRows(), 0);
        EXPECT_EQ(fresh.multipleTypeTitle(0), std::nullopt);
        EXPECT_EQ(loggedInconsistency(), std::vector<std::string>{"possibleMultipleTypes: nil, row: 0"});
    }

    platform::CrashReporter::shared().reset();
    show({2.0, 3.0, 4.0}, BetListType::multiple);
    auto* summary = qobject_cast<CartSummaryCell*>(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary"));
    ASSERT_NE(summary, nullptr);
    QListWidget* rows = summary->typeView()->inputPickerView();
    ASSERT_GT(screen->numberOfMultipleTypeRows(), 0);
    ASSERT_EQ(rows->count(), screen->numberOfMultipleTypeRows());
    std::string list = "[";
    for (int row = 0; row < rows->count(); ++row) {
        EXPECT_EQ(rows->item(row)->text().toStdString(), screen->multipleTypeTitle(row).value_or("?"));
        list += (row > 0 ? ", \"" : "\"") + rows->item(row)->text().toStdString() + "\"";
    }
    EXPECT_TRUE(loggedInconsistency().empty()) << "the picker asked only rows it has";
    const int outside = rows->count();
    EXPECT_EQ(screen->multipleTypeTitle(outside), std::nullopt);
    EXPECT_EQ(loggedInconsistency(),
              std::vector<std::string>{"possibleMultipleTypes: " + list + "], row: " + std::to_string(outside)});
}

}  // namespace
}  // namespace quorva::test
