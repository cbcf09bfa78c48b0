#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A row of an unfolding menu section.
enum class MenuTableViewItem : std::uint8_t {
    helpHowToBet,
    helpUnderstandOdds,
    helpUnderstandCombiBoost,
    helpUnderstandTombraSports,
    helpPlayResponsible,
    helpContact,
    settingsForumNotifications,
    settingsLiveNotifications,
    settingsCamera,
    settingsDarkMode,
    legalAndRulesLegal,
    legalAndRulesManageCookies,
    legalAndRulesPrivateLifeCharter,
};

// The localised title (table "MenuView") and the accessibility identifier.
std::string title(MenuTableViewItem item);
std::string accessibilityIdentifier(MenuTableViewItem item);

}  // namespace quorva
