/*
 * Checks a handful of small shared views: a hairline divider, a badge dot, a ticket background, a
 * separator cell and a hosting controller that conceals its navigation controller. The drawing
 * tests render widgets into images and sample pixels, either through drawn() at a chosen device
 * scale or by grabbing a shown parent. The others read properties from objects built directly,
 * from an interface file or within a controller stack. The fixture starts in the light appearance
 * with animations disabled, and puts light back at the end.
 */
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/Views/NewBadgeIconView.h"
#include "app/Utils/Views/RestrictedUIHostingController.h"
#include "app/Utils/Views/SeparatorTableViewCell.h"
#include "app/Utils/Views/TicketBackgroundView.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class SmallSharedViewsTest : public ::testing::Test {
protected:
    SmallSharedViewsTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
    }
    ~SmallSharedViewsTest() override { setCurrentAppearance(Appearance::light); }

    // The widget drawn on a transparent picture at a device scale.
    static QImage drawn(QWidget& widget, double scale) {
        // The picture is sized in device pixels: a widget of 30 by 1 at scale 2 gets an image of
        // 60 by 2.
        QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, painting uses logical coordinates and is scaled up to fill the
        // larger picture.
        image.setDevicePixelRatio(scale);
        // A new QImage holds uninitialised memory, and the tests tell painted pixels from others
        // by their alpha.
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which would otherwise make
        // untouched pixels opaque.
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

TEST_F(SmallSharedViewsTest, DividerLine_IsOnePhysicalPixelAcrossAtEveryScale) {
    for (const double scale : {1.0, 2.0, 3.0}) {
        for (const bool vertical : {false, true}) {
            SCOPED_TRACE(std::to_string(scale) + (vertical ? " vertical" : " horizontal"));
            DividerLine line;
            line.setVertical(vertical);
            // The widget is one logical pixel thick, so at scale 3 it spans three device pixels,
            // of which just one may be painted.
            line.resize(vertical ? QSize(1, 30) : QSize(30, 1));
            EXPECT_DOUBLE_EQ(line.thickness(scale), 1.0 / scale);
            EXPECT_EQ(vertical ? line.sizeHint().width() : line.sizeHint().height(), 1);
            const QImage image = drawn(line, scale);
            const QColor divider = *ResourceLookup::color(R::color::content_Divider());
            int painted = 0;
            const int across = vertical ? image.width() : image.height();
            // Walks across the thickness at the middle of the line's length, away from its ends.
            for (int i = 0; i < across; ++i) {
                const QColor pixel = vertical ? image.pixelColor(i, image.height() / 2) : image.pixelColor(image.width() / 2, i);
                // A partly transparent pixel counts as painted, so a line blurred over two device
                // pixels fails. rgb() ignores alpha, which keeps the colour check separate.
                if (pixel.alpha() > 0) {
                    EXPECT_EQ(pixel.rgb(), divider.rgb());
                    ++painted;
                }
            }
            EXPECT_EQ(painted, 1) << "pixels painted across the line";
        }
    }
    // Built while light is current, so the dark colour can only come from reacting to the switch.
    DividerLine line;
    switchAppearance(Appearance::dark);
    EXPECT_EQ(line.lineColor(), ResourceLookup::color(R::color::content_Divider(), Appearance::dark));
}

TEST_F(SmallSharedViewsTest, NewBadgeIcon_RadiusIsHalfTheWidthItWasBuiltWith) {
    struct Case {
        QRect frame;
        double radius;
    };
    // The radius is half the frame's width: 12 gives 6, 8 gives 4 whatever the frame's offset, and
    // a null frame gives 0. The resize to 20 by 20 would give 10 if the radius were computed
    // again.
    for (const Case& c : {Case{QRect(0, 0, 12, 12), 6}, Case{QRect(4, 4, 8, 8), 4}, Case{QRect(), 0}}) {
        SCOPED_TRACE(c.frame.width());
        NewBadgeIconView dot(c.frame);
        dot.resize(20, 20);
        EXPECT_DOUBLE_EQ(dot.cornerRadius(), c.radius) << "not updated by a later resize";
        EXPECT_EQ(dot.fillColor(), ResourceLookup::color(R::color::content_Ternary()));
        EXPECT_TRUE(dot.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // Built square at zero size: drawn square, its corner fully painted.
    NewBadgeIconView square{QRect()};
    square.resize(10, 10);
    EXPECT_EQ(drawn(square, 1).pixelColor(0, 0).rgb(), ResourceLookup::color(R::color::content_Ternary())->rgb());
}

TEST_F(SmallSharedViewsTest, TicketBackground_CapsNeverStretch_AndTheLookFollowsTheAppearance) {
    // The shadow is a graphics effect, drawn for widgets on screen.
    QWidget screen;
    screen.resize(400, 300);
    auto& shortTicket = *new TicketBackgroundView(&screen);
    shortTicket.setGeometry(10, 10, 120, 110);
    auto& tallTicket = *new TicketBackgroundView(&screen);
    tallTicket.setGeometry(200, 10, 120, 260);
    screen.show();
    // Stops here when the card picture is absent, since the pixel comparisons below rely on it.
    ASSERT_TRUE(shortTicket.cardImage().has_value());
    // Grabs from the parent and not from the ticket, so the picture shows the ticket composed on
    // its screen, effect included.
    const auto shown = [&](const QWidget& ticket) { return screen.grab(ticket.geometry()).toImage(); };
    const QImage a = shown(shortTicket);
    const QImage b = shown(tallTicket);
    EXPECT_EQ(a.copy(0, 0, 120, 10), b.copy(0, 0, 120, 10)) << "top cap";
    // The caps take 10 rows at the top and 70 at the bottom. That leaves 30 rows to stretch in the
    // ticket 110 high and 180 in the one 260 high; the bottom caps start at rows 40 and 190.
    EXPECT_EQ(a.copy(0, 110 - 70, 120, 70), b.copy(0, 260 - 70, 120, 70)) << "bottom cap";
    EXPECT_EQ(a.pixelColor(60, 50).rgb(), ResourceLookup::color(R::color::background_Reverse())->rgb())
        << "the card is drawn in the tint colour";

    EXPECT_EQ(shortTicket.shadow().offset, QPointF(0, 4));
    // Compared as float, because 0.3 has no exact binary form and would differ between float and
    // double.
    EXPECT_FLOAT_EQ(static_cast<float>(shortTicket.shadow().opacity), 0.3F);
    EXPECT_DOUBLE_EQ(shortTicket.shadow().radius, 4);
    switchAppearance(Appearance::dark);
    EXPECT_EQ(shortTicket.tintColor(), ResourceLookup::color(R::color::background_Reverse(), Appearance::dark));
    EXPECT_EQ(shortTicket.shadow().color, ResourceLookup::color(R::color::Shadow(), Appearance::dark));
    EXPECT_NE(shortTicket.graphicsEffect(), nullptr);
    EXPECT_EQ(shown(shortTicket).pixelColor(60, 50).rgb(),
              ResourceLookup::color(R::color::background_Reverse(), Appearance::dark)->rgb());
}

TEST_F(SmallSharedViewsTest, SeparatorCell_FromItsInterfaceFileShowsNoSelection) {
    // The cell class has to be registered before the nib is instantiated, so that the file's
    // object can be created as this type.
    SeparatorTableViewCell::registerInterface();
    const auto objects = platform::ui::Nib(R::nib::separatorTableViewCell().name, nullptr).instantiate();
    ASSERT_EQ(objects.size(), 1u);
    // Takes ownership of the instantiated object, so it is deleted even if the cast check below
    // ends the test.
    std::unique_ptr<QObject> owned(objects.front());
    auto* cell = dynamic_cast<SeparatorTableViewCell*>(owned.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->selectionStyle(), platform::ui::TableViewCellSelectionStyle::none);
    EXPECT_EQ(SeparatorTableViewCell().selectionStyle(), platform::ui::TableViewCellSelectionStyle::standard)
        << "only the interface file makes it inert";
}

TEST_F(SmallSharedViewsTest, RestrictedHosting_HidesTheNavigationControllerFromItselfAndItsContent) {
    auto plain = std::make_shared<platform::ui::ViewController>();
    auto navigation = std::make_shared<platform::ui::NavigationController>(plain);
    auto host = std::make_shared<RestrictedUIHostingController<QWidget>>(new QWidget);
    auto content = std::make_shared<platform::ui::ViewController>();
    // The host is pushed before it gets its child, so the content sits one level below a screen
    // that is itself in the stack.
    navigation->pushViewController(host, false);
    host->addChild(content);
    // The control case: an ordinary controller in the same stack finds it, so the two nulls below
    // come from the host.
    EXPECT_EQ(plain->navigationController(), navigation.get()) << "a screen in the stack sees it";
    EXPECT_EQ(host->navigationController(), nullptr);
    EXPECT_EQ(content->navigationController(), nullptr);
    EXPECT_EQ(host->view(), host->rootView());
}

}  // namespace
}  // namespace quorva
