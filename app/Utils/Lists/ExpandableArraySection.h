#pragma once

#include "app/Utils/Lists/DiffableSection.h"

#include <vector>

namespace quorva {

// A section of a diffed list whose middle part can be collapsed. The section does not know
// whether it is expanded: screens keep the expanded sections themselves and say so when they
// build the rows.
template <class Model, class Element>
struct ExpandableArraySection {
    Model model;
    std::vector<Element> elementsBeforeExpandZone;
    std::vector<Element> elementsInsideExpandZone;
    std::vector<Element> elementsAfterExpandZone;

    // Before, then inside only when expanded, then after, each in its own order.
    std::vector<Element> elements(bool isExpanded) const {
        std::vector<Element> rows = elementsBeforeExpandZone;
        if (isExpanded) {
            rows.insert(rows.end(), elementsInsideExpandZone.begin(), elementsInsideExpandZone.end());
        }
        rows.insert(rows.end(), elementsAfterExpandZone.begin(), elementsAfterExpandZone.end());
        return rows;
    }

    DiffableSection<Model, Element> diffableSection(bool isExpanded) const { return {model, elements(isExpanded)}; }

    bool operator==(const ExpandableArraySection&) const = default;
};

}  // namespace quorva
