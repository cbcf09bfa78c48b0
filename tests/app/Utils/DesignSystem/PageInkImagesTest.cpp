// Pictograms drawn on the page (sport pictograms, the filter and bin icons) read on it in both
// appearances: their ink differs clearly from the page's background, and an appearance switch
// brings the other variant. Navigation bar items are drawn in the bar's white tint.
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/SportIcon.h"

#include "designsystem/ZNTImages.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// The mean colour of the image's visible pixels, weighted by their opacity.
QColor inkOf(const QImage& image) {
    // This format holds colours not multiplied by alpha, so opacity is applied exactly once, in
    // the sums below.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, weight = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor pixel = argb.pixelColor(x, y);
            // An opaque black pixel and a white one at half opacity give 0.5 / 1.5, a grey of
            // about 0.33. Fully transparent pixels add nothing, whatever colour they hold.
            r += pixel.redF() * pixel.alphaF();
            g += pixel.greenF() * pixel.alphaF();
            b += pixel.blueF() * pixel.alphaF();
            weight += pixel.alphaF();
        }
    }
    // An image without a visible pixel has no ink: the result is an invalid colour, and the
    // division by zero is avoided.
    if (weight == 0) return {};
    return QColor::fromRgbF(static_cast<float>(r / weight), static_cast<float>(g / weight), static_cast<float>(b / weight));
}

// What the widget draws itself, on a transparent ground.
QImage drawnBy(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, so the widget's background does
    // not mix into the ink.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Lightness difference, 0 to 1.
double lightnessGap(const QColor& a, const QColor& b) {
    return std::abs(a.lightnessF() - b.lightnessF());
}

// The image is loaded only when load is called, so it is looked up under the appearance that is
// current at that moment.
struct PageImage {
    std::string name;
    std::function<std::optional<QImage>()> load;
};

std::vector<PageImage> pageImages() {
    std::vector<PageImage> images;
    for (long long sportId : {0LL, 100LL, 600LL, 700LL, 1100LL, 1200LL, 1250LL, 1900LL, 2100LL, 5000LL, 364700LL, 433100LL,
                              601600LL, 964500LL, 987654LL}) {
        // The id is captured by value because the lambda is called after the loop has ended.
        images.push_back({"sport " + std::to_string(sportId),
                          [sportId] { return ZNTDesignSystem::ZNTImages::sportIcon(sportId, QSize(32, 32)); }});
    }
    images.push_back({"filterIcon", [] { return ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(24, 24)); }});
    images.push_back(
        {"myselectionsBinIcon", [] { return ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(24, 24)); }});
    return images;
}

class PageInkImagesTest : public ::testing::Test {
protected:
    PageInkImagesTest() { ZNTDesignSystem::testing::ensureApplication(); }
    // The appearance is shared by the whole process. Putting light back in the destructor also
    // covers a test that a failed ASSERT ended early in dark.
    ~PageInkImagesTest() override { setCurrentAppearance(Appearance::light); }
};

TEST_F(PageInkImagesTest, EveryPageImageReadsOnThePageInBothAppearances) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        setCurrentAppearance(appearance);
        // Read after the switch, so that ink and page belong to the same appearance.
        const QColor page = *ResourceLookup::color(R::color::background_Primary());
        for (const auto& image : pageImages()) {
            SCOPED_TRACE(image.name + (appearance == Appearance::dark ? " dark" : " light"));
            const auto drawn = image.load();
            ASSERT_TRUE(drawn.has_value());
            // The gap has to exceed half the lightness scale: on a page of lightness 1.0, ink at
            // 0.4 passes with 0.6 and ink at 0.6 fails with 0.4.
            EXPECT_GT(lightnessGap(inkOf(*drawn), page), 0.5) << inkOf(*drawn).name().toStdString() << " on "
                                                              << page.name().toStdString();
        }
    }
}

TEST_F(PageInkImagesTest, SportIconTakesTheOtherVariantOnAnAppearanceSwitch) {
    SportIcon icon(100);
    icon.resize(16, 16);
    const auto lightInk = inkOf(drawnBy(icon));
    setCurrentAppearance(Appearance::dark);
    // The style change is sent by hand to this one widget, which is never shown. sendEvent
    // delivers it before returning, so the icon has handled it when it is drawn again.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(&icon, &change);
    const auto darkInk = inkOf(drawnBy(icon));
    // The comparison has a direction: in dark, the ink has to become lighter by more than half the
    // scale, not merely different.
    EXPECT_GT(darkInk.lightnessF(), lightInk.lightnessF() + 0.5);
}

TEST_F(PageInkImagesTest, NavigationBarItemsAreDrawnInTheBarsWhiteTint) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        setCurrentAppearance(appearance);
        auto screen = std::make_shared<platform::ui::ViewController>();
        auto navigation = std::make_shared<ZNTNavigationController>(screen);
        CounterIconView* favourites = ViewControllerHelpers::addFavoriteEventsNavigationItem(*screen, {});
        auto bin = std::make_shared<platform::ui::BarButtonItem>(
            QIcon(QPixmap::fromImage(*ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(24, 24)))));
        bin->setAccessibilityIdentifier("bin");
        screen->navigationItem().setLeftBarButtonItem(bin);
        platform::ui::Window window;
        window.resize(390, 200);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        // Handles the events posted by showing the window before the bar's button is looked up and
        // drawn.
        QCoreApplication::processEvents();
        // findChild matches object names, so the bar has to pass the item's accessibility
        // identifier on to the button it creates.
        auto* binButton = window.findChild<QToolButton*>("bin");
        ASSERT_NE(binButton, nullptr);
        // The casts give both pointers the one type that a braced list in a range-for needs.
        for (QWidget* item : {static_cast<QWidget*>(favourites), static_cast<QWidget*>(binButton)}) {
            SCOPED_TRACE(item->objectName().toStdString());
            // The same bound holds in light and dark, because the bar's items keep their white
            // tint while page images change theirs.
            EXPECT_GT(inkOf(drawnBy(*item)).lightnessF(), 0.9) << inkOf(drawnBy(*item)).name().toStdString();
        }
    }
}

}  // namespace
}  // namespace quorva
