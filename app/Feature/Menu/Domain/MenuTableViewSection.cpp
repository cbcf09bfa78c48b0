/*
 * Derives what the menu shows for a section from its kind: rows, title, picture and accessibility
 * identifier. Only the rows also depend on the payload flags; the other three look at the kind
 * alone. Nothing is stored, so rows follow the flags at the moment of the call.
 */
#include "app/Feature/Menu/Domain/MenuTableViewSection.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

// Flags add rows without changing the order of the rest. Help has five rows, or six with boost,
// which goes third. Settings has one to four rows: with only the camera flag set, the result is
// camera, then dark mode.
std::vector<MenuTableViewItem> MenuTableViewSection::items() const {
    using Item = MenuTableViewItem;
    std::vector<Item> rows;
    switch (kind) {
    case Kind::help:
        rows = {Item::helpHowToBet, Item::helpUnderstandOdds};
        if (isBoostEnabled) rows.push_back(Item::helpUnderstandCombiBoost);
        rows.insert(rows.end(), {Item::helpUnderstandTombraSports, Item::helpPlayResponsible, Item::helpContact});
        break;
    case Kind::settings:
        // Live comes before forum here, although the enumeration declares them the other way
        // round; display order is set by these lines.
        if (isLiveNotificationsEnabled) rows.push_back(Item::settingsLiveNotifications);
        if (isForumNotificationsEnabled) rows.push_back(Item::settingsForumNotifications);
        if (isCameraEnabled) rows.push_back(Item::settingsCamera);
        rows.push_back(Item::settingsDarkMode);
        break;
    case Kind::legalAndRules:
        rows = {Item::legalAndRulesLegal, Item::legalAndRulesManageCookies, Item::legalAndRulesPrivateLifeCharter};
        break;
    // Kinds that open a screen themselves end here with an empty list. A new kind with rows would
    // too, without a compiler warning, until it gets its own case.
    default: break;
    }
    return rows;
}

std::string MenuTableViewSection::title() const {
    namespace texts = R::string::menuView;
    switch (kind) {
    case Kind::promos: return texts::sectionPromosTitle();
    case Kind::settings: return texts::sectionSettingsTitle();
    case Kind::help: return texts::sectionHelpTitle();
    case Kind::scan: return texts::sectionScanTitle();
    case Kind::map: return texts::sectionMapTitle();
    case Kind::forum: return texts::sectionForumTitle();
    case Kind::kow: return texts::sectionKowTitle();
    case Kind::legalAndRules: return texts::sectionLegalAndRulesTitle();
    case Kind::debug: return texts::sectionDebugTitle();
    }
    return {};
}

const ImageResource& MenuTableViewSection::image() const {
    namespace images = R::image;
    switch (kind) {
    case Kind::promos: return images::navigationSectionPromos();
    case Kind::help: return images::navigationSectionHelp();
    case Kind::scan: return images::navigationSectionScan();
    case Kind::map: return images::navigationSectionMap();
    case Kind::forum: return images::navigationSectionForum();
    case Kind::kow: return images::navigationSectionKow();
    case Kind::legalAndRules: return images::navigationSectionLegalAndRules();
    case Kind::settings:
    case Kind::debug: return images::navigationSectionSettings();
    }
    // The function returns a reference, so an unknown kind needs an existing picture rather than
    // an empty value.
    return images::navigationSectionSettings();
}

std::string MenuTableViewSection::accessibilityIdentifier() const {
    const std::string prefix = "vod.evidavozide.menu.";
    switch (kind) {
    case Kind::promos: return prefix + "promositem";
    case Kind::settings: return prefix + "settingsitem";
    // The ".header" ending keeps the heading apart from its rows, whose identifiers also start
    // with "help.".
    case Kind::help: return prefix + "help.header";
    case Kind::scan: return prefix + "scanitem";
    case Kind::map: return prefix + "mapitem";
    case Kind::forum: return prefix + "forumitem";
    case Kind::kow: return prefix + "kowItem";
    case Kind::legalAndRules: return prefix + "legalAndRules.header";
    case Kind::debug: return prefix + "debug";
    }
    return {};
}

}  // namespace quorva
