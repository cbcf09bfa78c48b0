/*
 * Reads a coordinate from text without depending on the locale, giving 0 when no finite number can
 * be read.
 */
#include "app/Feature/PointOfSaleMap/Presentation/RetailerUIModel.h"

#include <charconv>
#include <cmath>

namespace quorva {

double RetailerUIModel::coordinate(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
    // from_chars refuses a leading plus, so it is skipped; "+-5" gives 0, not -5.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return 0;
    }
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

}  // namespace quorva
