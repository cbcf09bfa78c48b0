/*
 * Names a screen by using its kind's numeric value as an index into a fixed table.
 */
#include "app/Utils/Navigation/AppScreen.h"

#include <array>
#include <string_view>

namespace quorva {

namespace {
// Entries must follow the order of AppScreen::Kind, and childScreen must stay last because it
// sizes the array. An entry too many fails to compile, but one too few compiles and leaves the
// last name empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(AppScreen::Kind::childScreen) + 1> kNames{
    "splash", "onboarding", "home", "openbets", "sports", "boostedodds", "tombrasports", "map",
    "darkModeSettings", "legal", "contact", "howToBet", "understandOdds", "understandCombiBoost",
    "understandTombraSports", "forum", "kowPage", "debug", "forumNotificationsSettings",
    "liveNotificationsSettings", "promos", "scan", "cameraAuthorization", "cameraSettings", "demat", "privacyPopin",
    "privateLifeCharter", "partners", "manageCookies", "webview", "batchDebugger", "favoriteEvents", "child"};
}  // namespace

// `detail` plays no part, so every child screen is named "child".
std::string AppScreen::name() const { return std::string(kNames[static_cast<std::size_t>(kind)]); }

}  // namespace quorva
