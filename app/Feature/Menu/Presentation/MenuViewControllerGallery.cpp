// Gallery entry: the side menu with the default sections, folded as each opening shows them,
// and unfolded with the new-promotion badge.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Menu/Presentation/MenuViewController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* menu(const std::string& state) {
    auto* window = sampleWindow(312, 844);
    auto screen = std::make_shared<MenuViewController>(nullptr);
    window->setRootViewController(screen);
    using Section = MenuTableViewSection;
    const bool unfolded = state == "unfolded";
    std::vector<Section> sections{Section::plain(Section::Kind::scan), Section::plain(Section::Kind::map),
                                  Section::promos(unfolded), Section::plain(Section::Kind::forum),
                                  Section::settings(true, true, true), Section::plain(Section::Kind::legalAndRules),
                                  Section::help(true)};
    if (unfolded) sections.insert(sections.begin() + 5, Section::plain(Section::Kind::kow));
    screen->display(sections);
    if (unfolded) {
        // The player opened legal, then help.
        screen->didSelectRow(6, 0);
        screen->didSelectRow(7, 0);
    }
    return window;
}

const GalleryRegistration registration{{"Menu", "MenuViewController", {"folded", "unfolded"}, menu, 312}};

}  // namespace
}  // namespace quorva::gallery
