/*
 * Gives list rows their identity for diffing and writes rows and headers as readable text. Both
 * row functions visit the variant, so the model's type decides the identifier and the wording. The
 * PrintTo pair has the signature GoogleTest looks up in the type's own namespace to print values
 * of failed assertions.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"

namespace quorva {

// The variant index comes first, then the model's own identifier: a simple summary of slip S1
// gives "3:S1", its grid info "9:TombraSportGridInfo_S1". Reordering the alternatives of
// MyQRCodesRowUIModel therefore changes the identifiers. The lambda returns a string by value
// because the grid info builds its identifier on the fly.
std::string MyQRCodesRowElement::differenceIdentifier() const {
    return std::to_string(model.index()) + ":" +
           std::visit([](const auto& row) { return std::string(row.differenceIdentifier()); }, model);
}

void PrintTo(const MyQRCodesRowElement& row, std::ostream* out) {
    *out << "row " << row.differenceIdentifier();
    std::visit(
        [out](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            // Absent optionals print as "-": a grid b1 without order or stake, with 1 double and 2
            // triples, reads "row 8:b1 grid order - stake - 1/2". The last else takes the actions
            // row by elimination, so a new alternative needs its own branch above it.
            if constexpr (std::is_same_v<R, QRCodesNoticeUIModel>) {
                *out << " notice '" << r.text << "'";
            } else if constexpr (std::is_same_v<R, MyQRCodesSimpleBetUIModel>) {
                *out << " simple bet '" << r.title << "' stake " << r.stake << " winnings " << r.winnings.plain();
            } else if constexpr (std::is_same_v<R, MyQRCodesCombinedMultipleBetUIModel>) {
                *out << " bet '" << r.title.plain() << "' odds " << r.odds.plain() << " only " << r.isOnlyBetInBetSlip
                     << " boost " << r.shouldShowCombiBoost;
            } else if constexpr (std::is_same_v<R, MyQRCodesSimpleSummaryUIModel>) {
                *out << " summary " << r.totalStake << " / " << r.winningsTitle << " " << r.winnings;
            } else if constexpr (std::is_same_v<R, MyQRCodesCombinedSummaryUIModel>) {
                *out << " combined summary " << r.stake.value_or("-") << " / " << r.winnings << " boost "
                     << r.isCombiBoostVisible << " " << r.combiBoostAdditionalWinnings.value_or("-") << " "
                     << r.combiBoostPercent.value_or("-");
            } else if constexpr (std::is_same_v<R, MyQRCodesMultipleSummaryUIModel>) {
                *out << " multiple summary " << r.totalStake.value_or("-") << " / " << r.winnings << " "
                     << r.selectedMultipleTypeString.value_or("-");
            } else if constexpr (std::is_same_v<R, MyQRCodesBoostedOddsSummaryUIModel>) {
                *out << " boosted summary " << r.stakes << " / " << r.winningsTitle << " " << r.winnings;
            } else if constexpr (std::is_same_v<R, MyQRCodesTombraSportSummaryUIModel>) {
                *out << " grids " << r.gridsNumber << " stake " << r.stake;
            } else if constexpr (std::is_same_v<R, MyQRCodesTombraSportBetUIModel>) {
                *out << " grid order " << (r.order ? std::to_string(*r.order) : "-") << " stake " << r.stake.value_or("-")
                     << " " << r.doubleCount << "/" << r.tripleCount;
            } else if constexpr (std::is_same_v<R, MyQRCodesTombraSportGridInfoUIModel>) {
                *out << " grid info '" << r.title.plain() << "' N°" << r.gridNumber << " " << r.showGridsTitle;
            } else {
                *out << " actions clone " << r.isClonePossible;
            }
        },
        row.model);
}

// The kind is printed as a number (0 text, 1 boosted odds, 2 pool game) because the two fixed
// titles carry an empty text and would otherwise look alike.
void PrintTo(const MyQRCodesSectionHeaderUIModel& header, std::ostream* out) {
    *out << "header " << header.betSlipId << " '" << header.title.text << "' kind "
         << static_cast<int>(header.title.kind) << " state " << static_cast<int>(header.expandState) << " result "
         << (header.resultStatus ? rawValue(*header.resultStatus) : std::string_view("none"));
}

}  // namespace quorva
