/*
 * Represents a quick pick mode as a variant, so that a weight exists only in the weighted case.
 * The static factories build the values, and equality compares the kind first, then the weight if
 * there is one.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickModeWeight.h"

#include <variant>

namespace quorva {

// How a line was filled by quick pick: weighted (with its weight), gambling or secured.
struct TombraSportsQuickPickMode {
    struct Weighted {
        TombraSportsQuickPickModeWeight weight = TombraSportsQuickPickModeWeight::oneSimple;
        bool operator==(const Weighted&) const = default;
    };
    struct Gambling {
        bool operator==(const Gambling&) const = default;
    };
    struct Secured {
        bool operator==(const Secured&) const = default;
    };

    // A default-built mode holds the first alternative, Weighted with oneSimple, so the order here
    // matters.
    std::variant<Weighted, Gambling, Secured> value;

    static TombraSportsQuickPickMode weighted(TombraSportsQuickPickModeWeight weight) { return {Weighted{weight}}; }
    static TombraSportsQuickPickMode gambling() { return {Gambling{}}; }
    static TombraSportsQuickPickMode secured() { return {Secured{}}; }

    bool operator==(const TombraSportsQuickPickMode&) const = default;
};

}  // namespace quorva
