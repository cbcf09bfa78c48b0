// The estimator's list page as painted: the results' empty view in place of the list while no
// grid can be estimated, the list once one can.
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCase.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Start of the object names by which the tests find the page's widgets.
const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.");

// Pending grids stay empty, so each row on the page comes from the open list. That list is read
// anew on each call, so a test can swap it between two appearances.
class ListedGrids final : public TombraSportsReportEstimatorUseCaseProtocol {
public:
    std::vector<TombraSportsGridDomainModel> getOpenGrids() override { return open; }
    std::vector<TombraSportsGridDomainModel> getPendingGrids() override { return {}; }
    std::vector<TombraSportsGridDomainModel> open;
};

class TombraSportsReportEstimatorViewControllerTest : public ::testing::Test, public testsupport::WithApplication {
protected:
    // Closes the window while the screen and the fake still exist. Members go before base classes,
    // so the application outlives all of them.
    ~TombraSportsReportEstimatorViewControllerTest() override { window.close(); }

    // Declared first, so it is in place before the screen is built and is destroyed after the
    // window.
    testsupport::ShortAnimations animations;
    std::shared_ptr<ListedGrids> grids = std::make_shared<ListedGrids>();
    std::shared_ptr<TombraSportsReportEstimatorViewController> screen =
        std::make_shared<TombraSportsReportEstimatorViewController>(std::make_shared<TombraSportsReportEstimatorPresenter>(
            grids, std::make_shared<TombraSportsTrackingUseCase>(std::make_shared<RecordingTombraSportsTrackingRepository>())));
    platform::ui::Window window;
};

TEST_F(TombraSportsReportEstimatorViewControllerTest, NoGridShowsTheResultsEmptyView_AGridShowsTheList) {
    TombraSportsGridDomainModel grid;
    grid.numtirInterne = 8001;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.status = TombraSportsGridStatusDomainModel::open;
    struct Case {
        const char* name;
        std::vector<TombraSportsGridDomainModel> open;
    };
    window.resize(390, 700);
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    // The same screen goes through all three cases, so the empty view must both give way to the
    // list and come back afterwards.
    for (const Case& c : {Case{"none", {}}, Case{"one open grid", {grid}}, Case{"none again", {}}}) {
        SCOPED_TRACE(c.name);
        // Has to be set before the page appears, as that is when the grids are read.
        grids->open = c.open;
        // The list is read again each time the page appears.
        if (screen->isAppeared()) {
            // A page already on screen must leave first; otherwise the transition below would not
            // be a new appearance.
            screen->beginAppearanceTransition(false, false);
            screen->endAppearanceTransition();
        }
        screen->beginAppearanceTransition(true, false);
        screen->endAppearanceTransition();
        // Visibility and pixels are only worth reading once the change between list and empty view
        // has settled.
        ASSERT_TRUE(testsupport::animationsAtRest());
        // The empty view's text; the list keeps a text of that name of its own, never shown here.
        auto* container = screen->view()->findChild<QWidget*>(kPrefix + QStringLiteral("emptyViewContainer"));
        ASSERT_NE(container, nullptr);
        // Searched from the container, because a search from the page could return the list's
        // label of the same name.
        auto* empty = dynamic_cast<ZNTLabel*>(container->findChild<QLabel*>(kPrefix + QStringLiteral("empty")));
        ASSERT_NE(empty, nullptr);
        std::size_t rows = 0;
        // Counts visible cells, since a hidden one may remain a child of the page.
        for (auto* row : screen->view()->findChildren<TombraSportsOpenGridsTableViewCell*>()) rows += row->isVisible() ? 1 : 0;
        if (c.open.empty()) {
            EXPECT_TRUE(showsWholeText(window, empty, QString::fromStdString(R::string::tombraSports::tombrasportsResultsEmpty())));
            EXPECT_TRUE(empty->parentWidget()->findChild<QLabel*>(kPrefix + QStringLiteral("empty.image"))->isVisible());
            EXPECT_EQ(rows, 0u);
        } else {
            EXPECT_FALSE(empty->isVisible());
            EXPECT_EQ(rows, 1u);
            // Goes through both labels of that name, the container's and the list's own.
            for (auto* label : screen->view()->findChildren<QLabel*>(kPrefix + QStringLiteral("empty"))) {
                EXPECT_FALSE(label->isVisible()) << "no empty text beside the list";
            }
        }
    }
}

}  // namespace
}  // namespace quorva::test
