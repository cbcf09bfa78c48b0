#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"

#include <functional>

namespace quorva::test {

// A table's data source for tests: its counts come from hooks, each cell is dequeued under
// "row" and handed to `configure`, and `cellRequests` counts the cells the table asked for, so
// a test sees which rows were drawn again.
class FakeTableViewDataSource : public platform::ui::TableViewDataSource {
public:
    std::function<int()> sectionCount = [] { return 1; };
    std::function<int(int)> rowCount = [](int) { return 0; };
    std::function<void(platform::ui::TableViewCell&, platform::ui::IndexPath)> configure;
    int cellRequests = 0;

    int numberOfSections(platform::ui::TableView&) override { return sectionCount(); }
    int numberOfRows(platform::ui::TableView&, int section) override { return rowCount(section); }
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path) override {
        ++cellRequests;
        auto* cell = table.dequeueReusableCell("row", path);
        if (configure && cell) configure(*cell, path);
        return cell;
    }
};

}  // namespace quorva::test
