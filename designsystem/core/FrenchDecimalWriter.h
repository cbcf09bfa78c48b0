#pragma once

#include <string>
#include <string_view>

namespace ZNTDesignSystem {

// Numbers written the way the app's French ICU formatters write them, without ICU: figures are
// shown at every stake key and ICU's general formatting costs many times the arithmetic behind
// them. Same rounding: half to even, on the shortest decimal that reads back as the same double.
class FrenchDecimalWriter {
public:
    // "-1<separator>234,5<suffix>": at least `minimumFractionDigits` and at most
    // `maximumFractionDigits` decimals (up to 15), `groupSeparator` between thousands. Empty for
    // an amount that is not finite, reaches 1e15 or is too small for plain digits: ICU writes
    // those.
    static std::string write(double amount, int minimumFractionDigits, int maximumFractionDigits,
                                            std::string_view groupSeparator, std::string_view suffix = {});
};

}  // namespace ZNTDesignSystem
