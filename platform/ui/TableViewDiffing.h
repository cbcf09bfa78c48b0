#pragma once

#include "platform/diff/ListDiff.h"
#include "platform/diff/SectionedListDiff.h"
#include "platform/ui/TableView.h"

#include <functional>

namespace platform::ui {

// Applies a diff of the rows of one section as one batch update. `commit` stores the
// new rows where the data source reads them; it runs inside the batch.
void performBatchUpdates(TableView& tableView, const ListDiffResult& diff, int section,
                         const std::function<void()>& commit,
                         TableViewRowAnimation animation = TableViewRowAnimation::fade,
                         std::function<void(bool finished)> completion = {});

// Same for a diff of a whole sectioned list.
void performBatchUpdates(TableView& tableView, const SectionedListDiffResult& diff,
                         const std::function<void()>& commit,
                         TableViewRowAnimation animation = TableViewRowAnimation::fade,
                         std::function<void(bool finished)> completion = {});

}  // namespace platform::ui
