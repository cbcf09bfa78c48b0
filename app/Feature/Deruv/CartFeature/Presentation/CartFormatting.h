#pragma once

#include <optional>
#include <string>

namespace quorva {

// The texts of the cart screen's figures, shared by its rows and summaries.
namespace CartFormatting {

// "- -", which stands for every missing value.
std::string placeholder();
// Euros with two decimals.
std::string money(double amount);
// Money text of winnings above 0.01, else the placeholder.
std::string winnings(const std::optional<double>& amount);
// Odds with exactly two decimals, the placeholder when absent or negative.
std::string odds(const std::optional<double>& value);
// A percentage with 0 to 2 decimals; none when nothing can be shown.
std::optional<std::string> percent(double value);

}  // namespace CartFormatting

}  // namespace quorva
