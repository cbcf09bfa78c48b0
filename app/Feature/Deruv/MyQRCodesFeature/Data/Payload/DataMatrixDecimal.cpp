#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrixDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace quorva {

namespace {

// value = ±(digits) × 10^-scale with the digits of its shortest decimal text.
struct DecimalText {
    bool negative = false;
    std::string digits;  // no sign, no point
    int scale = 0;       // number of fractional digits
};

DecimalText decimalText(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed).ptr;
    DecimalText text;
    std::string written(buffer, end);
    if (!written.empty() && written.front() == '-') {
        text.negative = true;
        written.erase(0, 1);
    }
    const auto point = written.find('.');
    if (point == std::string::npos) {
        text.digits = written;
    } else {
        text.digits = written.substr(0, point) + written.substr(point + 1);
        text.scale = static_cast<int>(written.size() - point - 1);
    }
    return text;
}

// Keeps two fractional digits; `up` tells whether the magnitude is raised by one cent.
double toCents(const DecimalText& text, bool up) {
    std::string kept = text.digits;
    if (text.scale < 2) kept.append(static_cast<std::size_t>(2 - text.scale), '0');
    else kept.resize(kept.size() - static_cast<std::size_t>(text.scale - 2));
    double cents = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), cents);
    if (up) cents += 1;
    const double magnitude = cents / 100.0;
    return text.negative ? -magnitude : magnitude;
}

}  // namespace

double DataMatrixDecimal::roundedToCents(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return value;
    const DecimalText text = decimalText(value);
    const bool up = text.scale > 2 && text.digits[text.digits.size() - static_cast<std::size_t>(text.scale - 2)] >= '5';
    return toCents(text, up);
}

double DataMatrixDecimal::roundedDownToCents(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return value;
    const DecimalText text = decimalText(value);
    bool dropped = false;
    for (std::size_t i = text.digits.size() - static_cast<std::size_t>(std::max(text.scale - 2, 0)); i < text.digits.size();
         ++i) {
        dropped = dropped || text.digits[i] != '0';
    }
    // Towards minus infinity: a negative value with dropped digits grows in magnitude.
    return toCents(text, text.negative && dropped);
}

}  // namespace quorva
