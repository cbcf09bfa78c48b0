/*
 * Gives list diffing its row identity and equality, reaching through the shared pointer of a
 * header row to the values behind it.
 */
#include "app/Feature/SportsOffer/Presentation/SportsListRow.h"

#include <type_traits>

namespace quorva {

std::string SportsListRow::differenceIdentifier() const {
    if (const auto* header = this->header()) return header->differenceIdentifier();
    return std::visit(
        [](const auto& row) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(row)>, std::shared_ptr<SportSectionHeaderUIModel>>) {
                // Reached just for a null header pointer; the branch is needed because a shared
                // pointer has no differenceIdentifier().
                return {};
            } else {
                return row.differenceIdentifier();
            }
        },
        model);
}

bool SportsListRow::operator==(const SportsListRow& other) const {
    if (model.index() != other.model.index()) return false;
    // Comparing the variants directly would compare header addresses, which differ after each
    // load.
    if (const auto* header = this->header()) {
        const auto* otherHeader = other.header();
        return otherHeader && *header == *otherHeader;
    }
    return model == other.model;
}

}  // namespace quorva
