#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <array>
#include <string>

namespace quorva {

// The five tabs, in tab-bar order: the value is the tab's index.
enum class TabBarItemType { home = 0, openBets = 1, sports = 2, boostedOdds = 3, tombraSports = 4 };

constexpr std::array<TabBarItemType, 5> kAllTabBarItemTypes{TabBarItemType::home, TabBarItemType::openBets,
                                                           TabBarItemType::sports, TabBarItemType::boostedOdds,
                                                           TabBarItemType::tombraSports};

std::string title(TabBarItemType type);
const ImageResource& image(TabBarItemType type);
const ImageResource& selectedImage(TabBarItemType type);
// Accessibility identifier of the tab's item.
std::string accessibilityIdentifier(TabBarItemType type);

}  // namespace quorva
