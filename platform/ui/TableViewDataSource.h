#pragma once

#include "platform/ui/IndexPath.h"

namespace platform::ui {

class TableView;
class TableViewCell;

// What a table shows. The table asks for cells only for rows coming into view.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView& /*tableView*/) { return 1; }
    virtual int numberOfRows(TableView& tableView, int section) = 0;
    // Usually `tableView.dequeueReusableCell(identifier, indexPath)` filled for the row;
    // the table owns the cell.
    virtual TableViewCell* cellForRow(TableView& tableView, IndexPath indexPath) = 0;
};

}  // namespace platform::ui
