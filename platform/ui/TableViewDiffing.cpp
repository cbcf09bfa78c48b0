/*
 * Turns a computed diff into the calls of one table batch update, for the rows of one section or
 * for a whole sectioned list. Inside the batch closure the new content is committed first; then
 * the changes go to the table at the positions the diff gives, and `completion` is passed on to
 * the batch.
 */
#include "platform/ui/TableViewDiffing.h"

namespace platform::ui {

namespace {

// The cast checks no range, so positions must fit an int.
int toInt(std::size_t value) { return static_cast<int>(value); }

IndexPath toIndexPath(const DiffIndexPath& path) { return {toInt(path.section), toInt(path.row)}; }

}  // namespace

void performBatchUpdates(TableView& tableView, const ListDiffResult& diff, int section,
                         const std::function<void()>& commit, TableViewRowAnimation animation,
                         std::function<void(bool finished)> completion) {
    tableView.performBatchUpdates(
        [&] {
            // Must run before the closure ends, when the data source has to answer with the new
            // rows. An empty function is skipped, as calling it would throw.
            if (commit) commit();
            std::vector<IndexPath> deletes;
            std::vector<IndexPath> inserts;
            std::vector<IndexPath> reloads;
            for (std::size_t row : diff.deletes) deletes.push_back({section, toInt(row)});
            for (std::size_t row : diff.inserts) inserts.push_back({section, toInt(row)});
            // Reloads name old positions, hence `from`: with a row inserted at 0 and old row 2
            // changed, the reload says 2 although the row ends up at 3.
            for (const auto& update : diff.updates) reloads.push_back({section, toInt(update.from)});
            tableView.deleteRows(deletes, animation);
            tableView.insertRows(inserts, animation);
            tableView.reloadRows(reloads, animation);
            for (const auto& move : diff.moves) {
                tableView.moveRow({section, toInt(move.from)}, {section, toInt(move.to)});
            }
        },
        std::move(completion));
}

void performBatchUpdates(TableView& tableView, const SectionedListDiffResult& diff,
                         const std::function<void()>& commit, TableViewRowAnimation animation,
                         std::function<void(bool finished)> completion) {
    tableView.performBatchUpdates(
        [&] {
            if (commit) commit();
            std::vector<int> deletedSections;
            std::vector<int> insertedSections;
            std::vector<int> reloadedSections;
            for (std::size_t s : diff.sections.deletes) deletedSections.push_back(toInt(s));
            for (std::size_t s : diff.sections.inserts) insertedSections.push_back(toInt(s));
            for (const auto& update : diff.sections.updates) reloadedSections.push_back(toInt(update.from));
            tableView.deleteSections(deletedSections, animation);
            tableView.insertSections(insertedSections, animation);
            tableView.reloadSections(reloadedSections, animation);
            for (const auto& move : diff.sections.moves) tableView.moveSection(toInt(move.from), toInt(move.to));

            // Row paths go over unshifted, so they must already follow the batch's numbering: if
            // section 0 is deleted, a row deleted from old section 1 names section 1, while one
            // inserted there names section 0.
            std::vector<IndexPath> deletes;
            std::vector<IndexPath> inserts;
            std::vector<IndexPath> reloads;
            for (const auto& path : diff.deletedRows) deletes.push_back(toIndexPath(path));
            for (const auto& path : diff.insertedRows) inserts.push_back(toIndexPath(path));
            for (const auto& path : diff.reloadedRows) reloads.push_back(toIndexPath(path));
            tableView.deleteRows(deletes, animation);
            tableView.insertRows(inserts, animation);
            tableView.reloadRows(reloads, animation);
            for (const auto& move : diff.movedRows) tableView.moveRow(toIndexPath(move.from), toIndexPath(move.to));
        },
        std::move(completion));
}

}  // namespace platform::ui
