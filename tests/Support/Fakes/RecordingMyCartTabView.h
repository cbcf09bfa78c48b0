/*
 * Fake cart tab that records reloads, section, bet and summary updates as comparable values. It
 * also remembers the last row of each bet by id, fed by reloads, section updates and bet updates.
 * That memory is needed for stake updates, which bring only part of a row: they are merged into
 * the remembered row, and the whole result is recorded as an ordinary bet update.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

struct ReloadSections {
    std::vector<CartSectionUIModel> sections;
    bool operator==(const ReloadSections&) const = default;
};

struct UpdateSection {
    CartSectionUIModel section;
    int index = 0;
    bool operator==(const UpdateSection&) const = default;
};

struct UpdateBet {
    CartBetUIModel bet;
    bool operator==(const UpdateBet&) const = default;
};

struct UpdateSummary {
    CartMySelectionsSummaryUIModel summary;
    bool operator==(const UpdateSummary&) const = default;
};

// Must stay above the two printers that call it. A section without a title and with rows r1 and r2
// prints as "[-: r1 r2]".
inline void PrintTo(const CartSectionUIModel& section, std::ostream* out) {
    *out << "[" << section.header.oddsBettingTitle.value_or("-") << ":";
    for (const auto& row : section.rows) *out << " " << differenceIdentifier(row);
    *out << "]";
}
inline void PrintTo(const ReloadSections& call, std::ostream* out) {
    *out << "reload";
    for (const auto& section : call.sections) PrintTo(section, out);
}
inline void PrintTo(const UpdateSection& call, std::ostream* out) {
    *out << "update section " << call.index << " ";
    PrintTo(call.section, out);
}
// Flags appear only when something is out of the ordinary: stake 5 on bet b1 without earnings and
// with the OK button disabled gives "update bet b1 stake 5 earnings - ok-off".
inline void PrintTo(const UpdateBet& call, std::ostream* out) {
    *out << "update bet " << call.bet.id << " stake " << call.bet.stake << " earnings " << call.bet.earnings.value_or("-")
         << (call.bet.isStakeInError ? " stake-error" : "") << (call.bet.isOkButtonEnabled ? "" : " ok-off");
}
// The bet type is printed as its enum number, and the two suffixes appear only for a disabled
// button or a stake error.
inline void PrintTo(const UpdateSummary& call, std::ostream* out) {
    *out << "update summary " << static_cast<int>(call.summary.betType) << " " << call.summary.betEarnings
         << (call.summary.isValidateButtonEnabled ? "" : " validate-off") << (call.summary.isStakeInError ? " stake-error" : "");
}

// Records what the presenter pushes. A typed stake's figures are recorded as the whole bet row
// they make, the row last shown with them put in, as the screen shows it.
class RecordingMyCartTabView final : public MyCartTabViewProtocol,
                                     public RecordingView<ReloadSections, UpdateSection, UpdateBet, UpdateSummary> {
public:
    void reload(const std::vector<CartSectionUIModel>& sections) override {
        // Remembers the rows so that a later stake update has a full row to build on.
        for (const auto& section : sections) remember(section);
        record(ReloadSections{sections});
    }
    void update(const CartSectionUIModel& section, int index) override {
        remember(section);
        record(UpdateSection{section, index});
    }
    void update(const CartBetUIModel& bet) override {
        m_bets[bet.id] = bet;
        record(UpdateBet{bet});
    }
    void update(const CartBetStakeUIModel& stake) override {
        // operator[] creates a default row for an id not seen before, which is why id and type are
        // set by hand next. As bet is a reference into the map, the merged figures stay: a second
        // stake update starts from the result of the first.
        CartBetUIModel& bet = m_bets[stake.id];
        bet.id = stake.id;
        bet.type = stake.type;
        bet.apply(stake);
        record(UpdateBet{bet});
    }
    void update(const CartMySelectionsSummaryUIModel& summary) override { record(UpdateSummary{summary}); }

private:
    void remember(const CartSectionUIModel& section) {
        for (const auto& row : section.rows) {
            // Rows of other kinds are skipped. A known id is overwritten and nothing is erased, so
            // a bet absent from a later reload keeps its last row.
            if (const auto* bet = std::get_if<CartBetUIModel>(&row)) m_bets[bet->id] = *bet;
        }
    }

    std::map<std::string, CartBetUIModel> m_bets;
};

}  // namespace quorva::test
