/*
 * Presents the loading alert over a test screen with and without a message, checks what is drawn
 * and placed once the fade has settled, then dismisses it. A second test loads the view without
 * presenting it and calls show and hide directly. Both rely on the loader being a child widget of
 * the container while loadingView points to the current one, or is null after hiding.
 */
#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"

#include "tests/app/Utils/PopIn/PopInTestScreen.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorva {
namespace {

// AnimatedLoader has no meta-object of its own, so Qt's typed lookups cannot tell it apart.
int loadersIn(const QWidget& container) {
    int count = 0;
    // Looks at direct children only, so a loader still parented to the container counts even if
    // its deletion is already queued.
    for (QObject* child : container.children()) count += dynamic_cast<AnimatedLoader*>(child) != nullptr ? 1 : 0;
    return count;
}

TEST(ZNTLoadingAlertViewController, ShownAsItsUsersDo_OverlayLoaderAndOptionalMessage) {
    struct Case {
        const char* name;
        std::optional<QString> message;
    };
    const Case cases[] = {{"no message", std::nullopt}, {"message", QString("Vérification du ticket…")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PopInTestScreen screen;
        auto loading = ZNTLoadingAlertViewController::instantiate();
        loading->message = c.message;
        loading->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
        loading->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
        screen.root->present(loading, true);
        // A failed ASSERT leaves the whole test, so the message case does not run when the first
        // one never settles.
        ASSERT_TRUE(screen.settle());

        EXPECT_EQ(loading->view()->palette().color(QPalette::Window), ResourceLookup::color(R::color::background_Overlay()));
        EXPECT_TRUE(loading->view()->autoFillBackground());
        // Drawn on the window once the fade has ended: the overlay darkens the screen beneath.
        ASSERT_TRUE(testsupport::animationsAtRest());
        const QImage painted = test::onScreen(screen.window);
        EXPECT_LT(painted.pixelColor(5, 5).lightness(), screen.root->view()->palette().color(QPalette::Window).lightness());
        EXPECT_EQ(loading->messageLabel()->isVisible(), c.message.has_value());
        // Without a message the right-hand side is an empty optional, which equals only another
        // empty optional: the label must report no text, not an empty string.
        EXPECT_EQ(loading->messageLabel()->text(), c.message);
        ASSERT_NE(loading->loadingView, nullptr);
        EXPECT_TRUE(loading->loadingView->isPlaying);
        EXPECT_EQ(loading->loadingView->parentWidget(), loading->loaderContainerView());
        EXPECT_EQ(loading->loadingView->geometry(), loading->loaderContainerView()->rect());
        // The screen underneath stays in place.
        EXPECT_TRUE(screen.root->isAppeared());

        bool hidden = false;
        loading->dismiss(true, [&] { hidden = true; });
        // The presentation is gone from the count as soon as dismiss returns, while the completion
        // callback waits for the fade to end.
        EXPECT_EQ(screen.presentedCount(), 0U);
        EXPECT_FALSE(hidden) << "the fade runs first";
        ASSERT_TRUE(screen.settle());
        EXPECT_TRUE(hidden);
    }
}

TEST(ZNTLoadingAlertViewController, ShowingTheLoaderTwiceKeepsOne_HidingStopsAndRemovesIt) {
    testing::PopInTestScreen screen;
    auto loading = ZNTLoadingAlertViewController::instantiate();
    loading->loadViewIfNeeded();
    QWidget& container = *loading->loaderContainerView();
    // A QPointer turns null when its object is destroyed, which is how the deletion is proved
    // further down.
    QPointer<AnimatedLoader> first = loading->loadingView;

    loading->showLoadingView(container);
    EXPECT_EQ(loading->loadingView, first);
    EXPECT_EQ(loadersIn(container), 1);

    loading->hideLoadingView();
    EXPECT_EQ(loading->loadingView, nullptr);
    // This is checked before the deletes are flushed, so hiding has to take the loader out of the
    // container at once.
    EXPECT_EQ(loadersIn(container), 0);
    testing::PopInTestScreen::flushDeletes();
    EXPECT_TRUE(first.isNull());
    loading->hideLoadingView();  // nothing left to hide

    // After a hide, showing again has to make a new loader and start it.
    loading->showLoadingView(container);
    EXPECT_EQ(loadersIn(container), 1);
    EXPECT_TRUE(loading->loadingView->isPlaying);
}

}  // namespace
}  // namespace quorva
