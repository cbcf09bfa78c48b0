// An icon of an image resource is drawn when first painted or asked about, and then shows what
// the image itself shows; a missing resource gives a null icon.
#include "app/Utils/DesignSystem/ResourceIconEngine.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/QtEventLoop.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quorva {
namespace {

// Every picture compared in these tests starts from the same format and the same transparent
// ground, so a difference can only come from what draw paints.
QImage onTransparent(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

TEST(ResourceIconEngineTest, DrawsOnFirstUseWhatTheImageShows) {
    testsupport::ensureApplication();
    const QSize size(24, 24);
    const ImageResource& resource = R::image::tabBarIconsHomeSelected();
    const auto expected = ResourceLookup::image(resource, size);
    ASSERT_TRUE(expected);
    // The reference is the image drawn without any icon, through the same helper as the painted
    // icon.
    const QImage direct = onTransparent(size, [&](QPainter& painter) { painter.drawImage(0, 0, *expected); });

    struct Use {
        std::string name;
        std::function<QImage(QIcon&)> draw;
    };
    // Both ways of using an icon have to trigger the drawing. The pixmap's image is converted
    // because images of different formats do not compare equal.
    const Use uses[] = {
        {"painted", [&](QIcon& icon) { return onTransparent(size, [&](QPainter& painter) { icon.paint(&painter, QRect(QPoint(), size)); }); }},
        {"as a pixmap", [&](QIcon& icon) { return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.name);
        // QIcon takes ownership of the engine, so it is not deleted here, and the raw pointer is
        // good only while an icon still holds it.
        auto* engine = new ResourceIconEngine(resource, size);
        QIcon icon(engine);
        const QIcon copy = icon;
        // Neither building the icon nor copying it may draw the image; the first use below does.
        EXPECT_FALSE(engine->isDrawn());
        EXPECT_EQ(use.draw(icon), direct);
        EXPECT_TRUE(engine->isDrawn());
        EXPECT_FALSE(copy.isNull());
    }
}

TEST(ResourceIconEngineTest, AMissingResourceIsANullIconThatDrawsNothing) {
    testsupport::ensureApplication();
    // The bundle is a real one and only the name is unknown, so it is the image lookup that fails.
    const ImageResource missing{R::image::tabBarIconsHomeSelected().bundle, "TabBarIcons/Home/noSuchImage"};
    const QIcon icon = ResourceLookup::icon(missing, QSize(24, 24));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(24, 24)).isNull());
    const QImage blank = onTransparent(QSize(24, 24), [](QPainter&) {});
    // Painting the null icon has to leave the canvas as it was, equal to one on which nothing was
    // drawn.
    EXPECT_EQ(onTransparent(QSize(24, 24), [&](QPainter& painter) { icon.paint(&painter, QRect(0, 0, 24, 24)); }), blank);
}

TEST(ResourceIconEngineTest, AnImageWithADarkVariantIsDrawnAgainAfterALookSwitch) {
    testsupport::ensureApplication();
    const QSize size(24, 24);
    const ImageResource stats{&R::hostingBundle(), "TombraSports/grid/stats"};
    const auto draw = [&](QIcon& icon) {
        return onTransparent(size, [&](QPainter& painter) { icon.paint(&painter, QRect(QPoint(), size)); });
    };
    // This one icon object is painted in light, dark and light again, so its engine has to notice
    // each switch by itself.
    QIcon icon = ResourceLookup::icon(stats, size);
    const QImage light = draw(icon);
    setCurrentAppearance(Appearance::dark);
    const auto dark = ResourceLookup::image(stats, size);
    const QImage drawnDark = draw(icon);
    // Light is restored before the first assertion, since a failed ASSERT_TRUE leaves the test at
    // once and would keep dark for later tests.
    setCurrentAppearance(Appearance::light);
    ASSERT_TRUE(dark);
    EXPECT_NE(drawnDark, light) << "the dark variant";
    // Differing from light is not enough: the picture has to equal the dark image drawn directly.
    EXPECT_EQ(drawnDark, onTransparent(size, [&](QPainter& painter) { painter.drawImage(0, 0, *dark); }));
    EXPECT_EQ(draw(icon), light) << "and the light one again";
}

}  // namespace
}  // namespace quorva
