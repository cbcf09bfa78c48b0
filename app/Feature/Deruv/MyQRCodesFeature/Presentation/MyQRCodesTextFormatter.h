#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The styled texts the code list and the code details share.
namespace MyQRCodesTextFormatter {

// "N°<index> <market>\u00a0: <outcome>" of an odds-betting bet.
CartStyledText oddsBettingBetLine(std::int64_t indexList, const std::string& marketLabel, const std::string& outcome);
// "N°<index>  <market> : <outcome>, <outcome>" of a boosted-odds bet.
CartStyledText boostedOddsBetLine(std::int64_t indexList, const std::string& marketTypeLabel,
                                  const std::vector<std::string>& outcomes);
// A pool game's name, the brand word (its first six letters) in green when it is longer.
CartStyledText tombraSportTitle(const std::string& label);
// A percentage with up to two decimals, "--" when absent or not above zero.
std::string percentText(const std::optional<double>& value);
// The amount shown: a hair added, then cut down to the cent, so 3.4599999 shows 3.46.
double roundedDownToCents(double value);
// Money text of an amount above the threshold, the placeholder otherwise.
std::string moneyAbove(const std::optional<double>& amount, double threshold);

}  // namespace MyQRCodesTextFormatter

}  // namespace quorva
