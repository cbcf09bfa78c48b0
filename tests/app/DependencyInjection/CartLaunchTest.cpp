// The cart of a first run against quorva-backend, all by real events: four outcomes tapped on a
// sport's page, the cart opened by the floating button, the system bet's k-among-n picker left
// alone under a wheel notch and arrow keys, cancelled, then chosen; a stake typed and ended by a
// click outside it.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr const char* kTypeField = "ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.multiple.textfield";
constexpr const char* kPicker = "ror.ozerezuzora.ravaz.mycart.oddsbetting.multiple.picker";

class CartLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

std::shared_ptr<CartDataModel> storedCart() { return ServiceLocator::require<CartRepositoryProtocol>()->getCart(); }

TEST_F(CartLaunch, TheSystemBetChangesOnlyByThePlayersChoice_AndAClickOutsideEndsAStake) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_EQ(sports.tapOutcomesOfEvents(4).size(), 4u);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(4));

    // A system bet of 2 among 4, the first of its two choices.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.multiple"));
    QLineEdit* field = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (field = qobject_cast<QLineEdit*>(app.shown(kTypeField))) != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return storedCart() && storedCart()->lastUserTypeSelection == CartDataType::multiple; }));
    EXPECT_EQ(field->text(), QStringLiteral("2 sur 4"));
    EXPECT_EQ(storedCart()->multipleType, 2);

    // A wheel notch and arrow keys over the closed picker change nothing.
    const QPointF at = QRectF(field->rect()).center();
    QWheelEvent notch(at, field->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(field, &notch);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(storedCart()->lastUserTypeSelection, CartDataType::multiple);
    EXPECT_EQ(storedCart()->multipleType, 2);
    EXPECT_EQ(field->text(), QStringLiteral("2 sur 4"));
    EXPECT_EQ(app.shown(kPicker), nullptr) << "the picker opens on a click only";

    // Opened by a click, on its row; a choice left by Cancel changes nothing.
    QListWidget* picker = nullptr;
    const auto open = [&] {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        return app.runUntil([&] { return (picker = qobject_cast<QListWidget*>(app.shown(kPicker))) != nullptr; });
    };
    const auto choose = [&](int row) {
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(row)).center());
    };
    ASSERT_TRUE(open());
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->currentRow(), 0);
    EXPECT_EQ(picker->item(1)->text(), QStringLiteral("3 sur 4"));
    choose(1);
    ASSERT_TRUE(app.click("inputAccessoryToolbar.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kPicker); }));
    EXPECT_EQ(storedCart()->multipleType, 2);
    EXPECT_EQ(field->text(), QStringLiteral("2 sur 4"));

    // Chosen and confirmed: 3 among 4.
    ASSERT_TRUE(open());
    EXPECT_EQ(picker->currentRow(), 1) << "the wheel as it was left, the cart unchanged";
    choose(1);
    ASSERT_TRUE(app.click("inputAccessoryToolbar.done"));
    ASSERT_TRUE(app.runUntil([&] { return storedCart()->multipleType == 3 && !app.shown(kPicker); }));
    ASSERT_TRUE(app.runUntil([&] {
        auto* shown = qobject_cast<QLineEdit*>(app.shown(kTypeField));
        return shown && shown->text() == QStringLiteral("3 sur 4");
    }));
    EXPECT_EQ(storedCart()->lastUserTypeSelection, CartDataType::multiple);

    // A stake typed, then a click on the section's title ends the entry and keeps the stake.
    quorva::UIBetTextField* stake = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        stake = qobject_cast<quorva::UIBetTextField*>(app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
        return stake != nullptr;
    }));
    QTest::mouseClick(stake, Qt::LeftButton, {}, stake->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"); }));
    QTest::keyClicks(stake, "7");
    auto* title = app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.headerlabel");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"); }))
        << "the keypad goes with the entry";
    ASSERT_TRUE(app.runUntil([&] { return storedCart()->multipleStake == 7; }));
    EXPECT_EQ(storedCart()->multipleType, 3);
}

}  // namespace
}  // namespace quorva::test
