// The competitions filter sheet on an offscreen window: a row is chosen by a click on its name
// as well as on its box.
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewController.h"

#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TextClick.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

constexpr std::int64_t kFootball = 100;

CompetDomainModel compet(std::int64_t id, const std::string& name) {
    return {ActualCompetitionId{id}, name, 0, "fr", {kFootball, "", ""}, false};
}

// The application support is a base class, so it is built before the window and controller members
// and destroyed after them.
class OpenBetsFiltersViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    OpenBetsFiltersViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        window.resize(390, 844);
        const auto filters = makeSportCompetitionFilters(
            {{kFootball, "Football", "Foot", {compet(1001, "Ligue 1"), compet(1002, "Ligue 2")}}}, std::nullopt);
        // The presenter and the filters are handed over before the controller becomes the window's
        // root, so the sheet has both when it is shown.
        controller->setPresenter(presenter);
        controller->setSportsCompetitionsFilters(filters);
        window.show();
        window.setRootViewController(controller);
        // The football section opened as a person does, by its header.
        testsupport::processEventsUntil([&] { return visible("vod.evidavozide.openbets.filters.sport_100") != nullptr; });
        QWidget* header = visible("vod.evidavozide.openbets.filters.sport_100");
        // A constructor can't use the fatal assertions, so a missing header is passed over here
        // and shows later, when the test waits in vain for a row.
        if (header) QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
        // The wait is for the second and last row, so the test starts with the section open.
        testsupport::processEventsUntil([&] { return text("Ligue 2") != nullptr; });
    }
    // The first visible widget with this identifier, or null. Hidden ones are skipped, since a
    // click has to land on something a person could see.
    QWidget* visible(const QString& identifier) {
        for (QWidget* widget : window.findChildren<QWidget*>(identifier)) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // Finds a label by its exact text, for rows whose name is what gets clicked. Null when it is
    // not shown, which the waits use as "not yet".
    QLabel* text(const QString& shown) {
        for (auto* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == shown) return label;
        }
        return nullptr;
    }

    // Declared first, so it is in place before the controller and the window are built and lasts
    // until both are gone.
    testsupport::ShortAnimations animations;
    std::shared_ptr<OpenBetsFiltersPresenter> presenter = std::make_shared<OpenBetsFiltersPresenter>(
        std::make_shared<OpenBetsTrackingUseCase>(
            std::make_shared<OpenBetsTrackingRepository>(std::make_shared<RecordingAnalyticsDataSource>(),
                                                         std::make_shared<RecordingBatchTrackingDataSource>()),
            std::make_shared<FakeOddsBettingOfferTrackingUseCase>()));
    std::shared_ptr<OpenBetsFiltersViewController> controller = std::make_shared<OpenBetsFiltersViewController>();
    // Declared last, so the window is destroyed first, while the fixture still holds the
    // controller and the presenter.
    platform::ui::Window window;
};

TEST_F(OpenBetsFiltersViewControllerTest, AClickOnARowsNameOrBox_ChecksItThenUnchecksIt) {
    // What the sheet shows: the row's box, built again after each change.
    const auto box = [&](const QString& identifier) {
        // Looks the box up on each call instead of keeping a pointer, which would go stale when
        // the row is rebuilt. The identifier is captured by value because the closure outlives
        // this call. A box that is missing or hidden reads as unchecked.
        return [this, identifier] {
            auto* shown = qobject_cast<QAbstractButton*>(visible(identifier));
            return shown && shown->isChecked();
        };
    };
    // Made of the competition's id text and the sport's id, so the box of one row is found among
    // the others of the section.
    const QString ligue2 = QStringLiteral("vod.evidavozide.openbets.filters.competition.checkbox_%1_100")
                               .arg(QString::fromStdString(competitionIdText(ActualCompetitionId{1002})));
    const QString all = QStringLiteral("vod.evidavozide.openbets.filters.allCompetitions.checkbox_100");
    struct Case {
        const char* name;
        // Functions rather than widgets, so the row and its state are found afresh for each click.
        std::function<QWidget*()> target;
        std::function<bool()> isChecked;
    };
    const std::vector<Case> cases = {
        {"a competition's name", [&] { return text("Ligue 2"); }, box(ligue2)},
        {"the all-competitions label", [&] { return text(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterAll())); }, box(all)},
        {"the all-competitions box", [&] { return visible(all); }, box(all)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = c.isChecked();
        // The starting state is read, not assumed. A box that starts unchecked is expected checked
        // after the first click and unchecked after the second, which also gives the next case the
        // state this one began with.
        for (const bool expected : {!before, before}) {
            QWidget* target = nullptr;
            // The condition stores the widget it finds, so the one clicked is the one just seen.
            // If none appears the test stops here instead of clicking on null.
            ASSERT_TRUE(testsupport::processEventsUntil([&] { return (target = c.target()) != nullptr; }));
            if (auto* label = qobject_cast<QLabel*>(target)) {
                // A label is clicked on its text, to show that the name itself takes the click. A
                // box is clicked at its centre.
                testsupport::clickText(*label);
            } else {
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            }
            // The change may show some events after the click, so the state is waited for, not
            // read at once.
            EXPECT_TRUE(testsupport::processEventsUntil([&] { return c.isChecked() == expected; })) << "checked: " << expected;
        }
    }
}

}  // namespace
}  // namespace quorva::test
