/*
 * Turns each colour into a relative luminance, compares two of them as a ratio, and uses that
 * ratio to choose between two candidate colours for a fill.
 */
#include "app/Utils/DesignSystem/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace quorva::ColorContrast {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& fill, const QColor& preferred, const QColor& fallback) {
    const double kept = ratio(preferred, fill);
    // The fallback must read strictly better to win: a preferred colour at 3.0 stays against a
    // fallback at 2.5, though both miss 4.5.
    return kept < kText && ratio(fallback, fill) > kept ? fallback : preferred;
}

}  // namespace quorva::ColorContrast
