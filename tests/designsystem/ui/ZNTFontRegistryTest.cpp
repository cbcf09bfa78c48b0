/*
 * Checks how font faces are registered and looked up, including what a lookup gives before
 * registration, after a failed one, and while a background one is running. The registry is state
 * shared by the whole process, so tests that reset it register the faces again before they end.
 * Lookups return no font for a face that is not available, and uiFont then falls back to the
 * preferred font of the style.
 */
#include "designsystem/ZNTFontRegistry.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QFontInfo>

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace ZNTDesignSystem {
namespace {

// Makes sure that the Qt application exists before each test, because Qt's font classes need it.
// Inside this namespace, testing means the design system's own helpers, so GoogleTest has to be
// written with leading colons.
class ZNTFontRegistryTest : public ::testing::Test {
protected:
    ZNTFontRegistryTest() { testing::ensureApplication(); }
};

TEST_F(ZNTFontRegistryTest, UnregisteredFaces_FallBackToThePreferredFontOfTheRelativeStyle) {
    // Faces may have been registered by an earlier test in the same process, so the registry is
    // emptied first.
    ZNTFontRegistry::resetForTesting();
    EXPECT_EQ(ZNTFontRegistry::font(ZNTFont::montserratBold, 14), std::nullopt);
    const QFont fallback = ZNTFontRegistry::uiFont(ZNTTextStyle2::text_bold_14, false);
    EXPECT_EQ(fallback, ZNTFontRegistry::preferredFont(ZNTRelativeTextStyle::headline));
    // The fallback must not happen to have the style's own size of 14, or the test could not tell
    // it from the real face.
    EXPECT_NE(fallback.pixelSize(), 14);
    // Leaves the faces registered for the tests that follow.
    testing::ensureFonts();
}

TEST_F(ZNTFontRegistryTest, MissingOrDamagedFilesLeaveTheFaceUnavailable) {
    ZNTFontRegistry::resetForTesting();
    const quorva::test::TemporaryDirectory temporary;
    const auto bundle = temporary.path();
    std::filesystem::create_directories(bundle / "designsystem" / "Fonts");
    // The temporary stream is closed at the end of this statement, so the damaged file is fully on
    // disk before registration reads it.
    std::ofstream(bundle / "designsystem" / "Fonts" / "Oswald-Regular.ttf") << "not a font";
    qputenv("QUORVA_BUNDLE_DIR", QByteArray::fromStdString(bundle.string()));
    // The temporary bundle has no file for this face, which covers the missing case. The next line
    // covers the damaged one.
    EXPECT_FALSE(ZNTFontRegistry::registerFont(ZNTFont::montserratBold));
    EXPECT_FALSE(ZNTFontRegistry::registerFont(ZNTFont::oswaldRegular));
    // The variable has to go before ensureFonts runs, or the faces would be looked for in the
    // temporary folder again.
    qunsetenv("QUORVA_BUNDLE_DIR");
    EXPECT_FALSE(ZNTFontRegistry::isAvailable(ZNTFont::oswaldRegular));
    EXPECT_EQ(ZNTFontRegistry::font(ZNTFont::montserratBold, 12), std::nullopt);
    std::filesystem::remove_all(bundle);
    // ensureFonts retries each face that is not available, so a failed attempt must not be
    // remembered as final.
    testing::ensureFonts();
    EXPECT_TRUE(ZNTFontRegistry::isAvailable(ZNTFont::oswaldRegular));
}

TEST_F(ZNTFontRegistryTest, EveryFaceRegistersUnderItsPostScriptName) {
    testing::ensureFonts();
    struct Expected {
        ZNTFont face;
        QString family;
        int weight;
        bool italic;
    };
    // One row for each combination to recognise. Weight and slant are listed apart from the
    // family, because several faces share the family name Montserrat.
    const Expected table[] = {
        {ZNTFont::montserratRegular, "Montserrat", QFont::Normal, false},
        {ZNTFont::montserratBold, "Montserrat", QFont::Bold, false},
        {ZNTFont::montserratSemiBoldItalic, "Montserrat", QFont::DemiBold, true},
        {ZNTFont::oswaldRegular, "Oswald", QFont::Normal, false},
        {ZNTFont::velmoraBlackItalic, "Velmora", QFont::Black, true},
        {ZNTFont::velmoraCompactBlackItalic, "Velmora Compact", QFont::Black, true},
        {ZNTFont::velmoraCotesHeavyItalic, "Velmora Cotes", QFont::ExtraBold, true},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(std::string(ZNTFonts::rawValue(row.face)));
        const auto font = ZNTFontRegistry::font(row.face, 13);
        ASSERT_TRUE(font.has_value());
        // QFontInfo describes the font that Qt really matched, while QFont only repeats the
        // request. A face that was not loaded would show up here as a substitute.
        const QFontInfo info(*font);
        // Only the start of the family name is compared, so a platform that adds something to it
        // still passes.
        EXPECT_TRUE(info.family().startsWith(row.family)) << info.family().toStdString();
        EXPECT_EQ(info.weight(), row.weight);
        EXPECT_EQ(info.italic(), row.italic);
        EXPECT_EQ(info.pixelSize(), 13);
    }
}

TEST_F(ZNTFontRegistryTest, TextStyleFontsUseTheirFaceAndSize_AndRegisteringTwiceChangesNothing) {
    testing::ensureFonts();
    const QFont medium12 = ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_12, true);
    EXPECT_EQ(medium12.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(medium12).weight(), QFont::Medium);
    // Registering a face that is already present reports success, and the font built from it
    // afterwards equals the earlier one.
    EXPECT_TRUE(ZNTFontRegistry::registerFont(ZNTFont::montserratMedium));
    EXPECT_EQ(ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_12, true), medium12);
}

// Started on its own thread: whoever asks for a face meanwhile waits until that face has been tried.
TEST_F(ZNTFontRegistryTest, ABackgroundRegistrationIsWaitedForByItsReaders) {
    ZNTFontRegistry::resetForTesting();
    ZNTFontRegistry::registerFontsInBackground();
    ZNTFontRegistry::registerFontsInBackground();  // started once
    // Asked for straight after the start, when the background work may still be running. An answer
    // of no font here would mean that the lookup did not wait.
    const auto font = ZNTFontRegistry::font(ZNTFont::velmoraCotesHeavyItalic, 16);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->pixelSize(), 16);
    for (ZNTFont face : ZNTFonts::allCases) {
        // Availability queries are checked for every face as well, not just for the one requested
        // above.
        EXPECT_TRUE(ZNTFontRegistry::isAvailable(face)) << ZNTFonts::rawValue(face);
    }
    ZNTFontRegistry::registerFonts();  // registers nothing again
    EXPECT_TRUE(ZNTFontRegistry::isAvailable(ZNTFont::montserratBold));
    // Drops what the background run registered and registers the faces again in the ordinary way
    // for later tests.
    ZNTFontRegistry::resetForTesting();
    testing::ensureFonts();
}

}  // namespace
}  // namespace ZNTDesignSystem
