#pragma once

#include <vector>

namespace quorva {

// A section model and its rows, as the table screens keep them for diffing. Sections match by
// their model's identifier, rows by theirs; a matched row whose content differs is reloaded.
// `Model` and `Row` give `differenceIdentifier()` and `isContentEqual(const T&)`.
template <class Model, class Row>
struct DiffableSection {
    Model model;
    std::vector<Row> elements;
};

}  // namespace quorva
