/*
 * Shortens a scanned text for the logs: "12345678" becomes "12…78 (8 chars)".
 */
#include "app/Feature/Scan/Domain/ScannedTextMask.h"

namespace quorva {

std::string maskScannedText(std::string_view text) {
    constexpr std::size_t kShown = 2;
    std::string shown;
    // Six bytes or fewer become all stars, as showing four of them would reveal nearly everything.
    // The count is in bytes, not characters.
    if (text.size() > 2 * kShown + 2) {
        shown = std::string(text.substr(0, kShown)) + "…" + std::string(text.substr(text.size() - kShown));
    } else {
        shown = std::string(text.size(), '*');
    }
    return shown + " (" + std::to_string(text.size()) + " chars)";
}

}  // namespace quorva
