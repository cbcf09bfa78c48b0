#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// One choice of the multiple-type picker: k, and its label "k sur n".
struct MultipleTypeUIModel {
    std::int64_t id = 0;
    std::string text;

    bool operator==(const MultipleTypeUIModel&) const = default;
};

}  // namespace quorva
