// The modules the app loads at their first use: one missing, or not the one asked for, leaves
// the scan without a camera or code reading and the map without a device position, with the
// reason; the real ones load from the build's modules folder and make their sources.
#include "app/Feature/PointOfSaleMap/Data/DevicePositionModule.h"
#include "app/Feature/PointOfSaleMap/Data/OnDemandDevicePositionSource.h"
#include "app/Feature/Scan/Presentation/ScanCameraModule.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace quorva {
namespace {

constexpr const char* kTicket = "QS;01;20261212;0412;1250;1200;A1";

// Draws the text as a Data Matrix picture, set modules black (0) and the rest white (255).
// Grayscale8 holds one byte per pixel, which is why x indexes the scan line directly. The margin
// keeps a blank border around the code for the reader to find its edges.
QImage dataMatrix(const std::string& text) {
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::DataMatrix).setMargin(4).encode(text, 200, 200);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) image.scanLine(y)[x] = bits.get(x, y) ? 0 : 255;
    }
    return image;
}

// The handler writes into a local variable, so this suits only a source that answers before
// requestPosition returns. An empty result means that no answer came during the call.
std::optional<UserLocationResult> askPosition(DevicePositionSourceProtocol& source) {
    std::optional<UserLocationResult> answer;
    source.requestPosition([&](UserLocationResult result) { answer = std::move(result); });
    return answer;
}

TEST(AppModulesTest, AMissingOrWrongModuleLeavesTheScanWithoutCameraAndTheMapWithoutPosition) {
    struct Case {
        const char* name;
        std::string scanFile;
        std::string positionFile;
        const char* reason;
    };
    const QImage code = dataMatrix(kTicket);
    // The second case swaps the two real file names: each library exists, but it lacks the entry
    // the other loader looks for. That separates "has no entry" from "cannot be loaded".
    for (const Case& c : {Case{"missing", "libquorva_no_such_module.so", "libquorva_no_such_module.so", "cannot be loaded"},
                          Case{"each other's", kDevicePositionModuleFileName, kScanCameraModuleFileName, "has no entry"}}) {
        SCOPED_TRACE(c.name);
        const auto scan = ScanCameraModule::load(c.scanFile);
        EXPECT_FALSE(scan.isLoaded());
        // The error has to name the file as well as the reason, so that a log line alone tells
        // which module failed.
        EXPECT_NE(scan.error().find(c.scanFile), std::string::npos) << scan.error();
        EXPECT_NE(scan.error().find(c.reason), std::string::npos) << scan.error();
        EXPECT_FALSE(scan.isCameraAvailable());
        EXPECT_EQ(scan.makeCameraFrameSource(), nullptr);
        // This is the same readable picture the real module decodes in the next test, so the empty
        // result comes from the module not being loaded.
        EXPECT_EQ(scan.readDataMatrix(code, code.rect()), std::nullopt);

        const auto position = DevicePositionModule::load(c.positionFile);
        EXPECT_FALSE(position.isLoaded());
        EXPECT_NE(position.error().find(c.positionFile), std::string::npos) << position.error();
        EXPECT_NE(position.error().find(c.reason), std::string::npos) << position.error();
        OnDemandDevicePositionSource device([&] { return position.makeDevicePositionSource(); });
        EXPECT_FALSE(device.isAvailable());
        // A request without a module still gets its answer, a failure, so a caller waiting for the
        // position is not left hanging.
        EXPECT_EQ(askPosition(device), std::optional<UserLocationResult>(UserLocationError::failure));
    }
}

TEST(AppModulesTest, TheRealModulesLoad_ReadACode_AndMakeTheirSourcesWhenFirstAsked) {
    const auto scan = ScanCameraModule::load(kScanCameraModuleFileName);
    ASSERT_TRUE(scan.isLoaded()) << scan.error();
    const QImage code = dataMatrix(kTicket);
    EXPECT_EQ(scan.readDataMatrix(code, code.rect()), std::optional<std::string>(kTicket));
    // The rectangle limits where the code is looked for: 8 by 8 pixels cannot hold even the
    // smallest square Data Matrix, which is 10 modules a side.
    EXPECT_EQ(scan.readDataMatrix(code, QRect(0, 0, 8, 8)), std::nullopt);
    // Qt Multimedia's pipelines are made only where there is a camera, as the scan does.
    if (scan.isCameraAvailable()) {
        const auto camera = scan.makeCameraFrameSource();
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->isRunning());
    }

    const auto position = DevicePositionModule::load(kDevicePositionModuleFileName);
    ASSERT_TRUE(position.isLoaded()) << position.error();
    // Counts the factory's calls: none when the source is built, one at the first isAvailable, and
    // still one after the second, because what the first call made is kept.
    int made = 0;
    OnDemandDevicePositionSource device([&] {
        ++made;
        return position.makeDevicePositionSource();
    });
    EXPECT_EQ(made, 0);
    device.isAvailable();  // whatever this desktop offers
    device.isAvailable();
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace quorva
