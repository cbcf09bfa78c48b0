#pragma once

#include "app/Utils/Lists/CollapsibleHeaderHelper.h"
#include "app/Utils/Lists/DateSectionHeaderUIModel.h"
#include "app/Utils/Lists/DiffedTableReload.h"

#include "platform/ui/TableView.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorva {

// Called by a show-more-or-less cell with its event's identifier.
class ShowMoreOrLessTableViewCellDelegate {
public:
    virtual ~ShowMoreOrLessTableViewCellDelegate() = default;
    virtual void showMoreOrLessTapped(long long identifier) = 0;
};

// The event lists (by day, or one section per event): their show-more-or-less taps expand or
// collapse an event's hidden markets with an animated reload, the header staying still
// meanwhile. The screen gives its rows, and the rows built from all its events and the
// expanded set.
template <class Row, class SectionModel = DateSectionHeaderUIModel>
class OddsBettingWithDateSectionViewController : public ShowMoreOrLessTableViewCellDelegate {
public:
    using Sections = std::vector<DiffableSection<SectionModel, Row>>;

    virtual platform::ui::TableView* tableView() const = 0;
    virtual CollapsibleHeaderHelper& collapsibleHeaderHelper() = 0;
    virtual Sections& data() = 0;
    virtual std::vector<long long>& expandedEventIds() = 0;
    virtual std::optional<long long>& eventBeingCollapsed() = 0;
    // The event of a row that shows an event's details, none for other rows.
    virtual std::optional<long long> detailsEventId(const Row& row) const = 0;
    // Per day, the rows before the expand zone, the zone for expanded events, the rows after.
    virtual Sections rowsFromFullData(const std::vector<long long>& expandedEventIds) const = 0;

    void showMoreOrLessTapped(long long identifier) override {
        auto& expanded = expandedEventIds();
        if (std::find(expanded.begin(), expanded.end(), identifier) != expanded.end()) {
            if (const auto path = indexPathOfEvent(identifier); path && tableView()) {
                const auto visible = tableView()->indexPathsForVisibleRows();
                if (std::find(visible.begin(), visible.end(), *path) == visible.end()) {
                    // Collapse once the row is in view: the screen finishes it when the scroll ends.
                    collapsibleHeaderHelper().isHeaderCollapsePaused = true;
                    tableView()->scrollToRow(*path, platform::ui::TableViewScrollPosition::middle, true);
                    eventBeingCollapsed() = identifier;
                    return;
                }
            }
        }
        collapsibleHeaderHelper().isHeaderCollapsePaused = true;
        toggleExpandedEvent(identifier);
    }

    void toggleExpandedEvent(long long identifier) {
        auto& expanded = expandedEventIds();
        if (std::find(expanded.begin(), expanded.end(), identifier) != expanded.end()) {
            std::erase(expanded, identifier);
        } else {
            expanded.push_back(identifier);
        }
        reloadTable(rowsFromFullData(expanded), [this] { collapsibleHeaderHelper().isHeaderCollapsePaused = false; });
    }

    void reloadTable(Sections target, std::function<void()> completion,
                     platform::ui::TableViewRowAnimation animation = platform::ui::TableViewRowAnimation::fade) {
        quorva::reloadTable(tableView(), data(), std::move(target), std::move(completion), animation);
    }

private:
    std::optional<platform::ui::IndexPath> indexPathOfEvent(long long identifier) const {
        auto& sections = const_cast<OddsBettingWithDateSectionViewController*>(this)->data();
        for (std::size_t s = 0; s < sections.size(); ++s) {
            for (std::size_t r = 0; r < sections[s].elements.size(); ++r) {
                if (detailsEventId(sections[s].elements[r]) == identifier) {
                    return platform::ui::IndexPath{static_cast<int>(s), static_cast<int>(r)};
                }
            }
        }
        return std::nullopt;
    }
};

}  // namespace quorva
