// Pictures from outside decoded by the reader of their own format once checked, and a picture
// whose chunk claims gigabytes refused on every path before any decoder takes the memory.
#include "app/Utils/Images/PictureDecoder.h"

#include "app/Feature/Scan/Presentation/StillImageFrameSource.h"
#include "app/Utils/Images/ImageDiskCache.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Images/RemoteImageLoader.h"

#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/ImageBytes.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/concurrency/ManualQueue.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace quorva {
namespace {

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data, std::uint32_t claimed) {
    const std::string checked = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return bigEndian32(claimed) + checked + bigEndian32(static_cast<std::uint32_t>(crc));
}

// A one-pixel PNG of about 1 KB whose text chunk claims 2 GB, a well-formed picture otherwise:
// the PNG reader took the 2 GB before it gave up.
std::string pictureClaimingGigabytes() {
    const std::string png = test::pngBytes(QSize(1, 1), Qt::red);
    const std::string text = chunk("tEXt", std::string("Comment\0", 8) + std::string(1000, 'a'), 0x7f000000);
    return png.substr(0, 33) + text + png.substr(33);  // after the signature and the header chunk
}

std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PictureDecoder, DecodesThePicturesOfTheFormatsTheAppShows) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const std::string gif = std::string("GIF89a\x02\0\x01\0\x80\0\0\0\0\0\xff\xff\xff", 19) +
                            std::string(",\0\0\0\0\x02\0\x01\0\0\x02\x02\x44\x01\0;", 16);
    const struct {
        const char* name;
        std::string bytes;
        QSize fitting;
        QSize size;
    } cases[] = {
        {"PNG", encoded(picture, "PNG"), {}, {30, 20}},
        {"JPEG", encoded(picture, "JPEG"), {}, {30, 20}},
        {"BMP", encoded(picture, "BMP"), {}, {30, 20}},
        {"GIF", gif, {}, {2, 1}},
        {"SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)", {}, {40, 20}},
        {"PNG fitted", encoded(picture, "PNG"), {15, 15}, {15, 10}},
        {"JPEG fitted", encoded(picture, "JPEG"), {15, 15}, {15, 10}},
        // A drawing is drawn at any size: one that asks for gigapixels is drawn smaller.
        {"SVG past the bounds", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="50000"><rect width="10" height="10"/></svg>)", {}, {4096, 2048}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = PictureDecoder::decode(c.bytes, c.fitting);
        ASSERT_TRUE(decoded.isSuccess()) << decoded.error();
        EXPECT_EQ(decoded.value().size(), c.size);
    }
    // Formats the app does not show are not handed to their readers.
    EXPECT_TRUE(PictureDecoder::decode(encoded(picture, "PPM")).isFailure());
    EXPECT_TRUE(PictureDecoder::decode(encoded(picture, "XPM")).isFailure());
}

TEST(PictureDecoder, APictureClaimingGigabytesIsRefusedOnEveryPathWithoutTheMemory) {
    // The advert's view is a widget.
    testsupport::ensureApplication();
    const std::string picture = pictureClaimingGigabytes();
    ASSERT_LT(picture.size(), 2048u);
    const long before = peakResidentKilobytes();

    const auto decoded = PictureDecoder::decode(picture);
    ASSERT_TRUE(decoded.isFailure());
    EXPECT_EQ(decoded.error().rfind("picture refused:", 0), 0u) << "refused by the decoder, not before it: " << decoded.error();

    // Adverts, promotions and pages' pictures: the download shows the failure picture.
    test::TemporaryDirectory directory;
    auto clock = std::make_shared<platform::ManualClock>();
    auto queue = std::make_shared<platform::ManualQueue>(clock);
    auto transport = std::make_shared<test::FakeHttpTransport>();
    transport->respond(200, picture);
    auto loader = std::make_shared<RemoteImageLoader>(transport, std::make_shared<ImageDiskCache>(directory / "images", clock), queue);
    QImage failure(4, 4, QImage::Format_RGB32);
    failure.fill(Qt::gray);
    RemoteImageView view;
    view.resize(100, 50);
    view.setRemoteImage("https://cdn.example/advert.png", std::nullopt, std::nullopt, failure, loader);
    queue->runUntilIdle();
    ASSERT_TRUE(view.image());
    EXPECT_EQ(*view.image(), failure);

    // The scanner's picked file: unreadable.
    const QString path = QString::fromStdString((directory / "picked.png").string());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture.data(), static_cast<qint64>(picture.size()));
    file.close();
    StillImageFrameSource scanner([path] { return std::optional(path); });
    std::optional<ScanFrameSource::Failure> failed;
    scanner.setHandlers([](const QImage&) {}, [&](ScanFrameSource::Failure failure) { failed = failure; });
    scanner.start();
    EXPECT_EQ(failed, ScanFrameSource::Failure::unreadable);

    EXPECT_LT(peakResidentKilobytes() - before, 128 * 1024) << "the peak memory grew by kilobytes";
}

}  // namespace
}  // namespace quorva
