#pragma once

#include "platform/diff/SectionedListDiff.h"

#include <concepts>
#include <type_traits>
#include <vector>

namespace quorva {

// What takes part in list diffing: a type with `differenceIdentifier()` and
// `isContentEqual(const T&)`, or an integer, which is its own identifier and equal in content
// to an equal integer.
template <class T>
    requires requires(const T& value) { value.differenceIdentifier(); }
auto differenceIdentifier(const T& value) {
    return value.differenceIdentifier();
}
template <std::integral T>
T differenceIdentifier(T value) {
    return value;
}

template <class T>
    requires requires(const T& a, const T& b) { a.isContentEqual(b); }
bool isContentEqual(const T& a, const T& b) {
    return a.isContentEqual(b);
}
template <std::integral T>
bool isContentEqual(T a, T b) {
    return a == b;
}

// A section model and its rows, as the table screens keep them for diffing. Sections match by
// their model's identifier, rows by theirs; a matched row whose content differs is reloaded.
template <class Model, class Row>
struct DiffableSection {
    Model model;
    std::vector<Row> elements;
};

// The batch update that turns `before` into `after`.
template <class Model, class Row>
platform::SectionedListDiffResult diffSections(const std::vector<DiffableSection<Model, Row>>& before,
                                               const std::vector<DiffableSection<Model, Row>>& after) {
    using Key = std::decay_t<decltype(differenceIdentifier(std::declval<const Model&>()))>;
    using RowKey = std::decay_t<decltype(differenceIdentifier(std::declval<const Row&>()))>;
    const auto identities = [](const std::vector<DiffableSection<Model, Row>>& sections) {
        std::vector<platform::DiffSection<Key, RowKey>> entries;
        for (const auto& section : sections) {
            platform::DiffSection<Key, RowKey> entry{differenceIdentifier(section.model), {}};
            for (const auto& row : section.elements) entry.rows.push_back(differenceIdentifier(row));
            entries.push_back(std::move(entry));
        }
        return entries;
    };
    return platform::SectionedListDiff::diff(
        identities(before), identities(after),
        [&](std::size_t o, std::size_t n) { return isContentEqual(before[o].model, after[n].model); },
        [&](platform::DiffIndexPath o, platform::DiffIndexPath n) {
            return isContentEqual(before[o.section].elements[o.row], after[n.section].elements[n.row]);
        });
}

}  // namespace quorva
