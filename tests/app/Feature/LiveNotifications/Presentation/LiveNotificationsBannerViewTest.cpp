// The my-bets banner as drawn: its card and tag on their own colours in both appearances, and
// its sentence read with the spaces between its parts.
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsBannerView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Positions are given in widget points but the grabbed image is in device pixels, so the point is
// scaled first: at a ratio of 2, (4, 95) reads pixel (8, 190).
QColor pixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at * widget->devicePixelRatioF()); }

TEST(LiveNotificationsBannerView, CardAndTagOnTheirColours_InBothAppearances) {
    // Widgets need a running application, and the fonts must be loaded before the banner is laid
    // out.
    ZNTDesignSystem::testing::ensureApplication();
    ZNTDesignSystem::testing::ensureFonts();
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::light ? "light" : "dark");
        // A process-wide setting, changed before the banner is built. The expected colours below
        // are looked up under the same setting.
        setCurrentAppearance(appearance);
        LiveNotificationsBannerView banner;
        banner.resize(390, 190);
        banner.ensurePolished();
        // The image is thrown away. Grabbing a widget that was never shown forces its layout, so
        // the card and the tag have their final sizes when their heights and widths are read
        // below.
        banner.grab();
        auto* card = banner.findChild<QWidget*>(QStringLiteral("vod.evidavozide.livenotifications.banner.card"));
        auto* tag = banner.findChild<QWidget*>(QStringLiteral("vod.evidavozide.livenotifications.banner.new"));
        // Both children are found by object name, so renaming either one in the view ends the test
        // here, before a null pointer is used.
        ASSERT_TRUE(card && tag);
        // Inside the card's left margin, and the tag's first pixels: nothing else drawn there.
        EXPECT_EQ(pixelOf(card, QPoint(4, card->height() / 2)).name(), ResourceLookup::color(R::color::background_Reverse())->name());
        EXPECT_EQ(pixelOf(tag, QPoint(1, tag->height() / 2)).name(), ResourceLookup::color(R::color::content_Primary_ZNT())->name());
        // The tag's right edge slants: its top corner square and filled, its bottom one 4 points in.
        const QString tagColour = ResourceLookup::color(R::color::content_Primary_ZNT())->name();
        const QString cardColour = ResourceLookup::color(R::color::background_Reverse())->name();
        // Mapped into the card because the slant leaves part of the tag's rectangle uncovered, and
        // only a grab of the card shows what lies behind it. Both points sit 2 points in from the
        // right edge: the upper one must be tag colour, the lower one card colour.
        const QPoint topRight = tag->mapTo(card, QPoint(tag->width() - 2, 1));
        const QPoint bottomRight = tag->mapTo(card, QPoint(tag->width() - 2, tag->height() - 1));
        EXPECT_EQ(pixelOf(card, topRight).name(), tagColour) << "top right corner";
        EXPECT_EQ(pixelOf(card, bottomRight).name(), cardColour) << "bottom right corner";
        // On the same bottom row, 4 points to the left, the tag is filled again, which bounds how
        // far the slant reaches.
        EXPECT_EQ(pixelOf(card, bottomRight - QPoint(4, 0)).name(), tagColour) << "4 points in from the bottom right";
    }
    // Puts the shared appearance back, so later tests in the same process do not start in dark.
    setCurrentAppearance(Appearance::light);
}

TEST(LiveNotificationsBannerView, TheSentenceKeepsItsSpacesBetweenItsParts) {
    ZNTDesignSystem::testing::ensureApplication();
    LiveNotificationsBannerView banner;
    auto* label = banner.findChild<QLabel*>(QStringLiteral("vod.evidavozide.livenotifications.banner.text"));
    ASSERT_NE(label, nullptr);
    // The label holds HTML, where runs of spaces collapse, so the text is compared as a document
    // renders it and not as the markup spells it.
    QTextDocument document;
    document.setHtml(label->text());
    // Raw text keeps non-breaking spaces as they are, while plain text would turn them into
    // ordinary ones and no longer equal the resource strings.
    const QString shown = document.toRawText();
    const QString parts[] = {QString::fromStdString(R::string::liveNotifications::bannerTextFirstPart()),
                             QString::fromStdString(R::string::liveNotifications::bannerTextSecondPart()),
                             QString::fromStdString(R::string::liveNotifications::bannerTextThirdPart())};
    // Fails if a space at a joint is lost in rendering, or if the markup adds any character of its
    // own.
    EXPECT_EQ(shown, parts[0] + parts[1] + parts[2]);
    // Each joint falls between two words.
    for (const QString& joint : {parts[0].right(1) + parts[1].left(1), parts[1].right(1) + parts[2].left(1)}) {
        // A joint is the last character of one part and the first of the next, so the space may
        // sit on either side. Both indexes need the parts to be non-empty.
        EXPECT_TRUE(joint[0].isSpace() || joint[1].isSpace()) << joint.toStdString();
    }
}

}  // namespace
}  // namespace quorva
