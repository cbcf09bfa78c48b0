/*
 * Turns labels and custom values into the text written in analytics hits. Folding is the base
 * step, on which the bracketed and cleaned forms build; page types come from a fixed table, and
 * custom values are written according to the kind they hold.
 */
#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

#include "designsystem/core/DecimalFormatter.h"
#include "platform/webanalytics/TextFolding.h"

#include <ctime>

namespace quorva {

std::string AnalyticsLabel::folded(std::string_view label) {
    std::string text = platform::foldText(label, "fr_FR");
    // Replacing single bytes leaves accented letters and "€" whole, since a space byte never
    // occurs inside a multi-byte UTF-8 character. Two spaces in a row give two underscores.
    for (char& c : text) {
        if (c == ' ') c = '_';
    }
    return text;
}

std::string AnalyticsLabel::bracketed(std::string_view label) { return "[" + folded(label) + "]"; }

std::string AnalyticsLabel::cleaned(std::string_view label) {
    // "_" is among the characters kept, so the underscores that folding put in place of spaces
    // survive.
    return platform::replaceNonAlphanumerics(folded(label), U"./€-_~:", '_');
}

// The comparison is exact and does no folding, so "Homepage" falls through to "[annexe]", as does
// an empty name. Results already carry their brackets and must not be bracketed again.
std::string AnalyticsLabel::derivedPageType(std::string_view first) {
    if (first == "homepage") return "[homepage]";
    if (first == "paris_ouverts") return "[paris_ouverts]";
    if (first == "page_match") return "[page_match]";
    if (first == "page_sport" || first == "filtre_market") return "[page_sport]";
    if (first == "combi_bonus") return "[combi_bonus]";
    if (first == "tombrasports") return "[tombrasports]";
    if (first == "erreur") return "[erreur]";
    if (first == "ajout_panier" || first == "retrait_panier" || first == "erreur_panier" || first == "bulletins") {
        return "[panier]";
    }
    return "[annexe]";
}

std::optional<std::string> AnalyticsLabel::customValueText(const AnalyticsCustomValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // These two words are sent bare as flags; other text is bracketed, so "page match" becomes
        // "[page_match]".
        if (*text == "true" || *text == "false") return *text;
        if (text->empty()) return std::nullopt;
        return bracketed(*text);
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value)) return ZNTDesignSystem::DecimalFormatter::string(*number);
    if (const auto* date = std::get_if<platform::Date>(&value)) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(*date);
        std::tm local{};
        localtime_r(&seconds, &local);
        // Eight digits and the terminator fit, as in "20240305" for 5 March 2024.
        char buffer[16];
        std::strftime(buffer, sizeof buffer, "%Y%m%d", &local);
        return std::string(buffer);
    }
    // Reached by an unset value and by a real bool, so a flag has to be given as text to be sent.
    return std::nullopt;
}

}  // namespace quorva
