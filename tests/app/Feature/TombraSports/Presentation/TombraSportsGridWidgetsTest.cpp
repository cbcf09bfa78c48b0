#include "app/Feature/TombraSports/Presentation/TombraSportGridEventStatus.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPercentagesTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsQuickPickWeightViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterTableViewCell.h"
#include "tests/Support/QtEventLoop.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class TombraSportsGridWidgetsTest : public ::testing::Test, public testsupport::WithApplication {};

TombraSportsEventUIModel eventRow(std::size_t outcomes) {
    TombraSportsEventUIModel row;
    row.eventId = 12;
    row.betId = "line";
    row.gridType = "tombrafoot7";
    const char* labels[] = {"1", "N", "2"};
    for (std::size_t i = 0; i < outcomes; ++i) {
        row.outcomes.push_back({"line_12_" + std::string(labels[i]), static_cast<std::int64_t>(i + 1), labels[i], i == 1, true,
                                TombraOutcomeUIModel::TombraOutcomeStyle::normal, std::nullopt});
    }
    row.rightElement = RightElementUIModel::stats();
    return row;
}

TEST_F(TombraSportsGridWidgetsTest, EventRow_ShowsTheOutcomesItHasAndReportsTapsWithThePreviousState) {
    for (std::size_t count : {0u, 2u, 3u}) {
        SCOPED_TRACE(count);
        TombraSportsGridDefaultTableViewCell cell;
        cell.resize(390, 35);
        cell.configure(eventRow(count));
        cell.show();
        std::vector<std::pair<std::string, bool>> taps;
        cell.setOnOutcome([&](std::int64_t eventId, const std::optional<std::string>& betId, const std::string& label, bool was) {
            EXPECT_EQ(eventId, 12);
            EXPECT_EQ(betId, "line");
            taps.emplace_back(label, was);
        });
        for (std::size_t i = 0; i < 3; ++i) {
            auto* button = cell.outcomeButton(i);
            EXPECT_EQ(button->isVisible(), i < count);
            if (i < count) QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        std::vector<std::pair<std::string, bool>> expected{{"1", false}, {"N", true}, {"2", false}};
        expected.resize(count);
        EXPECT_EQ(taps, expected);
        // The button waits for the redrawn row to change.
        if (count > 0) EXPECT_FALSE(cell.outcomeButton(0)->isChecked());
    }
}

TEST_F(TombraSportsGridWidgetsTest, EventRow_ACancelledMatchShowsItsBadgeInPlaceOfTheOutcomes) {
    TombraSportsGridDefaultTableViewCell cell;
    auto row = eventRow(3);
    row.status = TombraGridEventStatusUI::canceled(TombraSportGridEventStatusStyle::cancelled);
    cell.configure(row);
    cell.show();
    auto* badge = cell.findChild<TombraSportGridEventStatus*>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text(), QStringLiteral("ANNULÉ"));
    EXPECT_EQ(badge->width(), 100);
    EXPECT_FALSE(cell.outcomeButton(0)->isVisible());
    badge->configure(TombraSportGridEventStatusStyle::winner);
    EXPECT_EQ(badge->text(), QStringLiteral("GAGNANT"));
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("gagnant"));
}

TEST_F(TombraSportsGridWidgetsTest, Percentages_ColourTheSingleLeaderOnly) {
    const auto outcome = [](std::optional<std::int64_t> percent) {
        TombraOutcomeUIModel model;
        model.percentages = percent;
        return model;
    };
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(40), outcome(30), outcome(30)}), 0u);
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(35), outcome(35), outcome(30)}), std::nullopt);
    EXPECT_EQ(TombraSportsGridPercentagesTableViewCell::leader({outcome(std::nullopt), outcome(10)}), 1u);
}

TEST_F(TombraSportsGridWidgetsTest, WeightChooser_OpensOnTheLinesWeightAndReportsTheChoiceForTheLine) {
    TombraSportsQuickPickWeightViewController chooser("line-3", TombraSportsQuickPickModeWeight::twoDoubles);
    chooser.view()->show();
    std::vector<std::pair<std::string, TombraSportsQuickPickModeWeight>> chosen;
    chooser.setDelegate([&](const std::string& betId, TombraSportsQuickPickModeWeight weight) { chosen.emplace_back(betId, weight); });
    EXPECT_TRUE(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->isChecked());
    EXPECT_TRUE(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->text().endsWith(QStringLiteral("4 €")));
    auto* mixed = chooser.choice(TombraSportsQuickPickModeWeight::oneDoubleOneTriple);
    QTest::mouseClick(mixed, Qt::LeftButton, {}, mixed->rect().center());
    EXPECT_TRUE(mixed->isChecked());
    EXPECT_FALSE(chooser.choice(TombraSportsQuickPickModeWeight::twoDoubles)->isChecked());
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, TombraSportsQuickPickModeWeight>>{
                          {"line-3", TombraSportsQuickPickModeWeight::oneDoubleOneTriple}}));
    const std::vector<int> stakes{1, 2, 4, 8, 3, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TombraSportsQuickPickWeightViewController::stake(static_cast<TombraSportsQuickPickModeWeight>(i)), stakes[i]);
    }
}

TEST_F(TombraSportsGridWidgetsTest, TypeFilterCell_CheckBoxFollowsSelectionAndClearsOnReuse) {
    TombraSportsTypeFilterTableViewCell cell;
    EXPECT_FALSE(cell.shownCheck());
    for (bool selected : {true, false, true}) {
        cell.setSelected(selected, false);
        EXPECT_EQ(cell.shownCheck(), selected);
        EXPECT_FALSE(cell.checkBox()->pixmap().isNull());
    }
    cell.prepareForReuse();
    EXPECT_FALSE(cell.shownCheck());
    EXPECT_TRUE(cell.checkBox()->pixmap().isNull());
}

}  // namespace
}  // namespace quorva::test
