#pragma once

#include "platform/ui/IndexPath.h"

#include <string>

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
    // What the row or section shows, as an identity that outlives its position (empty: none).
    // With them a full reload keeps the measured heights and the row at the top of the view.
    virtual std::string identifierForRow(TableView& /*tableView*/, IndexPath /*indexPath*/) { return {}; }
    virtual std::string identifierForSection(TableView& /*tableView*/, int /*section*/) { return {}; }
};

}  // namespace platform::ui
