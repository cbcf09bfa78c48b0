/*
 * Reduces each list shown by the sports view to ids that are easy to compare, and records it with
 * the favorite count calls in one sequence. display() walks the sections once, collecting a sport
 * id and the row identities for each, then stores the result through the RecordingView base.
 */
#pragma once

#include "app/Feature/SportsOffer/Presentation/SportsViewProtocol.h"
#include "tests/Support/RecordingView.h"

#include <ostream>

namespace quorva::test {

namespace sportsview {
// The section headers shown (sport id and title), the expanded ids, and each section's rows'
// identities: what a person sees of the list.
struct Display {
    std::vector<std::int64_t> sportIds;
    // Runs parallel to sportIds: entry i holds the rows of the sport at index i.
    std::vector<std::vector<std::string>> rowIds;
    std::vector<std::int64_t> expandedSportSectionsIds;
    // Kept whole for tests that need more detail, but left out of operator==, so an expected
    // Display can be written from ids alone.
    std::vector<SportsFullSection> sections;
    bool operator==(const Display& other) const {
        return sportIds == other.sportIds && rowIds == other.rowIds &&
               expandedSportSectionsIds == other.expandedSportSectionsIds;
    }
};
struct FavoriteEventsCount {
    std::int64_t count = 0;
    bool operator==(const FavoriteEventsCount&) const = default;
};
// Sports 1 and 2 with 2 expanded print "Display{sports: 1 2; expanded: 2}". Row ids are compared
// but not printed, so unequal displays can print alike.
inline void PrintTo(const Display& d, std::ostream* os) {
    *os << "Display{sports:";
    for (auto id : d.sportIds) *os << " " << id;
    *os << "; expanded:";
    for (auto id : d.expandedSportSectionsIds) *os << " " << id;
    *os << "}";
}
inline void PrintTo(const FavoriteEventsCount& c, std::ostream* os) { *os << "FavoriteEventsCount{" << c.count << "}"; }
}  // namespace sportsview

class RecordingSportsView final : public SportsViewProtocol,
                                  public RecordingView<sportsview::Display, sportsview::FavoriteEventsCount> {
public:
    void display(const std::vector<SportsFullSection>& sections,
                 const std::vector<std::int64_t>& expandedSportSectionsIds) override {
        sportsview::Display call{{}, {}, expandedSportSectionsIds, sections};
        for (const auto& section : sections) {
            // Each section must come with a header, since the sport id is read straight from it.
            call.sportIds.push_back(section.model.header()->sportId);
            std::vector<std::string> ids;
            // The argument is the same whether or not the sport is in expandedSportSectionsIds, so
            // the recorded rows do not depend on that list.
            for (const auto& row : section.elements(true)) ids.push_back(row.differenceIdentifier());
            call.rowIds.push_back(std::move(ids));
        }
        record(std::move(call));
    }
    void showFavoriteEventsCount(std::int64_t count) override { record(sportsview::FavoriteEventsCount{count}); }
};

}  // namespace quorva::test
