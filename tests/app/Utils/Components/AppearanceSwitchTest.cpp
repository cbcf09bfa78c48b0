#include "app/Utils/DesignSystem/AppearanceSwitch.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DashLine.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QtCore/QPointer>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// A screen with the three kinds of element whose colours come from named resources.
class ColouredScreen final : public platform::ui::ViewController {
public:
    void viewDidLoad() override {
        button = new PrimaryButton(QRect(16, 16, 200, 48), view());
        button->setTitle(QString("Valider"));
        label = new ZNTLabel(view());
        label->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
        label->setText(QString("MMMM"));
        label->setGeometry(16, 80, 200, 24);
        divider = new DashLine(view());
        divider->setGeometry(16, 120, 200, 4);
    }
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection>) override { ++traitChanges; }

    QPointer<PrimaryButton> button;
    QPointer<ZNTLabel> label;
    QPointer<DashLine> divider;
    int traitChanges = 0;
};

using test::near;
using test::shows;

class AppearanceSwitchTest : public ::testing::Test {
protected:
    AppearanceSwitchTest() {
        ZNTDesignSystem::testing::ensureFonts();
        switchAppearance(Appearance::light);
    }
    ~AppearanceSwitchTest() override { switchAppearance(Appearance::light); }
};

TEST_F(AppearanceSwitchTest, ReachesEveryWidgetOfAShownScreen) {
    platform::ui::Window window;
    window.resize(390, 300);
    auto screen = std::make_shared<ColouredScreen>();
    window.setRootViewController(screen);
    window.makeKeyAndVisible();

    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        switchAppearance(appearance);
        const QImage shown = window.grab().toImage();
        const QPoint buttonTop = screen->button->mapTo(&window, QPoint(4, 0));
        EXPECT_TRUE(near(shown.pixelColor(buttonTop),
                         *ResourceLookup::color(R::color::background_Gradient2_start(), appearance)))
            << shown.pixelColor(buttonTop).name().toStdString();
        const QImage label = shown.copy(QRect(screen->label->mapTo(&window, QPoint(0, 0)), screen->label->size()));
        EXPECT_TRUE(shows(label, *ResourceLookup::fontAndColor(ZNTTextStyle::m_14_medium_darkblue, appearance).second));
        const QPoint dash = screen->divider->mapTo(&window, QPoint(2, 0));
        EXPECT_TRUE(near(shown.pixelColor(dash), *ResourceLookup::color(R::color::content_Divider(), appearance)))
            << shown.pixelColor(dash).name().toStdString();
    }
    EXPECT_EQ(screen->traitChanges, 2);
    EXPECT_EQ(window.traitCollection().userInterfaceStyle, platform::ui::UserInterfaceStyle::light);
}

}  // namespace
}  // namespace quorva
