#pragma once

#include "app/Utils/Lists/DiffableSection.h"

#include "platform/diff/SectionedListDiff.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDiffing.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Moves a table from its current rows to `target`: a plain full reload when it showed nothing,
// otherwise one batch of fade animations for the deleted, inserted, moved and reloaded rows.
// `data` is where the data source reads the rows; it takes the target just before the batch.
template <class Model, class Row>
void reloadTable(platform::ui::TableView* tableView, std::vector<DiffableSection<Model, Row>>& data,
                 std::vector<DiffableSection<Model, Row>> target, std::function<void()> completion) {
    using Key = std::decay_t<decltype(std::declval<Model>().differenceIdentifier())>;
    using RowKey = std::decay_t<decltype(std::declval<Row>().differenceIdentifier())>;
    if (data.empty()) {
        data = std::move(target);
        if (tableView) tableView->reloadData();
        if (completion) completion();
        return;
    }
    std::vector<platform::DiffSection<Key, RowKey>> oldSections;
    std::vector<platform::DiffSection<Key, RowKey>> newSections;
    for (const auto& section : data) {
        platform::DiffSection<Key, RowKey> entry{section.model.differenceIdentifier(), {}};
        for (const auto& row : section.elements) entry.rows.push_back(row.differenceIdentifier());
        oldSections.push_back(std::move(entry));
    }
    for (const auto& section : target) {
        platform::DiffSection<Key, RowKey> entry{section.model.differenceIdentifier(), {}};
        for (const auto& row : section.elements) entry.rows.push_back(row.differenceIdentifier());
        newSections.push_back(std::move(entry));
    }
    const auto& before = data;
    const auto diff = platform::SectionedListDiff::diff(
        oldSections, newSections,
        [&](std::size_t o, std::size_t n) { return before[o].model.isContentEqual(target[n].model); },
        [&](platform::DiffIndexPath o, platform::DiffIndexPath n) {
            return before[o.section].elements[o.row].isContentEqual(target[n.section].elements[n.row]);
        });
    if (!tableView) {
        data = std::move(target);
        if (completion) completion();
        return;
    }
    auto shared = std::make_shared<std::vector<DiffableSection<Model, Row>>>(std::move(target));
    platform::ui::performBatchUpdates(
        *tableView, diff, [&data, shared] { data = *shared; }, platform::ui::TableViewRowAnimation::fade,
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

}  // namespace quorva
