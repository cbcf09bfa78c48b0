#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// Whole-text number readings as the platform's own text-to-number conversions make them: one
// optional sign, "+" or "-", then the number and nothing else. Out of range reads as absent.
class NumberReading {
public:
    template <class Integer>
    static std::optional<Integer> integer(std::string_view text) {
        static_assert(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>);
        const auto digits = withoutSign(text);
        if (!digits || digits->empty() || (*digits)[0] < '0' || (*digits)[0] > '9') return std::nullopt;
        return convert<Integer>(text);
    }

    // Digits with an optional fraction and exponent, or "inf" and "nan" as the platform reads them.
    static std::optional<double> decimal(std::string_view text) {
        const auto rest = withoutSign(text);
        if (!rest || rest->empty()) return std::nullopt;
        return convert<double>(text);
    }

private:
    // The text after its one optional sign; absent when a second sign follows.
    static std::optional<std::string_view> withoutSign(std::string_view text) {
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) return std::nullopt;
        return text;
    }

    template <class Number>
    static std::optional<Number> convert(std::string_view text) {
        // from_chars takes "-" but not "+".
        if (!text.empty() && text[0] == '+') text.remove_prefix(1);
        Number value{};
        const auto* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end) return std::nullopt;
        return value;
    }
};

}  // namespace platform
