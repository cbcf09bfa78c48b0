// Gallery entries: the open grids by sport, one row cancelled, and the empty page.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// Builds one sample row. The draw number fills both leading id fields, and its last three digits
// become the number in the details text: 8001 % 1000 gives grid 1, and type 3 gives the pictogram
// name "tombra_3".
TombraSportsGridsListUIModel row(std::int64_t draw, std::int64_t typeId, const std::string& label, const std::string& deeplink,
                                 std::optional<std::string> jackpot, bool isCanceled) {
    return {draw, draw, "tombra_" + std::to_string(typeId), std::nullopt, R::string::tombraSports::tombrasportsFulldetailsLabel(draw % 1000, "21/06 19h45"), std::move(jackpot),
            isCanceled, label, deeplink};
}

// States: "cancelledRow" (two sports, the second foot grid cancelled); "empty".
QWidget* openGrids(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    // With no presenter and no broadcaster the page only shows what it is handed here; a tap on a
    // row or button does nothing.
    auto screen = std::make_shared<TombraSportsOpenGridsViewController>(nullptr, nullptr);
    // Loads the view first. Until it is loaded, show only stores its sections and the other two
    // calls return at once, so the page would come up without rows.
    screen->view();
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    if (state == "empty") {
        screen->showEmptyView();
        screen->showGoToMyGrids(true);
        return window;
    }
    screen->show({{1, "Foot",
                   {row(8001, 3, "Tombra Foot 7", "tombrafoot7", "Jackpot 500 000 €", false),
                    row(8002, 3, "Tombra Foot 15", "tombrafoot15", std::nullopt, true)}},
                  {2, "Rugby", {row(8101, 4, "Tombra Rugby", "tombrarugby", std::nullopt, false)}}});
    screen->showGoToMyGrids(true);
    return window;
}

const GalleryRegistration registration{{"TombraSports", "OpenGrids", {"cancelledRow", "empty"}, openGrids}};

}  // namespace
}  // namespace quorva::gallery
