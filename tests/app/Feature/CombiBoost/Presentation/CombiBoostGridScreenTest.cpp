// The combi-boost grid on a window, animations on: what its first step, its conditions and its
// boost cells show, read from the offer.
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"

#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCase.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "platform/ui/Window.h"
#include "tests/Support/Fakes/FakeCombiBoostRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace quorva::test {
namespace {

// One offer to show: the minimum price as the configuration holds it, and the text expected for it
// on the screen.
struct OfferCase {
    const char* name;
    double minimumPrice;
    const char* minimumOdds;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// The constructor puts the whole screen on a window for the case's offer, so each test starts from
// a laid out grid and only reads it.
class CombiBoostGridScreenTest : public ::testing::TestWithParam<OfferCase> {
protected:
    CombiBoostGridScreenTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        // Gives levels 2 to 6; with the rows below, the first and the last have no boost.
        m_settings.setValue("demat_maxLimitBetsCombined", 6);
        // The screen object already exists at this point but is not on the window yet, so the
        // expected texts also require that it does not read the limits when it is built.
        m_settings.offerLimits().boostMinimumPrice = GetParam().minimumPrice;
        m_settings.offerLimits().boostAdditionalWinningLimit = 1000;
        m_repository->rows = {{3, 5, "G"}, {4, 12.5, "G"}, {5, 20, "G"}};
        m_window.resize(390, 844);
        m_window.setRootViewController(m_screen);
        m_window.makeKeyAndVisible();
        // Positions and pixels are stable only after the opening animations have ended.
        EXPECT_TRUE(testsupport::animationsAtRest());
    }
    // Closes the window while the screen and its presenter are still alive, since members are
    // destroyed after this body.
    ~CombiBoostGridScreenTest() override { m_window.close(); }

    // The boost cells shown, top first.
    std::vector<QLabel*> boostCells() {
        std::vector<QLabel*> cells;
        for (auto* label : m_screen->view()->findChildren<QLabel*>(QStringLiteral("vod.evidavozide.combiBoost.grid.boost.value"))) {
            if (label->isVisible()) cells.push_back(label);
        }
        // findChildren gives no top-to-bottom order, so the cells are sorted by their height on
        // the window; mapTo makes positions comparable between labels that have different parents.
        std::sort(cells.begin(), cells.end(), [this](QLabel* a, QLabel* b) {
            return a->mapTo(&m_window, QPoint()).y() < b->mapTo(&m_window, QPoint()).y();
        });
        return cells;
    }

    // Some pixel of the label's area differs from its top-left corner: text is painted there.
    bool inked(const QImage& shot, QWidget* widget) {
        const QRect area(widget->mapTo(&m_window, QPoint()), widget->size());
        const QImage pixels = shot.copy(area);
        // The corner stands for the background, which holds as long as no glyph reaches it.
        const QColor background = pixels.pixelColor(0, 0);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (!test::near(pixels.pixelColor(x, y), background)) return true;
            }
        }
        return false;
    }

    // Must stay the first member: Qt needs the application before the first widget, and the screen
    // and window below are built after it. The comma expression runs the call and stores true.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    testsupport::ShortAnimations m_animations;
    InMemoryConfiguration m_settings;
    std::shared_ptr<FakeCombiBoostRepository> m_repository = std::make_shared<FakeCombiBoostRepository>();
    std::shared_ptr<CombiBoostGridViewController> m_screen = std::make_shared<CombiBoostGridViewController>(
        std::make_shared<CombiBoostGridPresenter>(std::make_shared<CombiBoostGridUseCase>(m_repository, m_settings.configuration),
                                                  m_settings.configuration));
    platform::ui::Window m_window;
};

TEST_P(CombiBoostGridScreenTest, TheFirstStepAndTheConditionsShowTheOffersMinimumOdds) {
    const QString odds = QString::fromUtf8(GetParam().minimumOdds);
    QTextDocument steps;
    // The label holds HTML, so it goes through a document to get plain text; otherwise tags around
    // the odds could split the phrase searched for. The qualified call reads the text QLabel
    // itself holds.
    steps.setHtml(m_screen->stepsFirstLabel()->QLabel::text());
    const QString stepsText = steps.toPlainText();
    EXPECT_TRUE(stepsText.contains(QStringLiteral("de cote ") + odds + QStringLiteral(" minimum"))) << stepsText.toStdString();
    const QString footer = m_screen->footerLabel()->QLabel::text();
    EXPECT_TRUE(footer.contains(QStringLiteral("au moins ") + odds + QStringLiteral("."))) << footer.toStdString();
    const QImage shot = test::onScreen(m_window);
    for (QLabel* label : {static_cast<QLabel*>(m_screen->stepsFirstLabel()), static_cast<QLabel*>(m_screen->footerLabel())}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // heightForWidth is the height the wrapped text needs at the current width; a lower label
        // would cut off its last lines.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line of the text has room";
        EXPECT_TRUE(inked(shot, label)) << "the text is painted";
    }
}

TEST_P(CombiBoostGridScreenTest, BoostCellsShowTheirPercentSign_Whole) {
    const auto cells = boostCells();
    const QString nbsp(QChar(0x00A0));
    // Top to bottom: level 2 without boost, levels 3 to 5 with theirs, level 6 without.
    const std::vector<QString> expected{QStringLiteral("-"), QStringLiteral("+5,00") + nbsp + QStringLiteral("%"),
                                        QStringLiteral("+12,50") + nbsp + QStringLiteral("%"),
                                        QStringLiteral("+20,00") + nbsp + QStringLiteral("%"), QStringLiteral("-")};
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(expected[i].toStdString());
        EXPECT_EQ(cells[i]->text(), expected[i]);
        // text() stays complete even when the label is too narrow, so the painted result is
        // checked separately.
        EXPECT_TRUE(test::showsWholeText(m_window, cells[i], expected[i]));
    }
}

// GoogleTest appends the returned name to the test's name and accepts only letters, digits and
// underscores, hence names in words and not "1,50".
INSTANTIATE_TEST_SUITE_P(Offers, CombiBoostGridScreenTest,
                         ::testing::Values(OfferCase{"OneFifty", 1.5, "1,50"}, OfferCase{"TwoOhFive", 2.05, "2,05"}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorva::test
