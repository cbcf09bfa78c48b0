#pragma once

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

}  // namespace quorva
