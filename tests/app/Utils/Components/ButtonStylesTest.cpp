/*
 * Checks the primary and secondary button styles on a DeclarativeButton: its size in a container
 * that is too tall, its font, its label and background colours in both appearances, and its look
 * while pressed. The style supplies the look and the button draws it, so one table of expected
 * colours serves both styles. A second test sends clicks through the window to check where a tap
 * counts.
 */
#include "app/Utils/Buttons/DeclarativeButton.h"
#include "app/Utils/Buttons/ZNTPrimaryButtonStyle.h"
#include "app/Utils/Buttons/ZNTSecondaryButtonStyle.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::near;
using test::shows;

struct StyleCase {
    const char* name;
    std::shared_ptr<const ButtonStyle> style;
    // The colours are kept as resources and not as fixed values, because each one is looked up
    // again for the appearance being checked.
    const ColorResource& label;
    const ColorResource& top;     // background at the top edge
    const ColorResource& bottom;  // background at the bottom edge
};

class ButtonStylesTest : public ::testing::Test {
protected:
    ButtonStylesTest() {
        ZNTDesignSystem::testing::ensureFonts();
        switchAppearance(Appearance::light);
    }
    ~ButtonStylesTest() override { switchAppearance(Appearance::light); }

    std::vector<StyleCase> cases() const {
        // The primary background runs between two colours; the secondary one is flat, so its top
        // and bottom name the same resource.
        return {{"primary", std::make_shared<ZNTPrimaryButtonStyle>(), R::color::content_White(),
                 R::color::background_Gradient2_start(), R::color::background_Gradient2_end()},
                {"secondary", std::make_shared<ZNTSecondaryButtonStyle>(), R::color::content_Primary_ZNT(),
                 R::color::background_Primary(), R::color::background_Primary()}};
    }
};

TEST_F(ButtonStylesTest, InATallContainer_AsWideAsIt_AtMost48High_LabelAndBackgroundFromTheStyle) {
    for (const StyleCase& row : cases()) {
        SCOPED_TRACE(row.name);
        QWidget container;
        auto* layout = new QVBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* button = new DeclarativeButton("Valider mon code", row.style);
        // Adding it to the layout makes the container its parent, which then deletes it.
        layout->addWidget(button);
        container.resize(320, 400);
        container.show();
        // Applies the layout at once, so the sizes can be read without running the event loop.
        layout->activate();
        EXPECT_EQ(button->width(), 320);
        // The container offers 400, so this shows the style's limit and not the space available.
        EXPECT_EQ(button->height(), 48);
        EXPECT_EQ(button->buttonStyle().labelFont(),
                  ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_14));

        for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
            switchAppearance(appearance);
            const QImage drawn = button->grab().toImage();
            EXPECT_TRUE(near(drawn.pixelColor(2, 0), *ResourceLookup::color(row.top, appearance)));
            // Row 47 is the last one of a button 48 high, where a gradient has reached its end
            // colour.
            EXPECT_TRUE(near(drawn.pixelColor(2, 47), *ResourceLookup::color(row.bottom, appearance)));
            // Cuts the middle 120 columns out of 320, from 100 to 219, where the centred label
            // lies.
            EXPECT_TRUE(shows(drawn.copy(100, 0, 120, 48), *ResourceLookup::color(row.label, appearance)));
            // The same look while pressed.
            button->setDown(true);
            // The whole picture must match, so any dimming or shift while pressed fails.
            EXPECT_EQ(button->grab().toImage(), drawn);
            button->setDown(false);
        }
        // The next row builds its button in light, as the first one did.
        switchAppearance(Appearance::light);
    }
}

TEST_F(ButtonStylesTest, ATapRunsTheAction) {
    QWidget container;
    auto* button = new DeclarativeButton("Continuer", std::make_shared<ZNTSecondaryButtonStyle>(), &container);
    button->setGeometry(0, 0, 300, 48);
    container.resize(300, 100);
    container.show();
    int taps = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++taps; });
    // Clicking the window lets Qt choose the widget under the point. The first click, at height
    // 24, is inside the button; the second, at 70, is below its 48 and must not count.
    QTest::mouseClick(container.windowHandle(), Qt::LeftButton, {}, QPoint(150, 24));
    QTest::mouseClick(container.windowHandle(), Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace quorva
