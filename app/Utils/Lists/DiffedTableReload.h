#pragma once

#include "app/Utils/Lists/DiffableSection.h"

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDiffing.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quorva {

// A row's or section's diffing identity as a table keeps it across reloads (measured heights,
// the row at the top of the view).
template <class T>
std::string identityText(const T& value) {
    auto identifier = differenceIdentifier(value);
    if constexpr (std::is_integral_v<decltype(identifier)>) {
        return std::to_string(identifier);
    } else if constexpr (std::is_same_v<decltype(identifier), std::string>) {
        return identifier;
    } else {
        return std::string(identifier);
    }
}

// For a table's data source over `data`.
template <class Model, class Row>
std::string rowIdentity(const std::vector<DiffableSection<Model, Row>>& data, platform::ui::IndexPath indexPath) {
    return identityText(data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)]);
}

template <class Model, class Row>
std::string sectionIdentity(const std::vector<DiffableSection<Model, Row>>& data, int section) {
    return identityText(data[static_cast<std::size_t>(section)].model);
}

// Moves a table from its current rows to `target`: a plain full reload when it showed nothing,
// otherwise one batch of animations (fades unless told otherwise) for the deleted, inserted,
// moved and reloaded rows. A data source that answers `identifierForRow` and
// `identifierForSection` with `rowIdentity` and `sectionIdentity` keeps its measured heights and
// its top row across full reloads. `data` is where the data source reads the rows; it takes the
// target just before the batch.
template <class Model, class Row>
void reloadTable(platform::ui::TableView* tableView, std::vector<DiffableSection<Model, Row>>& data,
                 std::vector<DiffableSection<Model, Row>> target, std::function<void()> completion,
                 platform::ui::TableViewRowAnimation animation = platform::ui::TableViewRowAnimation::fade) {
    if (data.empty()) {
        data = std::move(target);
        if (tableView) tableView->reloadData();
        if (completion) completion();
        return;
    }
    const auto diff = diffSections(data, target);
    if (!tableView) {
        data = std::move(target);
        if (completion) completion();
        return;
    }
    auto shared = std::make_shared<std::vector<DiffableSection<Model, Row>>>(std::move(target));
    platform::ui::performBatchUpdates(
        *tableView, diff, [&data, shared] { data = *shared; }, animation,
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

}  // namespace quorva
