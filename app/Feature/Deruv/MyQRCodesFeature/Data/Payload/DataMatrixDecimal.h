#pragma once

namespace quorva {

// The two roundings of amounts in the body, done on the decimal form of the number (its
// shortest round-trip text) rather than on its binary value, so 2.345 rounds to 2.35.
struct DataMatrixDecimal {
    // Two fractional digits, halves away from zero.
    static double roundedToCents(double value);
    // Two fractional digits, towards minus infinity.
    static double roundedDownToCents(double value);
};

}  // namespace quorva
