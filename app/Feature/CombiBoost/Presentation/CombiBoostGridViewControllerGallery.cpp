// Gallery entry: the combi-boost grid with its boosts, and before any level has one.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

namespace quorva::gallery {
namespace {

// States: "percentages" (levels 3 to 8 boosted), "noPercentages" (the offer gives no boost).
QWidget* combiBoostGrid(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto controller = std::make_shared<CombiBoostGridViewController>(nullptr);
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    const bool boosted = state == "percentages";
    const std::vector<std::string> boosts{"", "5,00", "10,00", "15,00", "20,00", "25,00", "30,00"};
    std::vector<CombiBoostGridLevelUIModel> grid;
    for (std::int64_t level = 2; level <= 8; ++level) {
        grid.push_back({R::string::combiBoost::combiBoostGridBetsCountValue(level),
                        boosted && level > 2
                            ? R::string::combiBoost::combiBoostGridBoostValue(boosts[static_cast<std::size_t>(level - 2)])
                            : std::string("-")});
    }
    controller->setGrid(grid);
    controller->setDescription(R::string::combiBoost::combiBoostGridDescription(boosted ? 3 : 0, boosted ? "30,00" : "0,00"));
    // The offer's conditions: odds of 1,50 per selection, at most 1 000 € more.
    controller->displaySteps(boosted ? 3 : 0, "1,50");
    controller->setFooter(R::string::combiBoost::combiBoostGridBoostFooter("1,50", "1 000\u00a0€"));
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    page->show();
    QCoreApplication::processEvents();
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{{"CombiBoost", "CombiBoostGrid", {"percentages", "noPercentages"}, combiBoostGrid}};

}  // namespace
}  // namespace quorva::gallery
