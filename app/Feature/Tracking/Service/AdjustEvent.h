#pragma once

#include <string_view>

namespace quorva {

// The attribution events of the app.
enum class AdjustEvent { addToCart, trackingPopupDisplayed, trackingAccepted, flashcodeDisplayed };

// The token the attribution service issued for the event.
constexpr std::string_view adjustEventToken(AdjustEvent event) {
    switch (event) {
        case AdjustEvent::addToCart: return "p3ke8d";
        case AdjustEvent::trackingPopupDisplayed: return "b9xq4n";
        case AdjustEvent::trackingAccepted: return "k7wz2e";
        case AdjustEvent::flashcodeDisplayed: return "g5ta2m";
    }
    return "";
}

}  // namespace quorva
