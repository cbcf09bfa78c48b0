/*
 * Shows messages through the one shared snackbar on a manual queue, so the two-second stay passes
 * only when a test advances the clock, while the slides need the Qt event loop to run. Each test
 * reads the snackbar's parent to learn its state: the host while it is up, null once the slide out
 * has ended. The instance is static state, so the fixture resets it before and after each test.
 */
#include "app/Utils/Snackbar/Snackbar.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Nib.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using std::chrono::milliseconds;

class SnackbarTest : public ::testing::Test {
protected:
    SnackbarTest() {
        ZNTDesignSystem::testing::ensureApplication();
        Snackbar::resetSharedForTesting();
        // Made here with the manual queue, after the reset, because the later show() calls name no
        // queue and use this instance.
        snackbar = Snackbar::shared(queue);
        host.resize(390, 700);
        otherHost.resize(320, 500);
    }
    ~SnackbarTest() override { Snackbar::resetSharedForTesting(); }

    // Waits for the slide out: the snackbar leaves its host at its end.
    bool gone() {
        return testsupport::processEventsUntil([this] { return snackbar->parentWidget() == nullptr; });
    }

    // Members are built in order and before the constructor body, so this one brings up the
    // application before the QWidget members, which Qt cannot build without it.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    testsupport::ShortAnimations animations;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    QWidget host;
    QWidget otherHost;
    Snackbar* snackbar = nullptr;
};

TEST_F(SnackbarTest, SlidesInBelowTheTopAndLeavesAfterTwoSeconds) {
    Snackbar::show("Impossible de trouver les points de vente", &host);
    EXPECT_EQ(snackbar->parentWidget(), &host);
    EXPECT_TRUE(testsupport::processEventsUntil([this] { return snackbar->geometry() == QRect(0, 0, 390, 48); }))
        << "slid in to " << snackbar->geometry().y();
    EXPECT_EQ(snackbar->textLabel()->text(), "Impossible de trouver les points de vente");
    // One millisecond short of 2000 the snackbar must still be up; the next advance reaches the
    // limit and starts the slide out.
    queue->advance(milliseconds(1999));
    QCoreApplication::processEvents();
    EXPECT_EQ(snackbar->parentWidget(), &host);
    queue->advance(milliseconds(1));
    EXPECT_TRUE(gone());
}

TEST_F(SnackbarTest, ASecondMessageStaysItsFullTwoSeconds) {
    Snackbar::show("Premier message", &host);
    queue->advance(milliseconds(1500));
    Snackbar::show("Second message", &otherHost);
    EXPECT_TRUE(testsupport::processEventsUntil([this] { return snackbar->parentWidget() == &otherHost; }));
    EXPECT_EQ(snackbar->width(), 320);
    // The first show's timer falls due here; it must not close the second message.
    queue->advance(milliseconds(1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(snackbar->parentWidget(), &otherHost);
    EXPECT_EQ(snackbar->textLabel()->text(), "Second message");
    // The clock now reads 1500 + 1000 + 1000 = 3500, exactly 2000 after the second show; the first
    // show's timer was due at 2000.
    queue->advance(milliseconds(1000));
    EXPECT_TRUE(gone());
}

TEST_F(SnackbarTest, CloseButtonHidesBeforeItsTime_AndTheLaterTimerIsHarmless) {
    Snackbar::show("Message", &host);
    snackbar->closeButton()->click();
    EXPECT_TRUE(gone());
    queue->advance(milliseconds(2000));
    EXPECT_EQ(snackbar->parentWidget(), nullptr);
    EXPECT_EQ(snackbar->height(), Snackbar::kHeight);
}

TEST_F(SnackbarTest, WithoutASnackbarFromItsInterfaceFile_ShowsNothing) {
    Snackbar::resetSharedForTesting();
    // This builder yields a plain QWidget, so no Snackbar is found among its objects and shared()
    // returns null.
    platform::ui::Nib::registerBuilder("Snackbar", [](QObject*, const platform::ui::NibOptions&) {
        return std::vector<QObject*>{new QWidget};
    });
    EXPECT_EQ(Snackbar::shared(queue), nullptr);
    Snackbar::show("Impossible de trouver les points de vente", &host);
    EXPECT_TRUE(host.children().isEmpty());
    // Puts the real builder back under the same name. The lookups after it succeed without another
    // reset, so the earlier null was not kept.
    Snackbar::registerInterface();
    ASSERT_NE(Snackbar::shared(queue), nullptr);
    EXPECT_EQ(Snackbar::shared(queue)->objectName(), "snackbar");
}

}  // namespace
}  // namespace quorva
