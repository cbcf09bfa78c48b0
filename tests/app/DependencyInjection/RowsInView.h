#pragma once

// The rows a table shows, watched across an update. A full reload hands every row in view back
// to the reuse pool (each is hidden) and lays the rows out again, often in other cells; a diff or
// an update in place leaves the rows it does not touch in their cells, shown all along.
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace quorva::test {

class RowsInView : public QObject {
public:
    explicit RowsInView(platform::ui::TableView* table) : m_table(table) {
        table->layoutIfNeeded();
        for (auto* cell : table->visibleCells()) {
            const auto at = table->indexPathForCell(cell);
            if (!at || !cell->isVisible()) continue;
            m_rows.push_back({QPointer<platform::ui::TableViewCell>(cell), *at});
            cell->installEventFilter(this);
        }
    }

    std::size_t watched() const { return m_rows.size(); }

    // The rows in view at the start, other than those `spared` (a row the update rightly
    // rebuilt), that left their cell since: the cell was deleted, hidden, or shows another row.
    std::vector<platform::ui::IndexPath> rebuilt(
        const std::function<bool(platform::ui::IndexPath)>& spared = {}) const {
        std::vector<platform::ui::IndexPath> found;
        for (const auto& row : m_rows) {
            if (spared && spared(row.at)) continue;
            const bool hidden = row.cell.isNull() || m_hidden.count(row.cell.data()) > 0;
            const auto now = row.cell.isNull() ? std::nullopt : m_table->indexPathForCell(row.cell.data());
            if (hidden || !now || *now != row.at) found.push_back(row.at);
        }
        return found;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) m_hidden.insert(watched);
        return false;
    }

private:
    struct Row {
        QPointer<platform::ui::TableViewCell> cell;
        platform::ui::IndexPath at;
    };
    platform::ui::TableView* m_table;
    std::vector<Row> m_rows;
    std::set<const QObject*> m_hidden;
};

}  // namespace quorva::test
