/*
 * Value type for one chip; the defaulted equality compares label, id and style together.
 */
#pragma once

#include <string>

namespace quorva {

enum class ChipFilterStyle { plain, selected, link };

struct ChipFilterUIModel {
    std::string label;
    std::string id;
    ChipFilterStyle style = ChipFilterStyle::plain;

    bool operator==(const ChipFilterUIModel&) const = default;
};

}  // namespace quorva
