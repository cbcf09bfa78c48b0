/*
 * Fake view for the boosted-odds presenter: each update is packed into a small struct and handed
 * to record(), so a test can compare the calls by value and in order. The structs carry defaulted
 * equality for that comparison, and the PrintTo functions give GoogleTest a readable line when it
 * fails. The view also holds one piece of state, the chips, because the presenter can read them
 * back through sports().
 */
#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewProtocol.h"
#include "tests/Support/RecordingView.h"

#include <ostream>

namespace quorva::test {

struct BoostedOddsUpdateData {
    std::vector<BoostedOddsSection> data;
    bool operator==(const BoostedOddsUpdateData&) const = default;
};
struct BoostedOddsUpdateFooter {
    BoostedOddsRowPosition position;
    std::vector<BoostedOddsSection> data;
    bool operator==(const BoostedOddsUpdateFooter&) const = default;
};
// Carries no data, so two of these are equal whatever sections were passed: a test can tell that
// the empty view was asked for, not with what.
struct BoostedOddsShowEmptyView {
    bool operator==(const BoostedOddsShowEmptyView&) const = default;
};
struct BoostedOddsUpdateArjel {
    ArjelState state;
    bool operator==(const BoostedOddsUpdateArjel&) const = default;
};
struct BoostedOddsUpdateSports {
    std::vector<SportFilterUIModel> sports;
    bool operator==(const BoostedOddsUpdateSports&) const = default;
};

// GoogleTest finds PrintTo through the argument's namespace, so these must stay in the namespace
// of the structs. Only the section count is printed: two unequal calls can give the same text.
inline void PrintTo(const BoostedOddsUpdateData& call, std::ostream* os) { *os << "updateData(" << call.data.size() << " sections)"; }
inline void PrintTo(const BoostedOddsUpdateFooter& call, std::ostream* os) {
    *os << "updateFooter(row " << call.position.row << ", section " << call.position.section << ")";
}
inline void PrintTo(const BoostedOddsShowEmptyView&, std::ostream* os) { *os << "showEmptyView"; }
inline void PrintTo(const BoostedOddsUpdateArjel& call, std::ostream* os) { *os << "updateArjel(" << describe(call.state) << ")"; }
inline void PrintTo(const BoostedOddsUpdateSports& call, std::ostream* os) { *os << "updateSports(" << call.sports.size() << ")"; }

// Keeps every call of the boosted-odds presenter; the chips it is given become its `sports`.
class RecordingBoostedOddsView final
    : public BoostedOddsViewProtocol,
      public RecordingView<BoostedOddsUpdateData, BoostedOddsUpdateFooter, BoostedOddsShowEmptyView, BoostedOddsUpdateArjel,
                           BoostedOddsUpdateSports> {
public:
    void updateData(const std::vector<BoostedOddsSection>& data) override { record(BoostedOddsUpdateData{data}); }
    void updateFooter(BoostedOddsRowPosition position, const std::vector<BoostedOddsSection>& data) override {
        record(BoostedOddsUpdateFooter{position, data});
    }
    void showEmptyView(const std::vector<BoostedOddsSection>&) override { record(BoostedOddsShowEmptyView{}); }
    void updateArjelFooter(ArjelState state) override { record(BoostedOddsUpdateArjel{state}); }
    const std::vector<SportFilterUIModel>& sports() const override { return m_sports; }
    void updateSports(const std::vector<SportFilterUIModel>& sports) override {
        // Replaces the earlier chips rather than adding to them, so sports() gives the last list
        // passed here, and an empty list before the first call.
        m_sports = sports;
        record(BoostedOddsUpdateSports{sports});
    }

private:
    std::vector<SportFilterUIModel> m_sports;
};

}  // namespace quorva::test
