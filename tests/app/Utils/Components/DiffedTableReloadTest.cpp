/*
 * Checks that a table follows its data when old sections are replaced by new ones, and that a list
 * of expandable events built on this reload shows and hides rows correctly. The data sources read
 * their counts live from a Sections object, which the reload updates, so the tests can compare the
 * table's counts with the data after each call. Animations are turned off, and the tests expect
 * completions and state changes to be done when a call returns.
 */
#include "app/Utils/Lists/DateSectionHeaderUIModel.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"

#include "tests/Support/Fakes/FakeTableViewDataSource.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"
#include "platform/ui/TableViewCell.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The id says which row this is, and the content comparison says whether it must be shown again.
// The same id with other odds is therefore a changed row, not a removal and an insertion.
struct EventRow {
    long long id;
    std::string odds;
    long long differenceIdentifier() const { return id; }
    bool isContentEqual(const EventRow& other) const { return id == other.id && odds == other.odds; }
};

using Sections = std::vector<DiffableSection<DateSectionHeaderUIModel, EventRow>>;

// The shared fake over the sections a test holds.
test::FakeTableViewDataSource sourceOver(const Sections& data) {
    // The closures hold the sections by reference: later changes are seen without setting the
    // source again, and the sections must outlive the source.
    test::FakeTableViewDataSource source;
    source.sectionCount = [&data] { return static_cast<int>(data.size()); };
    source.rowCount = [&data](int section) {
        return static_cast<int>(data[static_cast<std::size_t>(section)].elements.size());
    };
    return source;
}

class DiffedTableReloadTest : public ::testing::Test {
protected:
    DiffedTableReloadTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
        table.registerCell("row", [] {
            auto* cell = new platform::ui::TableViewCell;
            cell->setMinimumHeight(44);
            return cell;
        });
        table.setDataSource(&source);
        table.resize(390, 800);
    }
    // Each day gets the same default date, so two headers built here differ only by their titles.
    static Sections sections(std::vector<std::pair<std::string, std::vector<EventRow>>> days) {
        Sections result;
        for (auto& [title, rows] : days) result.push_back({{title, platform::Date{}}, rows});
        return result;
    }

    // Members are built in declaration order before the constructor's body runs, so this creates
    // the application ahead of the table, a widget that needs one. The call in the body would come
    // too late for that. The comma expression only gives the member a value.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    Sections data;
    // Placed after the data it refers to and before the table that is given its address, so the
    // table is destroyed first.
    test::FakeTableViewDataSource source = sourceOver(data);
    platform::ui::TableView table;
};

TEST_F(DiffedTableReloadTest, FirstFillIsAPlainReload_LaterChangesApplyAsOneBatch) {
    int completions = 0;
    reloadTable(&table, data, sections({{"Aujourd'hui", {{1, "1,85"}, {2, "2,10"}}}}), [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(table.numberOfRows(0), 2);

    // Row 2 removed, row 3 inserted, row 1 changed (reloaded), a new day added; duplicates tolerated.
    reloadTable(&table, data,
                sections({{"Aujourd'hui", {{3, "3,00"}, {1, "1,90"}}}, {"Demain", {{4, "1,50"}, {4, "1,50"}}}}),
                [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(data.size(), 2u);
    // Row 1 now stands second, behind the inserted row 3, and carries its new odds.
    EXPECT_EQ(data[0].elements[1].odds, "1,90");
    EXPECT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRows(0), 2);
    EXPECT_EQ(table.numberOfRows(1), 2);
}

TEST_F(DiffedTableReloadTest, HeadersCompareByTitleAndDate) {
    const DateSectionHeaderUIModel today{"Aujourd'hui", platform::Date{}};
    DateSectionHeaderUIModel later = today;
    later.date += std::chrono::hours(24);
    EXPECT_TRUE(today.isContentEqual(today));
    EXPECT_FALSE(today.isContentEqual(later));
    // The identifier ignores the date, so a day whose date moves under the same title is a changed
    // section rather than a new one.
    EXPECT_EQ(today.differenceIdentifier(), later.differenceIdentifier());
}

// Thirty events of one day; an expanded event shows two more market rows under its details.
class EventList final : public OddsBettingWithDateSectionViewController<EventRow> {
public:
    explicit EventList(platform::ui::TableView* table) : m_table(table) {}
    platform::ui::TableView* tableView() const override { return m_table; }
    CollapsibleHeaderHelper& collapsibleHeaderHelper() override { return m_header; }
    Sections& data() override { return m_data; }
    std::vector<long long>& expandedEventIds() override { return m_expanded; }
    std::optional<long long>& eventBeingCollapsed() override { return m_collapsing; }
    // Market rows have ids from 1001 up, while the events run from 1 to 30, so an id under 1000
    // marks an event's own details row. A market row belongs to no details and gives nullopt.
    std::optional<long long> detailsEventId(const EventRow& row) const override {
        return row.id < 1000 ? std::optional<long long>(row.id) : std::nullopt;
    }
    // Rebuilds the whole list from the expanded ids. With 2 expanded the rows run 1, 2, 2001,
    // 2002, 3 and so on. An event's ids are the same at each call, which lets the reload match old
    // rows with new ones.
    Sections rowsFromFullData(const std::vector<long long>& expanded) const override {
        Sections sections{{{"Aujourd'hui", platform::Date{}}, {}}};
        for (long long event = 1; event <= 30; ++event) {
            sections[0].elements.push_back({event, "1,85"});
            if (std::find(expanded.begin(), expanded.end(), event) != expanded.end()) {
                sections[0].elements.push_back({event * 1000 + 1, "2,00"});
                sections[0].elements.push_back({event * 1000 + 2, "3,00"});
            }
        }
        return sections;
    }

    Sections m_data;
    std::vector<long long> m_expanded;
    std::optional<long long> m_collapsing;
    CollapsibleHeaderHelper m_header{56, std::make_shared<ValueLayoutConstraint>(0)};

private:
    platform::ui::TableView* m_table;
};

class ShowMoreOrLessTest : public DiffedTableReloadTest {
protected:
    ShowMoreOrLessTest() : list(&table) {
        // Takes the place of the source over the base fixture's data, so the table now reads the
        // list's own rows.
        table.setDataSource(&listSource);
        // Thirty events and two expanded pairs make 34 rows. At 44 each they need 1496, far more
        // than this height, so event 2 is in view and event 30 is not.
        table.resize(390, 400);
        table.show();
        list.m_expanded = {2, 30};
        list.reloadTable(list.rowsFromFullData(list.m_expanded), {});
        // The visible rows depend on the layout, so pending events and the layout are finished
        // before a test taps anything.
        QCoreApplication::processEvents();
        table.layoutIfNeeded();
    }
    EventList list;
    // Must follow the list, whose data it refers to.
    test::FakeTableViewDataSource listSource = sourceOver(list.m_data);
};

TEST_F(ShowMoreOrLessTest, LessOnAnEventOffScreen_OnlyScrollsToItAndWaits) {
    const auto rowsBefore = list.m_data[0].elements.size();
    list.showMoreOrLessTapped(30);
    // The event is only remembered as the one to collapse. The rows and expanded ids stay as they
    // are, and the header stays paused.
    EXPECT_EQ(list.m_collapsing, 30);
    EXPECT_TRUE(list.m_header.isHeaderCollapsePaused);
    EXPECT_EQ(list.m_data[0].elements.size(), rowsBefore);
    EXPECT_EQ(list.m_expanded, (std::vector<long long>{2, 30}));
}

TEST_F(ShowMoreOrLessTest, LessOnAVisibleEventCollapsesAtOnce_MoreExpands_HeaderPausedOnlyMeanwhile) {
    const auto visible = table.indexPathsForVisibleRows();
    // Row 1 is event 2's details row, after event 1 at row 0. It has to be in view for the
    // collapse to happen at once.
    ASSERT_NE(std::find(visible.begin(), visible.end(), platform::ui::IndexPath{0, 1}), visible.end());
    list.showMoreOrLessTapped(2);
    EXPECT_EQ(list.m_expanded, (std::vector<long long>{30}));
    // The 34 rows lose the two market rows of event 2.
    EXPECT_EQ(list.m_data[0].elements.size(), 32u);
    EXPECT_EQ(table.numberOfRows(0), 32);
    EXPECT_FALSE(list.m_header.isHeaderCollapsePaused);
    EXPECT_EQ(list.m_collapsing, std::nullopt);

    list.showMoreOrLessTapped(5);
    EXPECT_EQ(list.m_expanded, (std::vector<long long>{30, 5}));
    EXPECT_EQ(table.numberOfRows(0), 34);
    // With event 2 collapsed, rows 0 to 4 are events 1 to 5, so the first market row of event 5
    // follows at index 5.
    EXPECT_EQ(list.m_data[0].elements[5].id, 5001);
}

}  // namespace
}  // namespace quorva
