#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Views/MatchNavigationHeader.h"

#include "tests/Support/ShortAnimations.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

QRect onWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The header as the match screens show it: the title of a screen pushed on a stack, between the
// back button and a star.
TEST(MatchNavigationHeader, TheEventsNameShowsOnOneLineClearOfTheBarsItems_CutWhenLonger) {
    testsupport::ensureApplication();
    ZNTDesignSystem::testing::ensureFonts();
    setCurrentAppearance(Appearance::light);
    const testsupport::ShortAnimations animations;
    struct Case {
        const char* name;
        bool cut;
    };
    for (const Case& c : {Case{"Lyon - Marseille", false}, Case{"Tottenham - Manchester United", false},
                          Case{"Borussia Mönchengladbach - Manchester United", true}}) {
        SCOPED_TRACE(c.name);
        platform::ui::Window window;
        window.resize(390, 844);
        auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
        window.setRootViewController(stack);
        auto screen = std::make_shared<platform::ui::ViewController>();
        auto* header = new MatchNavigationHeader;
        header->configure(c.name, "Premier League", "gb");
        screen->navigationItem().setTitleView(header);
        auto* star = new QToolButton;
        star->setObjectName(QStringLiteral("star"));
        star->setFixedSize(32, 32);
        screen->navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(star));
        stack->pushViewController(screen, false);
        window.makeKeyAndVisible();
        ASSERT_TRUE(testsupport::animationsAtRest());

        auto* title = header->marketTitle();
        const QFontMetrics metrics(title->font());
        const QString shown = title->text().value_or(QString());
        EXPECT_EQ(title->accessibleName(), c.name) << "read out whole";
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << shown.toStdString();
        if (!c.cut) EXPECT_EQ(shown, c.name);
        const int textWidth = metrics.horizontalAdvance(shown);
        EXPECT_LE(textWidth, title->width()) << "one line holds it";
        EXPECT_LT(title->height(), 2 * metrics.lineSpacing()) << "one line high";
        EXPECT_FALSE(onWindow(title).intersects(onWindow(header->competTitle()))) << "above the competition's line";
        const QRect text(onWindow(title).center().x() - textWidth / 2, onWindow(title).top(), textWidth, title->height());
        EXPECT_FALSE(text.intersects(onWindow(stack->navigationBar()->backButton()))) << "clear of the back button";
        EXPECT_FALSE(text.intersects(onWindow(star))) << "clear of the star";
        const QImage painted = test::onScreen(window);
        const QColor white = ResourceLookup::fontAndColor(ZNTTextStyle::m_16_semibold_white).second.value_or(Qt::white);
        EXPECT_TRUE(test::shows(painted.copy(text), white)) << "the name painted";
        if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/match-header-%1.png").arg(textWidth));
    }
}

}  // namespace
}  // namespace quorva
