#pragma once

#include "app/Utils/Lists/DiffableSection.h"

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDiffing.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Moves a table from its current rows to `target`: a plain full reload when it showed nothing,
// otherwise one batch of animations (fades unless told otherwise) for the deleted, inserted,
// moved and reloaded rows. `data` is where the data source reads the rows; it takes the target
// just before the batch.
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
