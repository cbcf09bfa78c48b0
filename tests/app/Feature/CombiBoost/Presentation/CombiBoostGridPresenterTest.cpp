/*
 * Checks what the grid presenter sends to its view and the footer text it composes. The fixture
 * wires a real use case and presenter to a fake repository, an in-memory configuration and a view
 * that remembers the last values it was given. A test sets rows and offer limits first, then calls
 * loadGrid and reads the view. Limits may change between two calls on the same presenter, and each
 * call has to show the current ones.
 */
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"

#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCase.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeCombiBoostRepository.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Each call overwrites the value before it, so after several loads only the latest state is left
// to compare.
class RecordingCombiBoostGridView final : public CombiBoostGridViewProtocol {
public:
    void setGrid(const std::vector<CombiBoostGridLevelUIModel>& rows) override { grid = rows; }
    void setDescription(const std::string& text) override { description = text; }
    void displaySteps(std::int64_t level, const std::string& minimumOdds) override {
        stepsLevel = level;
        stepsMinimumOdds = minimumOdds;
    }
    void setFooter(const std::string& text) override { footer = text; }

    std::vector<CombiBoostGridLevelUIModel> grid;
    std::string description;
    // Empty until displaySteps is called, which tells "never called" apart from level 0, a value
    // the presenter does send.
    std::optional<std::int64_t> stepsLevel;
    std::string stepsMinimumOdds;
    std::string footer;
};

class CombiBoostGridPresenterTest : public ::testing::Test {
protected:
    // The view is the last member, yet it already exists here because members are built before the
    // constructor's body runs.
    CombiBoostGridPresenterTest() { m_presenter.attachView(&m_view); }

    // The settings and the repository must stay declared above the presenter, whose initializer
    // uses both.
    InMemoryConfiguration m_settings;
    std::shared_ptr<FakeCombiBoostRepository> m_repository = std::make_shared<FakeCombiBoostRepository>();
    CombiBoostGridPresenter m_presenter{std::make_shared<CombiBoostGridUseCase>(m_repository, m_settings.configuration),
                                        m_settings.configuration};
    RecordingCombiBoostGridView m_view;
};

TEST_F(CombiBoostGridPresenterTest, LoadGrid_LevelsThreeAndSixUpToEight) {
    m_settings.setValue("demat_maxLimitBetsCombined", 8);
    m_repository->rows = {{3, 5, "G"}, {6, 20, "G"}};

    m_presenter.loadGrid();

    // Levels 2 to 8 make seven rows.
    ASSERT_EQ(m_view.grid.size(), 7u);
    const std::pair<std::int64_t, const char*> noBoost[] = {{2, "-"}, {4, "-"}, {5, "-"}, {7, "-"}, {8, "-"}};
    for (const auto& [level, boost] : noBoost) {
        SCOPED_TRACE(level);
        EXPECT_EQ(m_view.grid[static_cast<std::size_t>(level - 2)],
                  (CombiBoostGridLevelUIModel{R::string::combiBoost::combiBoostGridBetsCountValue(level), boost}));
    }
    // Level 3 is at index 1 and level 6 at index 4, each two below its number.
    EXPECT_EQ(m_view.grid[1].boost, R::string::combiBoost::combiBoostGridBoostValue("5,00"));
    EXPECT_EQ(m_view.grid[4].boost, R::string::combiBoost::combiBoostGridBoostValue("20,00"));
    // The description pairs the first boosted level, 3, with the 20 % of level 6; the steps take
    // level 3 as well.
    EXPECT_EQ(m_view.description, R::string::combiBoost::combiBoostGridDescription(3, "20,00"));
    EXPECT_EQ(m_view.stepsLevel, 3);
}

TEST_F(CombiBoostGridPresenterTest, LoadGrid_WithoutPercentagesNamesLevelZero) {
    m_presenter.loadGrid();
    EXPECT_EQ(m_view.grid.size(), 19u);
    // With no boosted level to name, both the level and the percentage fall back to zero instead
    // of leaving the text out.
    EXPECT_EQ(m_view.description, R::string::combiBoost::combiBoostGridDescription(0, "0,00"));
    EXPECT_EQ(m_view.stepsLevel, 0);
}

TEST_F(CombiBoostGridPresenterTest, FooterText_CapWholeWithDecimalsOrPlaceholder) {
    // A whole amount drops its decimals, another one shows two, and 0 and 0.01 both give the
    // placeholder.
    const std::pair<double, const char*> cases[] = {{100, "100\u00a0€"}, {100.5, "100,50\u00a0€"}, {0, "- -"}, {0.01, "- -"}};
    m_settings.offerLimits().boostMinimumPrice = 1.1;
    for (const auto& [cap, text] : cases) {
        SCOPED_TRACE(cap);
        m_settings.offerLimits().boostAdditionalWinningLimit = cap;
        EXPECT_EQ(m_presenter.footerText(), R::string::combiBoost::combiBoostGridBoostFooter("1,10", text));
    }
}

// The first step and the conditions name the offer's minimum odds, written the same way.
TEST_F(CombiBoostGridPresenterTest, LoadGrid_TheStepsAndTheFooterNameTheOffersMinimumOdds) {
    // Odds keep two decimals even when whole, so 1000 reads "1 000,00", while the cap of 1000 in
    // the footer reads without decimals.
    const std::pair<double, const char*> cases[] = {{1.5, "1,50"}, {1.2, "1,20"}, {2.05, "2,05"}, {1000, "1 000,00"}};
    m_settings.offerLimits().boostAdditionalWinningLimit = 1000;
    for (const auto& [price, text] : cases) {
        SCOPED_TRACE(text);
        m_settings.offerLimits().boostMinimumPrice = price;
        m_presenter.loadGrid();
        EXPECT_EQ(m_view.stepsMinimumOdds, text);
        EXPECT_EQ(m_view.footer, R::string::combiBoost::combiBoostGridBoostFooter(text, "1 000\u00a0€"));
    }
}

TEST_F(CombiBoostGridPresenterTest, LoadGrid_BoostsReadAsPercentages) {
    m_repository->rows = {{2, 5, "G"}, {3, 12.5, "G"}, {4, 100, "G"}};
    m_presenter.loadGrid();
    ASSERT_GE(m_view.grid.size(), 3u);
    // Written out instead of taken from the resources, so that the plus sign, the decimal comma
    // and the no-break space before the percent sign are checked too.
    EXPECT_EQ(m_view.grid[0].boost, "+5,00\u00a0%");
    EXPECT_EQ(m_view.grid[1].boost, "+12,50\u00a0%");
    EXPECT_EQ(m_view.grid[2].boost, "+100,00\u00a0%");
    EXPECT_EQ(m_view.description, "À partir de 2 sélections, vos gains sont boostés jusqu’à 100,00\u00a0%.");
}

TEST_F(CombiBoostGridPresenterTest, DetachedView_IsNotTold) {
    m_presenter.detachView();
    m_presenter.loadGrid();
    EXPECT_TRUE(m_view.grid.empty());
    // Loading an unboosted grid would have set level 0 here, so an empty value shows the steps
    // were not sent.
    EXPECT_FALSE(m_view.stepsLevel);
}

}  // namespace
}  // namespace quorva::test
