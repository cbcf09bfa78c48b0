// The scanner on an offscreen window, its camera a stand-in fed frame by frame on a manual
// clock: a ticket held before it for 20 seconds is checked once and its result stays up, closed
// only by its button; the same ticket taken away and shown again is checked again. A picked
// picture that holds no code is said unreadable.
#include "app/Feature/Scan/Presentation/ScanViewController.h"

#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Feature/Scan/Presentation/ScanFakes.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include <QtWidgets/QGraphicsOpacityEffect>
#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTicket = "QS;01;20261212;0412;1250;1200;A1";

// A camera whose frames come when the test hands them over, while it runs.
class ManualFrameSource final : public ScanFrameSource {
public:
    void setHandlers(FrameHandler onFrame, FailureHandler) override { m_onFrame = std::move(onFrame); }
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    bool isStillPicture() const override { return still; }
    void deliver(const QImage& frame) {
        if (m_running && m_onFrame) m_onFrame(frame);
    }

    // A picked picture rather than a camera.
    bool still = false;

private:
    FrameHandler m_onFrame;
    bool m_running = false;
};

// A portrait photo of a sheet, with the ticket's code where a player holds it in the target.
QImage sheet(const std::optional<std::string>& code) {
    QImage photo(720, 1280, QImage::Format_RGB32);
    photo.fill(Qt::white);
    if (code) {
        const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::DataMatrix).setMargin(4).encode(*code, 160, 160);
        QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < bits.height(); ++y) {
            for (int x = 0; x < bits.width(); ++x) image.scanLine(y)[x] = bits.get(x, y) ? 0 : 255;
        }
        QPainter(&photo).drawImage(QPoint(360 - image.width() / 2, 512 - image.height() / 2), image);
    }
    return photo;
}

class ScanViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    ScanViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        auto frames = std::make_unique<ManualFrameSource>();
        source = frames.get();
        controller = std::make_shared<ScanViewController>(presenter, std::move(frames), queue->clock());
        window.resize(390, 844);
        window.show();
        window.setRootViewController(controller);
    }
    // Frames 100 ms apart for `duration`, each read as the camera delivers it.
    void hold(const QImage& frame, std::chrono::milliseconds duration) {
        for (auto shown = 0ms; shown < duration; shown += 100ms) {
            source->deliver(frame);
            queue->advance(100ms);
            QCoreApplication::processEvents();
        }
    }
    QWidget* visible(const char* identifier) {
        for (QWidget* widget : window.findChildren<QWidget*>(QString::fromLatin1(identifier))) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // The result pop-in with its title, painted over the preview once the loading has gone.
    bool showsResult() {
        auto* title = qobject_cast<QLabel*>(visible("vod.evidavozide.scan.popin.title"));
        if (!title || controller->isLoadingShown() || !testsupport::animationsAtRest()) return false;
        if (title->text() != QString::fromStdString(ScanPopinUIModel::title(ScanPopinStyle::win)).toUpper()) return false;
        const QImage shot = window.grab().toImage();
        const QPoint header = title->parentWidget()->mapTo(&window, QPoint(2, 2));
        return shot.pixelColor(header) == title->parentWidget()->palette().color(title->parentWidget()->backgroundRole());
    }

    testsupport::ShortAnimations animations;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<PendingScanUseCase> useCase = std::make_shared<PendingScanUseCase>();
    std::shared_ptr<ScanPresenter> presenter =
        std::make_shared<ScanPresenter>(useCase, queue, std::make_shared<RecordingScanTracking>());
    ManualFrameSource* source = nullptr;
    std::shared_ptr<ScanViewController> controller;
    platform::ui::Window window;
};

TEST_F(ScanViewControllerTest, ATicketHeldTwentySecondsIsCheckedOnce_AndAgainOnceItHasLeftTheFrame) {
    const QImage ticket = sheet(kTicket);
    const QImage empty = sheet(std::nullopt);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return visible("vod.evidavozide.scan.preview") != nullptr; }));

    hold(ticket, 300ms);
    ASSERT_EQ(useCase->texts, std::vector<std::string>{kTicket}) << "the ticket in the target is read";
    EXPECT_TRUE(controller->isLoadingShown());
    useCase->answer(ScannedWagerStatus::win(1250));
    queue->runUntilIdle();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return showsResult(); }));

    // Held there: the camera runs again and reads it, and nothing more is asked.
    hold(ticket, 20s);
    EXPECT_EQ(useCase->texts.size(), 1u);
    EXPECT_TRUE(showsResult()) << "the result stays up, with no loading over it";

    // Its button closes the result, which does not come back while the ticket stays.
    auto* close = visible("vod.evidavozide.scan.popin.button");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        return !visible("vod.evidavozide.scan.popin") && visible("vod.evidavozide.scan.centerCode.message");
    }));
    hold(ticket, 3s);
    EXPECT_EQ(useCase->texts.size(), 1u);
    EXPECT_FALSE(visible("vod.evidavozide.scan.popin"));

    // Taken away, then shown again: checked again.
    hold(empty, 1500ms);
    hold(ticket, 300ms);
    EXPECT_EQ(useCase->texts.size(), 2u);
}

// A result fades in over the preview as the centre message fades out; its amount follows the
// body directly, in its own style.
TEST_F(ScanViewControllerTest, AResultFadesIn_WithItsAmountRightAfterTheBodyInItsOwnStyle) {
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return visible("vod.evidavozide.scan.preview") != nullptr; }));
    hold(sheet(kTicket), 300ms);
    useCase->answer(ScannedWagerStatus::win(1250));
    queue->runUntilIdle();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return visible("vod.evidavozide.scan.popin") != nullptr; }));
    auto* popin = visible("vod.evidavozide.scan.popin");
    auto* fading = qobject_cast<QGraphicsOpacityEffect*>(popin->graphicsEffect());
    ASSERT_NE(fading, nullptr) << "the pop-in shows at once, without fading in";
    EXPECT_LT(fading->opacity(), 1.0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return showsResult(); }));
    EXPECT_EQ(popin->graphicsEffect(), nullptr);
    EXPECT_FALSE(visible("vod.evidavozide.scan.centerCode.message"));

    auto* body = dynamic_cast<ZNTLabel*>(visible("vod.evidavozide.scan.popin.body"));
    ASSERT_NE(body, nullptr);
    const QString bodyText = QString::fromStdString(R::string::scan::popinBodyWinWithGain());
    const QString amount = QString::fromStdString(ScanPopinUIModel::amountText(1250));
    EXPECT_EQ(body->text(), bodyText + amount);
    const AttributedString& shown = *body->attributedText();
    EXPECT_EQ(shown.attributesAt(0), styledText(bodyText, ZNTTextStyle::m_14_medium_darkblue, Qt::AlignHCenter).attributesAt(0));
    EXPECT_EQ(shown.attributesAt(static_cast<int>(bodyText.size())),
              styledText(amount, ZNTTextStyle::m_14_bold_darkgreen).attributesAt(0));
}

// A camera keeps looking through frames without a code; a picked picture without one, read for
// a second, says it could not be read and stops.
TEST_F(ScanViewControllerTest, ACameraKeepsLooking_AndAPickedPictureWithoutACodeSaysItCouldNotBeRead) {
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return visible("vod.evidavozide.scan.preview") != nullptr; }));
    hold(sheet(std::nullopt), 5s);
    EXPECT_TRUE(source->isRunning());
    EXPECT_FALSE(visible("errorAlert.title"));

    source->still = true;
    hold(sheet(std::nullopt), 2s);
    EXPECT_FALSE(source->isRunning());
    EXPECT_TRUE(useCase->texts.empty());
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        auto* title = dynamic_cast<ZNTLabel*>(visible("errorAlert.title"));
        auto* body = dynamic_cast<ZNTLabel*>(visible("errorAlert.body"));
        return title && body && title->text() == QString::fromStdString(R::string::scan::captureFailedTitle()) &&
               body->text() == QString::fromStdString(R::string::scan::captureFailedBody());
    }));
}

}  // namespace
}  // namespace quorva::test
