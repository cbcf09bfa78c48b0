// The cart of a first run against quorva-backend, all by real events: four outcomes tapped on a
// sport's page, the cart opened by the floating button, the system bet's k-among-n picker left
// alone under a wheel notch and arrow keys, cancelled, then chosen; a stake typed and ended by a
// click outside it; a combined stake typed on a phone-sized window, kept in view above the keypad.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartSectionHeaderView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "platform/ui/ScrollView.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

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


// The part of a widget on its window that a person sees: inside the list's part above the
// keypad and under the pinned section header.
QRect seenPart(QWidget* widget, QWidget* list, QWidget* header) {
    QRect seen = onWindow(widget).intersected(onWindow(list));
    if (header && header->isVisible()) {
        const QRect pinned = onWindow(header);
        if (seen.top() < pinned.bottom() + 1) seen.setTop(pinned.bottom() + 1);
    }
    return seen;
}

// A click where the widget shows on the window, given to whatever lies on top there.
void clickWhereShown(QWidget& window, QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    const QPoint at = widget->mapTo(&window, widget->rect().center());
    QWidget* hit = window.childAt(at);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, at));
}

QColor ink(ZNTTextStyle style) { return ResourceLookup::fontAndColor(style).second.value_or(QColor()); }

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The cart of `bets` bets (four unless told) turned combined, opened by the floating button on a
// phone-sized window, where the cart does not fit above the keypad; its stake field.
quorva::UIBetTextField* openACombinedCartOfFourOnAPhone(AppRun& app, std::size_t bets = 4) {
    SportsTabWalk sports{app};
    sports.reachTheTabs();
    if (::testing::Test::HasFatalFailure() || !sports.openTab() || !sports.openFirstSport() ||
        sports.tapOutcomesOfEvents(bets).size() != bets) {
        return nullptr;
    }
    app.launch->window().resize(390, 844);
    app.openCartByTheFloatingButton(bets);
    if (::testing::Test::HasFatalFailure() || !app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined")) return nullptr;
    quorva::UIBetTextField* stake = nullptr;
    app.runUntil([&] {
        stake = qobject_cast<quorva::UIBetTextField*>(app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
        return stake != nullptr;
    });
    return stake;
}

// The pinned header of the selections while the list is scrolled under it.
QWidget* pinnedHeader(AppRun& app) {
    QWidget* header = app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.headerlabel");
    while (header && !qobject_cast<CartSectionHeaderView*>(header)) header = header->parentWidget();
    return header;
}

TEST_F(CartLaunch, TheCombinedStakeBeingTypedStaysInViewAboveTheKeypad) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    quorva::UIBetTextField* stake = openACombinedCartOfFourOnAPhone(app);
    ASSERT_NE(stake, nullptr);
    QWidget& window = app.launch->window();
    QTest::mouseClick(stake, Qt::LeftButton, {}, stake->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"); }));

    struct Step {
        const char* name;
        const char* keys;
        QString shown;
        bool banner;
    };
    const Step steps[] = {{"typed", "5", QStringLiteral("5 €"), false},
                          {"out-of-range", "00", QStringLiteral("500 €"), true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClicks(stake, step.keys);
        ASSERT_TRUE(app.runUntil([&] { return stake->text() == step.shown; }));
        ASSERT_TRUE(app.runUntil([&] {
            return (app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.error") != nullptr) == step.banner;
        })) << "the range banner shows only while the stake is out of range";
        auto* table = app.shown("ror.ozerezuzora.ravaz.mycart.table");
        auto* inputArea = app.shown("ror.ozerezuzora.ravaz.mycart.inputarea");
        auto* odds = app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue");
        ASSERT_TRUE(table && inputArea && odds);
        auto* viewport = static_cast<QAbstractScrollArea*>(table)->viewport();
        QWidget* header = pinnedHeader(app);
        ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
        const QImage painted = onScreen(window);
        const std::string picture = std::string("/tmp/cart-stake-") + step.name + ".png";
        for (QWidget* part : {static_cast<QWidget*>(stake), odds}) {
            SCOPED_TRACE(part->objectName().toStdString());
            const QRect whole = onWindow(part);
            EXPECT_EQ(describe(seenPart(part, viewport, header)), describe(whole))
                << "the whole of it in the list's part in view; " << picture;
            EXPECT_FALSE(whole.intersects(onWindow(inputArea))) << "the keypad and the banner leave it uncovered";
        }
        const QImage field = painted.copy(onWindow(stake));
        EXPECT_TRUE(shows(field, CartViewStyle::color(R::color::content_Primary_ZNT()))) << "the field's border; " << picture;
        EXPECT_TRUE(shows(field, CartViewStyle::color(R::color::content_Reverse1()))) << "the typed stake; " << picture;
        EXPECT_TRUE(shows(painted.copy(onWindow(odds)), ink(ZNTTextStyle::m_14_bold_darkblue))) << "the total odds; " << picture;
        if (::testing::Test::HasFailure()) painted.save(QString::fromStdString(picture));
    }
}

// A combined stake of three bets typed, then OK clicked on the keypad: the list, scrolled to keep
// the field above the keypad, comes back within its content once the keypad goes.
TEST_F(CartLaunch, TheKeypadGone_TheListComesBackWithinItsContent) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    quorva::UIBetTextField* stake = openACombinedCartOfFourOnAPhone(app, 3);
    ASSERT_NE(stake, nullptr);
    QWidget& window = app.launch->window();
    auto* table = qobject_cast<platform::ui::ScrollView*>(app.shown("ror.ozerezuzora.ravaz.mycart.table"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(testsupport::animationsAtRest());
    const QPointF before = table->contentOffset();

    clickWhereShown(window, stake);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"); }));
    QTest::keyClicks(stake, "5");
    ASSERT_TRUE(app.runUntil([&] { return stake->text() == QStringLiteral("5 €"); }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_GT(table->contentOffset().y(), before.y()) << "the list scrolled to keep the field above the keypad";
    // With the keypad's room given back, that offset would run past the list's end.
    const double typing = table->contentOffset().y();

    clickWhereShown(window, app.shown("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.mycart.inputarea"); })) << "the keypad goes";
    ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
    EXPECT_LE(table->contentOffset().y(), table->maximumContentOffset().y()) << "within the content";
    EXPECT_GE(table->contentOffset().y(), table->minimumContentOffset().y());

    EXPECT_LT(table->contentOffset().y(), typing) << "back from the offset taken while typing";

    // The stake and the validation button are painted whole in view, and the list's end, its
    // bottom inset included, reaches the bottom of its part of the window: no gap below it.
    auto* viewport = table->viewport();
    QWidget* header = pinnedHeader(app);
    const QImage painted = onScreen(window);
    const std::string picture = "/tmp/cart-after-keypad.png";
    for (QWidget* part : {static_cast<QWidget*>(stake), app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton")}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->objectName().toStdString());
        const QRect whole = onWindow(part);
        EXPECT_EQ(describe(seenPart(part, viewport, header)), describe(whole)) << "in view, whole; " << picture;
        const QColor background = painted.pixelColor(whole.topLeft() + QPoint(whole.width() / 2, 3));
        int inked = 0;
        for (int y = whole.top(); y <= whole.bottom(); ++y) {
            for (int x = whole.left(); x <= whole.right(); ++x) inked += near(painted.pixelColor(x, y), background) ? 0 : 1;
        }
        EXPECT_GT(inked, 20) << "its text painted; " << picture;
    }
    const double contentEnd = table->contentSize().height() + table->contentInset().bottom - table->contentOffset().y();
    EXPECT_TRUE(contentEnd >= viewport->height() - 1 || table->contentOffset().y() <= table->minimumContentOffset().y())
        << "the list's end at " << contentEnd << " in a list of " << viewport->height() << "; " << picture;
    if (::testing::Test::HasFailure()) painted.save(QString::fromStdString(picture));
}

TEST_F(CartLaunch, RowsScrolledUpGoUnderThePinnedHeader_NotIntoTheSpaceAboveIt) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NE(openACombinedCartOfFourOnAPhone(app), nullptr);
    auto* table = qobject_cast<QAbstractScrollArea*>(app.shown("ror.ozerezuzora.ravaz.mycart.table"));
    ASSERT_NE(table, nullptr);
    const QPointF at = QRectF(table->viewport()->rect()).center();
    QWheelEvent down(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table->viewport(), &down);
    QWidget* header = pinnedHeader(app);
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mycart");
    ASSERT_TRUE(header && page);
    ASSERT_TRUE(app.runUntil([&] { return table->verticalScrollBar()->value() > table->verticalScrollBar()->minimum() + 100; }))
        << "the list scrolled by the wheel";
    // Looked at once the sheet has stopped sliding in: on a loaded machine it was still on its way.
    ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
    const QImage painted = onScreen(app.launch->window());
    const QRect above(onWindow(page).topLeft(), QPoint(onWindow(page).right(), onWindow(header).top() - 1));
    ASSERT_GT(above.height(), 0) << "the space between the tabs and the header";
    const QColor background = CartViewStyle::color(R::color::background_Primary());
    int others = 0;
    for (int y = above.top(); y <= above.bottom(); ++y) {
        for (int x = above.left(); x <= above.right(); ++x) others += near(painted.pixelColor(x, y), background) ? 0 : 1;
    }
    EXPECT_EQ(others, 0) << "only the page's background above the header";
    if (others != 0) painted.save(QStringLiteral("/tmp/cart-scrolled-under-header.png"));
}

}  // namespace
}  // namespace quorva::test
