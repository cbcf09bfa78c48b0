#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// How many doubles and triples a weighted quick pick puts in a line.
enum class TombraSportsQuickPickModeWeight {
    oneSimple,
    oneDouble,
    twoDoubles,
    threeDoubles,
    oneTriple,
    oneDoubleOneTriple,
};

// The raw value of a weight is its case name, compared exactly.
class TombraSportsQuickPickModeWeightText {
public:
    static std::string_view rawValue(TombraSportsQuickPickModeWeight weight);
    static std::optional<TombraSportsQuickPickModeWeight> weight(std::string_view rawValue);
    // The weight's title in the "TombraSports" table.
    static std::string localizedTitle(TombraSportsQuickPickModeWeight weight);
};

}  // namespace quorva
