#pragma once

#include "app/Utils/Lists/DiffableSection.h"
#include "app/Utils/Lists/ExpandState.h"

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

// What a list of expandable sections shows: a section with fewer than two rows to expand shows
// them all, without an expand button (`hidden`); the others as `isExpanded` says of their model.
// The model's `expandState` is always replaced.
template <class Model, class Element, class IsExpanded>
std::vector<DiffableSection<Model, Element>> visibleSections(const std::vector<ExpandableArraySection<Model, Element>>& sections,
                                                             IsExpanded isExpanded) {
    std::vector<DiffableSection<Model, Element>> shown;
    shown.reserve(sections.size());
    for (const auto& section : sections) {
        DiffableSection<Model, Element> visible{section.model, {}};
        if (section.elementsInsideExpandZone.size() < 2) {
            visible.model.expandState = ExpandState::hidden;
            visible.elements = section.elements(true);
        } else {
            const bool expanded = isExpanded(section.model);
            visible.model.expandState = expanded ? ExpandState::expanded : ExpandState::collapsed;
            visible.elements = section.elements(expanded);
        }
        shown.push_back(std::move(visible));
    }
    return shown;
}

}  // namespace quorva
