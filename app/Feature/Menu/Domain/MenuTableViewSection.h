#pragma once

#include "app/Feature/Menu/Domain/MenuTableViewItem.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <string>
#include <vector>

namespace quorva {

// A section of the side menu: one heading, and for some kinds rows that unfold under it.
// Equal when kind and payload are equal, so help with boost differs from help without.
struct MenuTableViewSection {
    enum class Kind { promos, settings, help, scan, map, forum, kow, legalAndRules, debug };

    Kind kind = Kind::map;
    // promos
    bool isNewPromoAvailable = false;
    // settings
    bool isLiveNotificationsEnabled = false;
    bool isForumNotificationsEnabled = false;
    // help
    bool isBoostEnabled = false;
    // settings: the camera's permission, wherever the ticket scan is offered
    bool isCameraEnabled = false;

    static MenuTableViewSection promos(bool isNewPromoAvailable) { return {Kind::promos, isNewPromoAvailable}; }
    static MenuTableViewSection settings(bool isLiveNotificationsEnabled, bool isForumNotificationsEnabled,
                                         bool isCameraEnabled) {
        return {Kind::settings, false, isLiveNotificationsEnabled, isForumNotificationsEnabled, false, isCameraEnabled};
    }
    static MenuTableViewSection help(bool isBoostEnabled) { return {Kind::help, false, false, false, isBoostEnabled}; }
    static MenuTableViewSection plain(Kind kind) { return {kind}; }

    // The rows in display order; none for a section that opens a screen itself.
    std::vector<MenuTableViewItem> items() const;
    std::string title() const;
    const ImageResource& image() const;
    std::string accessibilityIdentifier() const;

    bool operator==(const MenuTableViewSection&) const = default;
};

}  // namespace quorva
