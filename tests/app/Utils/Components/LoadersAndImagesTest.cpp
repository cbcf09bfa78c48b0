/*
 * Checks the shimmer, the animated loader and the remote image view with time and network moved by
 * hand. The loader tests step clocks and frames themselves, with animations switched off and the
 * light appearance set before and after each test. The image tests hold back the transport's
 * answers so that the loading state can be examined first; answerHeld and then a run of the queue
 * deliver the image, in that order. The last test lets a short fade run and follows it to the
 * pixels on the screen.
 */
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/Support/ImageBytes.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QGraphicsOpacityEffect>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The appearance is shared by the whole process, so it is put back on the way out as well: a test
// that switches to dark would otherwise leave it so for whatever runs next.
class LoadersTest : public ::testing::Test {
protected:
    LoadersTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
        setCurrentAppearance(Appearance::light);
    }
    ~LoadersTest() override { setCurrentAppearance(Appearance::light); }
};

TEST_F(LoadersTest, ShimmersStartedTogetherRippleByTheirOffsets_AndStopWithoutAnotherPulse) {
    auto clock = std::make_shared<platform::ManualClock>();
    // The clock is static, shared by all shimmers, and has to be in place before either one
    // starts. The end of the test puts a system clock back so that later shimmers do not read this
    // one.
    ShimmerView::setClock(clock);
    ShimmerView first;
    ShimmerView second;
    second.initialOffset = 1;
    // Counted into the phase, seven seconds would add 175 hundredths to the initial 20 and give
    // 95. The 20 expected below is the phase of zero elapsed time, and an offset of one takes 10
    // from it.
    clock->advance(std::chrono::seconds(7));
    first.startAnimation();
    second.startAnimation();
    ASSERT_TRUE(first.lastPhase() && second.lastPhase());
    EXPECT_EQ(first.lastPhase()->hundredths, 20);
    EXPECT_EQ(second.lastPhase()->hundredths, 10);
    ASSERT_NE(first.animator(), nullptr);
    EXPECT_EQ(first.animator()->currentTime(), 800);  // 0.4 of a 2-second fade
    first.stopAnimation();
    EXPECT_EQ(first.animator(), nullptr);
    ShimmerView::setClock(std::make_shared<platform::SystemClock>());
}

// Frames are drawn when asked for, into the buffer of the one before; a frame handed out
// earlier keeps its pixels.
TEST_F(LoadersTest, AnimationView_DrawsTheCurrentFrameAtItsAspectFitSize_AndLeavesEarlierFramesAlone) {
    LottieAnimationView view;
    view.resize(200, 100);
    view.setAnimation(R::hostingBundle().pathForResource("animated_loader", "json"));
    ASSERT_TRUE(view.hasAnimation());
    const QImage first = view.renderedFrame();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(100, 100));  // the square animation fits the smaller side
    // A QImage shares its pixels when copied by assignment, so only a deep copy can reveal a later
    // frame being painted into the buffer that the first one still holds.
    const QImage firstCopy = first.copy();
    view.advance(view.totalFrames() / 2);
    const QImage later = view.renderedFrame();
    EXPECT_EQ(later.size(), first.size());
    EXPECT_NE(later, first);
    EXPECT_EQ(first, firstCopy);
    // Asking again without advancing gives the same picture: drawing a frame does not move the
    // animation on.
    EXPECT_EQ(view.renderedFrame(), later);
    view.resize(60, 80);
    EXPECT_EQ(view.renderedFrame().size(), QSize(60, 60));
}

TEST_F(LoadersTest, AnimatedLoader_PlaysTheLoaderOfTheAppearance_AndStaysStoppedOnceHidden) {
    // Allocated without a parent because stopAndRemove ends in the loader's own deletion; an
    // object on the stack would be destroyed twice.
    auto* loader = new AnimatedLoader;
    loader->resize(390, 600);
    loader->show();
    ASSERT_TRUE(loader->animationView()->animationPath());
    EXPECT_EQ(loader->animationView()->animationPath()->filename(), "animated_loader.json");
    EXPECT_TRUE(loader->animationView()->hasAnimation());
    EXPECT_GT(loader->animationView()->totalFrames(), 0u);
    // The 256-pixel square is centred: (390 - 256) / 2 = 67 and (600 - 256) / 2 = 172.
    EXPECT_EQ(loader->animationView()->geometry(), QRect(67, 172, 256, 256));

    setCurrentAppearance(Appearance::dark);
    loader->loadAnimation();
    EXPECT_EQ(loader->animationView()->animationPath()->filename(), "dark_animated_loader.json");

    loader->start();
    EXPECT_TRUE(loader->animationView()->isAnimationPlaying());
    // The loop never ends on its own.
    loader->animationView()->advance(loader->animationView()->totalFrames() * 3);
    EXPECT_TRUE(loader->animationView()->isAnimationPlaying());
    QPointer<AnimatedLoader> guard(loader);
    // Fetched before the removal. It can still be read after stopAndRemove because the deletion is
    // only posted, and happens when the deferred events are sent below.
    LottieAnimationView* view = loader->animationView();
    loader->stopAndRemove();
    EXPECT_FALSE(view->isAnimationPlaying()) << "stopping calls the completion, which must not replay";
    // No event loop runs here, so the posted deletion is delivered by hand; the QPointer then
    // turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// Adds a loader with its own temporary cache folder, so no image carries over from one test to the
// next.
class RemoteImageTest : public LoadersTest {
protected:
    RemoteImageTest() {
        // The source is larger than the views that load it, which makes decoding at a reduced size
        // visible in the result.
        transport->respond(200, test::pngBytes(QSize(400, 200), Qt::darkGreen));
        transport->holdAnswers();
    }
    test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>(clock);
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    std::shared_ptr<RemoteImageLoader> loader = std::make_shared<RemoteImageLoader>(
        transport, std::make_shared<ImageDiskCache>(directory / "images", clock), queue);
};

TEST_F(RemoteImageTest, ShimmerCoversTheViewWhileLoading_ImageDecodedAtTheSizeAtLoadStart) {
    RemoteImageView view;
    view.resize(200, 100);
    auto* shimmer = new ShimmerView;
    // The shimmer is created without a parent and becomes a child of the view here, so Qt deletes
    // it together with the view.
    view.setRemoteImage("https://cdn.example/promo.png", std::nullopt, ShimmerIndicator{shimmer}, std::nullopt, loader);
    EXPECT_EQ(shimmer->parentWidget(), &view);
    EXPECT_FALSE(shimmer->isHidden());
    EXPECT_EQ(shimmer->geometry(), view.rect());
    view.resize(300, 300);  // later size does not change the decoding target
    transport->answerHeld();
    queue->runUntilIdle();
    EXPECT_TRUE(shimmer->isHidden());
    ASSERT_TRUE(view.image());
    EXPECT_EQ(view.lastOptions()->downsampleSize, QSize(200, 100));
    EXPECT_EQ(view.lastOptions()->fadeDuration, 0.5);
    // An upper bound, since the scale factor is read from the options used and not fixed by the
    // test. The 300-pixel width set later plays no part.
    EXPECT_LE(view.image()->width(), static_cast<int>(200 * view.lastOptions()->scaleFactor));
}

TEST_F(RemoteImageTest, FullLoaderWithoutIndicatorShowsTheWhiteActivity) {
    RemoteImageView view;
    view.resize(100, 50);
    // No indicator is passed, and the view falls back to its built-in activity indicator.
    view.setRemoteImage("https://cdn.example/advert.png", std::nullopt, std::nullopt, std::nullopt, loader);
    EXPECT_EQ(view.currentIndicatorView(), view.activityIndicator());
    EXPECT_FALSE(view.activityIndicator()->isHidden());
    EXPECT_EQ(view.activityIndicator()->palette().color(QPalette::Highlight),
              *ResourceLookup::color(R::color::content_White()));
    transport->answerHeld();
    queue->runUntilIdle();
    EXPECT_TRUE(view.activityIndicator()->isHidden());
}

TEST_F(RemoteImageTest, ShortLoaderDecodesAtScaleTwo_AndKeepsTheIndicatorItFinds) {
    RemoteImageView view;
    view.resize(100, 50);
    view.setRemoteImage("https://cdn.example/splash.png", loader);
    // Unlike the full overload, the short one brings up no indicator of its own on a fresh view.
    EXPECT_EQ(view.currentIndicatorView(), nullptr);
    EXPECT_TRUE(view.activityIndicator()->isHidden());
    transport->answerHeld();
    queue->runUntilIdle();
    EXPECT_TRUE(view.activityIndicator()->isHidden());
    EXPECT_EQ(view.lastOptions()->scaleFactor, 2);
    EXPECT_EQ(view.lastOptions()->fadeDuration, 0.3);
    ASSERT_TRUE(view.image());
    // The 100x50 view at scale 2 gives 200x100 pixels, half of the 400x200 source in each
    // direction.
    EXPECT_EQ(view.image()->size(), QSize(200, 100));

    // After a full load with a shimmer, the short loader shows that shimmer again.
    auto* shimmer = new ShimmerView;
    view.setRemoteImage("https://cdn.example/promo.png", std::nullopt, ShimmerIndicator{shimmer}, std::nullopt, loader);
    transport->answerHeld();
    queue->runUntilIdle();
    view.setRemoteImage("https://cdn.example/splash.png", loader);
    EXPECT_EQ(view.currentIndicatorView(), shimmer);
    // This URL was already answered earlier in the test. The shimmer is showing all the same,
    // because the queue has not run since the call and so no completion has arrived.
    EXPECT_FALSE(shimmer->isHidden());
    EXPECT_TRUE(view.activityIndicator()->isHidden());
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A list row fades in through an effect of its own; the image inside fades in by itself, as an
// effect inside another is left unpainted by Qt, with a warning at each paint.
TEST_F(RemoteImageTest, FadesInByItsOwnPaintingInsideARowWithAnEffect_ToItsOpacity) {
    // Installed before anything is painted and read after both cases, so a painter warning from
    // either one fails the test.
    testsupport::QtMessageLog log;
    testsupport::ShortAnimations animations;
    struct Case {
        const char* name;
        double opacity;
    };
    for (const Case& c : {Case{"a current promotion", 1.0}, Case{"a past promotion", 0.5}}) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: white;"));
        window.resize(200, 100);
        auto* row = new QWidget(&window);
        row->setGeometry(window.rect());
        // The row at the end of its fade.
        auto* rowFade = new QGraphicsOpacityEffect(row);
        rowFade->setOpacity(1.0);
        row->setGraphicsEffect(rowFade);
        auto* image = new RemoteImageView(row);
        image->setGeometry(row->rect());
        image->setScaledContents(true);
        image->setOpacity(c.opacity);
        window.show();
        image->setRemoteImage("https://cdn.example/promo.png", std::nullopt, std::nullopt, std::nullopt, loader);
        transport->answerHeld();
        // The second case asks for a URL that the first has already stored, so its bytes can come
        // from the disk; running the queue delivers them either way.
        queue->runUntilIdle();
        EXPECT_EQ(image->fadeProgress(), 0.0) << "the fade starts";
        // The fade is under way without a graphics effect on the image, which is what lets it
        // paint inside the row's effect.
        EXPECT_EQ(image->graphicsEffect(), nullptr);
        // Paints at once, while the fade is still at its start, so a warning raised in mid-fade
        // reaches the log too.
        window.repaint();
        ASSERT_TRUE(testsupport::animationsAtRest());
        EXPECT_EQ(image->fadeProgress(), 1.0);

        const QColor shown = test::onScreen(window).pixelColor(100, 50);
        const QColor green(Qt::darkGreen);
        // Mixes the picture with the white behind it, channel by channel. Dark green is (0, 128,
        // 0): at opacity 0.5 red and blue give 127.5, rounded to 128, and green gives 64 + 127.5 =
        // 191.5, rounded to 192. At opacity 1 the green comes through unchanged.
        const auto blend = [&](int picture, int white) { return static_cast<int>(std::lround(c.opacity * picture + (1 - c.opacity) * white)); };
        EXPECT_TRUE(test::near(shown, QColor(blend(green.red(), 255), blend(green.green(), 255), blend(green.blue(), 255))))
            << shown.name().toStdString();
    }
    EXPECT_EQ(log.containing({"QPainter", "Painter not active"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorva
