/*
 * Maps each widget kind to its texts and back. The reverse lookups share one search that runs the
 * forward function over the list of kinds, so both directions follow the same switch statements.
 */
#include "widgetshared/WidgetKind.h"

namespace ZNTWidgetCommon {

namespace {

template <class Property>
std::optional<WidgetKind> firstMatching(std::string_view text, Property property) {
    // A kind absent from kAllWidgetKinds would never be found, even with its text defined below.
    // Empty or unknown text ends in nullopt.
    for (const auto kind : kAllWidgetKinds) {
        if (property(kind) == text) return kind;
    }
    return std::nullopt;
}

}  // namespace

std::string_view rawValue(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::smallQrCodes: return "smallQrCodes";
        case WidgetKind::mediumQuickAccess: return "mediumQuickAccess";
        case WidgetKind::largeTopEvents: return "largeTopEvents";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string_view familyName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::smallQrCodes: return "small";
        case WidgetKind::mediumQuickAccess: return "medium";
        case WidgetKind::largeTopEvents: return "large";
    }
    return {};
}

std::string kindIdentifier(WidgetKind kind) { return std::string(kWidgetKindIdentifierPrefix) + std::string(rawValue(kind)); }

std::optional<WidgetKind> widgetKindFromRawValue(std::string_view text) { return firstMatching(text, rawValue); }

std::optional<WidgetKind> widgetKindFromKindIdentifier(std::string_view text) {
    // kindIdentifier builds a new string for each kind, which lives just long enough for the
    // comparison.
    return firstMatching(text, [](WidgetKind kind) { return kindIdentifier(kind); });
}

std::optional<WidgetKind> widgetKindFromFamilyName(std::string_view text) { return firstMatching(text, familyName); }

}  // namespace ZNTWidgetCommon
