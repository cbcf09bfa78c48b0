/*
 * Checks the lookup of sport icons, flags and folder contents, and the drawing of SVG files.
 * Lookups go by name or id and return nothing when there is no image, except sport icons, which
 * fall back to a common pictogram. The last test writes its own SVG file in a temporary folder and
 * changes it between calls, to see that drawings follow the file.
 */
#include "designsystem/ZNTImages.h"

#include "tests/Support/TemporaryDirectory.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace ZNTDesignSystem {
namespace {

// Creates the Qt application before each test, through the same helper that the font tests use.
class ZNTImagesTest : public ::testing::Test {
protected:
    ZNTImagesTest() { testing::ensureApplication(); }
};

TEST_F(ZNTImagesTest, SportIcons_FallBackToTheAllSportsPictogram) {
    const auto all = ZNTImages::allSportsIcon();
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), QSize(128, 128));
    // 0 and 1 always give the all-sports pictogram, an id without artwork too.
    for (long long id : {0LL, 1LL, 999LL}) {
        SCOPED_TRACE(id);
        const auto icon = ZNTImages::sportIcon(id);
        ASSERT_TRUE(icon.has_value());
        // Equal content with the common pictogram is what shows that the fallback was used, since
        // the call itself gives no sign of it.
        EXPECT_EQ(*icon, *all);
    }
    EXPECT_EQ(ZNTImages::sportIconName(2100), "Sport/ico_2100_128");
    const auto hockey = ZNTImages::sportIcon(2100);
    ASSERT_TRUE(hockey.has_value());
    // An id with artwork of its own must differ from the pictogram, or the fallback checks above
    // would prove nothing.
    EXPECT_NE(*hockey, *all);
}

TEST_F(ZNTImagesTest, FlagsByCodeUnchanged) {
    const auto france = ZNTImages::flagIcon("france");
    ASSERT_TRUE(france.has_value());
    EXPECT_EQ(france->size(), QSize(32, 24));
    EXPECT_EQ(ZNTImages::flagIcon("zz"), std::nullopt);
    // Codes are matched letter for letter, so the capital makes this unknown. Unlike sport icons,
    // flags have no fallback.
    EXPECT_EQ(ZNTImages::flagIcon("France"), std::nullopt);
    // A code that climbs into another folder gives nothing, even though it is shaped like the path
    // of a sport icon.
    EXPECT_EQ(ZNTImages::flagIcon("../Sport/ico_100_128"), std::nullopt);
}

// What the screens draw ahead: every image of the folder by the name they ask for, no dark variant.
TEST_F(ZNTImagesTest, NamesOfAFolder_AreTheImagesAskedForWithoutDarkVariants) {
    const auto flags = ZNTImages::names("Flag");
    EXPECT_NE(std::find(flags.begin(), flags.end(), "Flag/france"), flags.end());
    const auto sports = ZNTImages::names("Sport");
    // The listed names include the folder and leave out the extension, the form that sportIconName
    // returns, so they can be passed straight to image.
    EXPECT_NE(std::find(sports.begin(), sports.end(), ZNTImages::sportIconName(2100)), sports.end());
    for (const auto& name : sports) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find("~dark"), std::string::npos);
        // Each listed name must also lead to an image, here at a small size of 8 by 8.
        EXPECT_TRUE(ZNTImages::image(name, QSize(8, 8)).has_value());
    }
    EXPECT_TRUE(std::is_sorted(sports.begin(), sports.end()));
    // A folder name that climbs out, like one that does not exist, gives an empty list and not an
    // error.
    EXPECT_TRUE(ZNTImages::names("../Flag").empty());
    EXPECT_TRUE(ZNTImages::names("NoSuchFolder").empty());
}

// Drawings are kept per file and size; a file written again is drawn again, a missing one is none.
TEST_F(ZNTImagesTest, SvgDrawings_FollowTheFileOnDisk) {
    quorva::test::TemporaryDirectory folder;
    const auto path = folder.path() / "square.svg";
    const QString file = QString::fromStdString(path.string());
    // Replaces the whole file with a 4 by 4 square of one colour. The temporary stream closes at
    // the end of the statement, so the content is on disk before the next drawing.
    const auto write = [&](const char* fill) {
        std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                            << "<rect width='4' height='4' fill='" << fill << "'/></svg>";
    };
    // Asked before the file exists. The same path and size are asked again after the first write,
    // so a miss must not be kept.
    EXPECT_EQ(renderSvg(file, QSize(8, 8)), std::nullopt);

    write("red");
    const auto red = renderSvg(file, QSize(8, 8));
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(renderSvg(file, QSize(8, 8)), red);
    // The same file at another size is a separate drawing, not the 8 by 8 one returned again.
    EXPECT_EQ(renderSvg(file, QSize(2, 2))->size(), QSize(2, 2));
    // A default QSize is not a valid size, so there is nothing to draw into and no image comes
    // back.
    EXPECT_EQ(renderSvg(file, QSize()), std::nullopt);
    // Without a requested size, the width and height written in the SVG decide, here 4 by 4.
    EXPECT_EQ(renderSvgAtOwnSize(file)->size(), QSize(4, 4));

    // Both sizes were drawn in red just before, so blue pixels below show that the kept drawings
    // were replaced. The new content is also one byte longer than the old.
    write("blue");
    EXPECT_EQ(renderSvg(file, QSize(8, 8))->pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(renderSvgAtOwnSize(file)->pixelColor(2, 2), QColor(Qt::blue));
}

}  // namespace
}  // namespace ZNTDesignSystem
