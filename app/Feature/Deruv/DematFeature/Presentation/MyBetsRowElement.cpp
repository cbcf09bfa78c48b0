/*
 * Gives each row of the my-bets list its identity for diffing and a readable text for test output,
 * both by visiting the variant it holds. The printed text starts with the identity.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsRowElement.h"

namespace quorva {

// The variant index goes in front of the model's own identifier. For a slip "A", the combined
// summary gives "4:A" and the actions row "2:A". Reordering the variant changes these values.
std::string MyBetsRowElement::differenceIdentifier() const {
    return std::to_string(model.index()) + ":" +
           std::visit([](const auto& row) { return std::string(row.differenceIdentifier()); }, model);
}

// GoogleTest finds this function by its name and signature.
void PrintTo(const MyBetsRowElement& row, std::ostream* out) {
    *out << "row " << row.differenceIdentifier();
    std::visit(
        [out](const auto& r) {
            using M = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<M, MyBetsBetUIModel>) {
                *out << " bet '" << r.title.plain() << "' " << r.subtitle.plain() << " odds " << r.odds.plain() << " status "
                     << rawValue(r.status) << " info " << (r.eventInformation ? r.eventInformation->plain() : "-")
                     << " only " << r.isOnlyBetInBetSlip << " boost " << r.shouldShowCombiBoost;
            } else if constexpr (std::is_same_v<M, MyBetsSingleBetUIModel>) {
                *out << " single bet '" << r.title << "' " << r.subtitle.plain() << " stake " << r.stake << " winnings "
                     << r.winnings.plain() << " status " << rawValue(r.status);
            } else if constexpr (std::is_same_v<M, MyBetsActionsUIModel>) {
                *out << " actions " << r.firstButtonConfig.title << " / "
                     << (r.secondButtonConfig ? r.secondButtonConfig->title : "-");
            } else {
                // The remaining kinds must all be ones MyQRCodesRowElement can hold.
                PrintTo(MyQRCodesRowElement{r}, out);
            }
        },
        row.model);
}

}  // namespace quorva
