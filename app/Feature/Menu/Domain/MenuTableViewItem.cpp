/*
 * Maps each menu row to its localised title and to its accessibility identifier. Both functions
 * are stateless switches over the same enumeration, so a new row needs a case in each of them. The
 * title comes from the string resources and can differ by language, while the identifier is a
 * fixed string built here.
 */
#include "app/Feature/Menu/Domain/MenuTableViewItem.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::string title(MenuTableViewItem item) {
    namespace texts = R::string::menuView;
    // There is no default case, so that a compiler with switch warnings on can point out a row
    // that was added without a title.
    switch (item) {
    case MenuTableViewItem::helpHowToBet: return texts::sectionHelpRowHowToBet();
    case MenuTableViewItem::helpUnderstandOdds: return texts::sectionHelpRowUnderstandOdds();
    case MenuTableViewItem::helpUnderstandCombiBoost: return texts::sectionHelpRowUnderstandCombiBoost();
    case MenuTableViewItem::helpUnderstandTombraSports: return texts::sectionHelpRowUnderstandTombraSports();
    case MenuTableViewItem::helpPlayResponsible: return texts::sectionHelpRowPlayResponsible();
    case MenuTableViewItem::helpContact: return texts::sectionHelpRowContact();
    case MenuTableViewItem::settingsForumNotifications: return texts::sectionSettingsForumNotifications();
    case MenuTableViewItem::settingsLiveNotifications: return texts::sectionSettingsLiveNotifications();
    case MenuTableViewItem::settingsCamera: return texts::sectionSettingsCamera();
    case MenuTableViewItem::settingsDarkMode: return texts::sectionSettingsDarkMode();
    case MenuTableViewItem::legalAndRulesLegal: return texts::sectionLegalAndRulesRowLegal();
    case MenuTableViewItem::legalAndRulesManageCookies: return texts::sectionLegalAndRulesRowManageCookies();
    case MenuTableViewItem::legalAndRulesPrivateLifeCharter: return texts::sectionLegalAndRulesRowPrivateLifeCharter();
    }
    // Reached only by a value outside the enumerators, such as 13 cast to the type, whose last
    // enumerator is 12.
    return {};
}

// The suffixes can't be derived from the enumerator names: legalAndRulesPrivateLifeCharter, for
// one, ends in "legalAndRules.privacy.chart". Whatever finds a row by its identifier depends on
// the exact spelling and case, so renaming an enumerator must leave the string alone.
std::string accessibilityIdentifier(MenuTableViewItem item) {
    const std::string prefix = "vod.evidavozide.menu.";
    switch (item) {
    case MenuTableViewItem::helpHowToBet: return prefix + "help.howtobet";
    case MenuTableViewItem::helpUnderstandOdds: return prefix + "help.understandodds";
    case MenuTableViewItem::helpUnderstandCombiBoost: return prefix + "help.combiBoost";
    case MenuTableViewItem::helpUnderstandTombraSports: return prefix + "help.understandtombrasports";
    case MenuTableViewItem::helpPlayResponsible: return prefix + "help.playresponsible";
    case MenuTableViewItem::helpContact: return prefix + "help.contact";
    case MenuTableViewItem::settingsForumNotifications: return prefix + "settings.forumNotifications";
    case MenuTableViewItem::settingsLiveNotifications: return prefix + "settings.liveNotifications";
    case MenuTableViewItem::settingsCamera: return prefix + "settings.camera";
    case MenuTableViewItem::settingsDarkMode: return prefix + "settings.darkMode";
    case MenuTableViewItem::legalAndRulesLegal: return prefix + "legalAndRules.legal";
    case MenuTableViewItem::legalAndRulesManageCookies: return prefix + "legalAndRules.manage.cookies";
    case MenuTableViewItem::legalAndRulesPrivateLifeCharter: return prefix + "legalAndRules.privacy.chart";
    }
    return {};
}

}  // namespace quorva
