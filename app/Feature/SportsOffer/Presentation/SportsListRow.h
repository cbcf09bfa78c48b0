#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferUIModel.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionsUIModel.h"
#include "app/Feature/SportsOffer/Presentation/SportSectionHeaderUIModel.h"
#include "app/Utils/Lists/DiffableSection.h"
#include "app/Utils/Lists/ExpandableArraySection.h"

#include <memory>
#include <string>
#include <variant>

namespace quorva {

// One row of the sports list, also the model of a section (its header row). Rows compare by
// value; a header by the values of its shared instance.
struct SportsListRow {
    using Model = std::variant<std::shared_ptr<SportSectionHeaderUIModel>, AllOfferUIModel, CompetitionsUIModel,
                               ShowMoreOrLessUIModel>;
    Model model;

    template <class T>
    const T* as() const {
        return std::get_if<T>(&model);
    }
    // The header of a header row, else null.
    SportSectionHeaderUIModel* header() const {
        const auto* header = std::get_if<std::shared_ptr<SportSectionHeaderUIModel>>(&model);
        return header ? header->get() : nullptr;
    }

    std::string differenceIdentifier() const;
    bool isContentEqual(const SportsListRow& other) const { return *this == other; }
    bool operator==(const SportsListRow& other) const;
};

// Every row of a section: the header before the expand zone, the rest inside it.
using SportsFullSection = ExpandableArraySection<SportsListRow, SportsListRow>;
// The rows a section shows.
using SportsShownSection = DiffableSection<SportsListRow, SportsListRow>;

}  // namespace quorva
