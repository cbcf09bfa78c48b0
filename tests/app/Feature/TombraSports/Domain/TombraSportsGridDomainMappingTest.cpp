/*
 * Checks the mappings that turn stored pool grids and events into domain models. Grid status comes
 * from two optional ids, event status from an id and an optional market result, and in both a
 * cancellation outranks a result. The grid mapping is then run as a whole to show that it applies
 * both status mappings and carries the plain fields over. An unrecognised grid status falls back
 * to open and leaves a warning in the shared crash reporter, which the first test resets for each
 * case.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsEventStatusDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainMapping.h"

#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using GridStatus = TombraSportsGridStatusDomainModel;
using EventStatus = TombraSportsEventStatusDomainModel;

TEST(TombraSportsGridStatusDomainMapping, Status_FirstMatchingRuleWins) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> statusId;
        std::optional<std::int64_t> statusRef;
        GridStatus expected;
        // Null means that the case must leave no breadcrumb.
        const char* warning = nullptr;
    };
    // The case names tell the two ids apart: statusId belongs to the offer, statusRef to the
    // results. With 7 and 1 together both the cancelled and the resulted rule match, and cancelled
    // is taken. An offer status of 2 matches no rule, so the grid counts as open and a warning is
    // logged.
    const Case cases[] = {
        {"offer open", 1, std::nullopt, GridStatus::open},
        {"offer pending", 3, std::nullopt, GridStatus::pending},
        {"offer cancelled", 7, std::nullopt, GridStatus::canceled},
        {"results cancelled", std::nullopt, 7, GridStatus::canceled},
        {"results resulted", std::nullopt, 1, GridStatus::resulted},
        {"cancelled wins over resulted", 7, 1, GridStatus::canceled},
        {"unknown offer status", 2, std::nullopt, GridStatus::open,
         "    Unknown tombra grid status :     (statusId: Optional(2), statusRef: nil"},
        {"nothing known", std::nullopt, std::nullopt, GridStatus::open,
         "    Unknown tombra grid status :     (statusId: nil, statusRef: nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter is shared by the whole process, so crumbs from an earlier case would break
        // the counts below.
        platform::CrashReporter::shared().reset();
        TombraSportsGridDataModel grid;
        grid.statusId = c.statusId;
        grid.statusRef = c.statusRef;
        EXPECT_EQ(TombraSportsGridStatusDomainMapping::map(grid), c.expected);
        const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
        if (!c.warning) {
            EXPECT_TRUE(crumbs.empty());
            continue;
        }
        ASSERT_EQ(crumbs.size(), 1u);
        // Only the start and the end are compared, which leaves the text between the last colon
        // and the closing bracket free to change.
        EXPECT_TRUE(crumbs[0].starts_with("WARN [TombraSportsGridStatusDomainMapping.cpp:map(sourceObject:):")) << crumbs[0];
        EXPECT_TRUE(crumbs[0].ends_with(std::string("] ") + c.warning)) << crumbs[0];
    }
}

TEST(TombraSportsEventStatusDomainMapping, Status_CancelledEventWinsOverItsResult) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> statusId;
        std::optional<TombraSportsMarketResult> result;
        EventStatus expected;
    };
    // In the first case the event's own status 5 outweighs a real winner. In the second a
    // cancelled result is enough without a status id.
    const Case cases[] = {
        {"cancelled with a winner", 5, TombraSportsMarketResult::outcome("1", "2-0"), EventStatus::canceled},
        {"result cancelled", std::nullopt, TombraSportsMarketResult::canceled(), EventStatus::canceled},
        {"no result", 1, std::nullopt, EventStatus::openOrPending},
        {"winner", 1, TombraSportsMarketResult::outcome("N", "1-1"), EventStatus::resulted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TombraSportsEventDataModel event;
        event.statusId = c.statusId;
        event.result = c.result;
        EXPECT_EQ(TombraSportsEventStatusDomainMapping::map(event), c.expected);
    }
}

TEST(TombraSportsGridDomainMapping, Grid_CopiesFieldsMapsEventsAndKeepsAbsentEventsAbsent) {
    TombraSportsGridDataModel grid;
    grid.id = 3;
    // Filled by position: the last two values are maxDouble, 2, and maxTriple, absent, as checked
    // below.
    grid.type = TombraSportsTypeDataModel{9, 7, 1, 44, "Loto Foot 7", {"1", "N", "2"}, 12, "lf7", 100, 2, std::nullopt};
    grid.validityDate = platform::Date{} + std::chrono::seconds(5000);
    grid.statusId = 1;
    grid.numtirInterne = 2024001;
    grid.poolId = 8;
    // Events were never set here, and the mapping must not turn that into an empty list.
    EXPECT_FALSE(TombraSportsGridDomainMapping::map(grid).events);

    TombraSportsEventDataModel event;
    event.eventId = 4711;
    event.statusId = 5;
    event.outcomes = {{1, "1", 40}, {2, "N", 30}};
    grid.events = std::vector{event};
    const auto mapped = TombraSportsGridDomainMapping::map(grid);
    EXPECT_EQ(mapped.status, GridStatus::open);
    EXPECT_EQ(mapped.type.outcomeLabels, (std::vector<std::string>{"1", "N", "2"}));
    EXPECT_EQ(mapped.type.maxDouble, 2);
    EXPECT_FALSE(mapped.type.maxTriple);
    EXPECT_EQ(mapped.numtirInterne, 2024001);
    EXPECT_EQ(mapped.poolId, 8);
    ASSERT_TRUE(mapped.events);
    ASSERT_EQ(mapped.events->size(), 1u);
    EXPECT_EQ((*mapped.events)[0].eventId, 4711);
    // Status 5 cancels the event while the grid around it stays open, so the two statuses are
    // mapped independently.
    EXPECT_EQ((*mapped.events)[0].status, EventStatus::canceled);
    EXPECT_EQ((*mapped.events)[0].outcomes[1], (TombraSportsOutcomeDomainModel{2, "N", 30}));
}

}  // namespace
}  // namespace quorva::test
