// Gallery entry: the row of tabs, fixed and scrollable, with icons, a badge and a selection
// far to the right.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

std::vector<TabUIModel> betSlipTabs() {
    return {{"Mon panier", std::nullopt, "demat.tab.cart"},
            {"Mes codes", std::nullopt, "demat.tab.codes"},
            {"Mes paris", std::nullopt, "demat.tab.mybets"}};
}

std::vector<TabUIModel> matchTabs() {
    const auto icon = [](const ImageResource& resource) { return ResourceLookup::image(resource, QSize(20, 20)); };
    return {{"Paris", icon(R::image::matchParis()), "match.tab.bets"},
            {"Infos", icon(R::image::matchInfos()), "match.tab.infos"},
            {"Stats", icon(R::image::matchStats()), "match.tab.stats"},
            {"Compos", icon(R::image::matchCompo()), "match.tab.lineups"},
            {"Classement", icon(R::image::matchClassement()), "match.tab.ranking"},
            {"Forum", icon(R::image::matchForum()), "match.tab.forum"}};
}

TabsSegmentedControl* control(const std::vector<TabUIModel>& tabs, bool scrollable, int height) {
    auto* tabsControl = new TabsSegmentedControl;
    tabsControl->setFixedHeight(height);
    tabsControl->setTabs(tabs, scrollable);
    return tabsControl;
}

// States: "fixed" (the bet-slip area on its first tab), "fixed-second-badge" (second tab
// selected, a badge on my bets), "scrollable-icons" (the match tabs, first selected),
// "scrollable-last" (the last match tab selected from code, scrolled into view), "empty".
QWidget* tabsRow(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Onglets");
    page->setFixedWidth(390);
    if (state == "fixed") {
        page->addWidget(control(betSlipTabs(), false, 44));
    } else if (state == "fixed-second-badge") {
        auto* tabs = control(betSlipTabs(), false, 44);
        tabs->selectTab(1);
        tabs->tabs()->at(2)->setBadgeVisible(true);
        page->addWidget(tabs);
    } else if (state == "scrollable-icons") {
        page->addWidget(control(matchTabs(), true, 56));
    } else if (state == "scrollable-last") {
        auto* tabs = control(matchTabs(), true, 56);
        page->addWidget(tabs);
        // The scroll needs the laid-out width, known once shown.
        page->show();
        tabs->selectTab(5);
    } else {
        page->addWidget(control({}, false, 44));
    }
    return page;
}

const GalleryRegistration registration{{"DesignSystem",
                                        "TabsSegmentedControl",
                                        {"fixed", "fixed-second-badge", "scrollable-icons", "scrollable-last", "empty"},
                                        tabsRow}};

}  // namespace
}  // namespace quorva::gallery
