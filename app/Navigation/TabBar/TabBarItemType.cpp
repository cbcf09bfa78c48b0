/*
 * Gives a tab its title, its two images and its accessibility identifier, with one switch per
 * property. The switches have no default case, so a compiler that warns about unhandled enum
 * values can point at the one a new tab was left out of.
 */
#include "app/Navigation/TabBar/TabBarItemType.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::string title(TabBarItemType type) {
    switch (type) {
        case TabBarItemType::home: return R::string::common::tabBarHome();
        case TabBarItemType::openBets: return R::string::common::tabBarOpenBets();
        case TabBarItemType::sports: return R::string::common::tabBarSports();
        case TabBarItemType::boostedOdds: return R::string::common::tabBarBoostedOdds();
        case TabBarItemType::tombraSports: return R::string::common::tabBarTombraSports();
    }
    // Reached only by a value outside the enum, as a cast can produce: the title is then empty.
    return {};
}

const ImageResource& image(TabBarItemType type) {
    switch (type) {
        case TabBarItemType::home: return R::image::tabBarIconsHomeDefault();
        case TabBarItemType::openBets: return R::image::tabBarIconsOpenBetsDefault();
        case TabBarItemType::sports: return R::image::tabBarIconsSportsDefault();
        case TabBarItemType::boostedOdds: return R::image::tabBarIconsBoostedOddsDefault();
        // A returned reference needs a resource on every path, so tombraSports shares the final
        // return with out-of-range values: a cast 7 gets its image too.
        case TabBarItemType::tombraSports: break;
    }
    return R::image::tabBarIconsTombraSportsDefault();
}

const ImageResource& selectedImage(TabBarItemType type) {
    switch (type) {
        case TabBarItemType::home: return R::image::tabBarIconsHomeSelected();
        case TabBarItemType::openBets: return R::image::tabBarIconsOpenBetsSelected();
        case TabBarItemType::sports: return R::image::tabBarIconsSportsSelected();
        case TabBarItemType::boostedOdds: return R::image::tabBarIconsBoostedOddsSelected();
        case TabBarItemType::tombraSports: break;
    }
    return R::image::tabBarIconsTombraSportsSelected();
}

// The tab bar controller's didSelect compares these strings to recognise the boosted odds tab, so
// two tabs must not share one.
std::string accessibilityIdentifier(TabBarItemType type) {
    switch (type) {
        case TabBarItemType::home: return "vod.evidavozide.home.tabbar.item";
        case TabBarItemType::openBets: return "vod.evidavozide.openbets.tabbar.item";
        case TabBarItemType::sports: return "vod.evidavozide.sports.tabbar.item";
        case TabBarItemType::boostedOdds: return "vod.evidavozide.boostedodds.tabbar.item";
        case TabBarItemType::tombraSports: break;
    }
    return "vod.evidavozide.tombrasports.tabbar.item";
}

}  // namespace quorva
