// The legal page on a shown window: a switch of appearance while it is open rebuilds it in the
// new look where the player had scrolled, and its rules links still reach the presenter.
#include "app/Feature/Menu/Presentation/LegalAndRulesPresenter.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/Resources/Appearance.h"

#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The two rules addresses differ, so a link wired to the wrong one shows up in the opened list.
class SampleLegal final : public LegalAndRulesUseCaseProtocol {
public:
    std::string legalDirector() const override { return "Claire Dubois"; }
    platform::Url oddsBettingRulesUrl() const override { return platform::Url("https://rules.example/odds.pdf"); }
    platform::Url tombraSportsRulesUrl() const override { return platform::Url("https://rules.example/pool.pdf"); }
};

// Shows the real page in a real window inside a navigation controller. The application support is
// a base class, so it is set up before the page and window members are created and torn down after
// them.
struct LegalPage : testsupport::WithApplication {
    LegalPage() {
        ZNTDesignSystem::testing::ensureFonts();
        switchAppearance(Appearance::light);
        window.resize(390, 700);
        window.show();
        window.setRootViewController(std::make_shared<ZNTNavigationController>(page));
    }
    // The appearance is set through a free function and outlives the fixture, so it is put back to
    // light even when a test stops early on a failed ASSERT.
    ~LegalPage() { switchAppearance(Appearance::light); }

    // Text colour of the first label found, or an invalid colour if there is none. The labels are
    // looked up afresh at each call because a rebuild replaces them, and a kept pointer could
    // dangle.
    QColor ink() const {
        const auto labels = page->contentView()->findChildren<QLabel*>();
        return labels.empty() ? QColor() : labels.front()->palette().color(QPalette::WindowText);
    }

    std::vector<std::string> opened;
    std::shared_ptr<LegalAndRulesViewController> page = std::make_shared<LegalAndRulesViewController>(
        std::make_shared<LegalAndRulesPresenter>(std::make_shared<SampleLegal>(),
                                                 [this](const platform::Url& url) { opened.push_back(url.absoluteString()); }));
    platform::ui::Window window;
};

TEST(LegalAndRulesViewControllerTest, ASwitchOfAppearanceRebuildsThePageInTheNewLookWhereItWasScrolled) {
    LegalPage legal;
    // A scroll bar clamps its value to its maximum, so the test waits until the page is laid out
    // and long enough. Set earlier, 400 would be cut down and the position check would mean
    // nothing.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return legal.page->scrollView()->verticalScrollBar()->maximum() > 400; }));
    EXPECT_LT(legal.ink().lightness(), 128);
    legal.page->scrollView()->verticalScrollBar()->setValue(400);

    // The fixture starts in light, so going to dark first makes both steps real switches.
    for (const Appearance look : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(look == Appearance::dark ? "dark" : "light");
        switchAppearance(look);
        // Widgets released with deleteLater stay children until their deferred deletion is
        // delivered. Delivering it here keeps the old labels and buttons out of the lookups below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Lightness runs from 0 to 255, so 128 splits light ink from dark ink: the text must be
        // light in the dark look and dark in the light one.
        EXPECT_EQ(legal.ink().lightness() > 128, look == Appearance::dark);
        EXPECT_EQ(legal.page->scrollView()->verticalScrollBar()->value(), 400);
        EXPECT_EQ(legal.page->contentView()->findChildren<QPushButton*>().size(), 2u) << "built once, not added to";
    }

    // The rebuilt link is the one the player reaches.
    legal.page->scrollView()->ensureWidgetVisible(legal.page->buttonRulesBetting());
    // The click waits until the button is visible, and buttonRulesBetting is asked again so that
    // it gives the current button and not one from before the switches.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return legal.page->buttonRulesBetting()->isVisible(); }));
    QTest::mouseClick(legal.page->buttonRulesBetting(), Qt::LeftButton);
    EXPECT_EQ(legal.opened, (std::vector<std::string>{"https://rules.example/odds.pdf"}));
}

// The two rules links sit as the page spaces its elements: the first 16 points under the
// heading's text, the second 16 points under the first's, each as tall as its text.
TEST(LegalAndRulesViewControllerTest, TheRulesLinksStandSixteenPointsApartUnderTheirHeading) {
    LegalPage legal;
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return legal.page->buttonRulesTombraFoot() != nullptr; }));
    QPushButton* first = legal.page->buttonRulesBetting();
    QPushButton* second = legal.page->buttonRulesTombraFoot();
    legal.page->scrollView()->ensureWidgetVisible(second);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return second->isVisible() && first->isVisible(); }));
    // The text of a link is a label inside the button, so its height is taken from that child.
    const auto lineOf = [](const QWidget* widget) { return widget->findChild<QLabel*>(); };
    ASSERT_NE(lineOf(first), nullptr);
    // Wrapped text has a height that depends on its width, so it is computed for the width the
    // button really has.
    const int textHeight = lineOf(first)->heightForWidth(first->width());
    EXPECT_EQ(first->height(), textHeight) << "as tall as its text";
    // QRect's bottom() is top + height - 1, hence the extra 1. A first link at 100 with height 20
    // has its bottom at 119, and a second one at 136 gives 136 - 119 - 1 = 16.
    EXPECT_EQ(second->geometry().top() - first->geometry().bottom() - 1, 16);
    // The link above the first is the heading of the rules section.
    QWidget* above = nullptr;
    // Searches by position, not by text: among the labels that end above the first link, the
    // lowest one is kept.
    for (auto* label : legal.page->contentView()->findChildren<QLabel*>()) {
        // A label inside a button has its geometry in the button's coordinates, so comparing it
        // with positions on the page would be meaningless.
        if (qobject_cast<QPushButton*>(label->parentWidget())) continue;
        if (label->geometry().bottom() < first->geometry().top() &&
            (!above || label->geometry().bottom() > above->geometry().bottom())) {
            above = label;
        }
    }
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(first->geometry().top() - above->geometry().bottom() - 1, 16);
}

}  // namespace
}  // namespace quorva
