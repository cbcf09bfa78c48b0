#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// One entry of TombraSportsBetRealmModel::events: the match's event key, then its picks.
struct TombraSportsBetLineEntry {
    std::int64_t key = 0;
    bool canceled = false;
    std::vector<std::string> labels;

    bool operator==(const TombraSportsBetLineEntry&) const = default;
};

// The text form of a stored pool-game line: "4711:1,N" for picks, "4711:A" for a cancelled
// match; quick-pick modes by name.
struct TombraSportsBetLineFormat {
    static constexpr std::string_view canceledLabel = "A";
    static constexpr std::array<std::string_view, 8> quickPickModes = {
        "oneSimple", "oneDouble", "twoDoubles", "threeDoubles",
        "oneTriple", "oneDoubleOneTriple", "gambling", "secured"};

    static std::string entry(std::int64_t key, const std::vector<std::string>& labels);
    static std::string canceledEntry(std::int64_t key);
    // The key must read as a decimal integer; otherwise key 0 with no labels.
    static TombraSportsBetLineEntry parse(std::string_view entry);
    // Whether a stored text names a quick-pick mode (the empty text is none).
    static bool isQuickPickMode(std::string_view text);
};

}  // namespace quorva
