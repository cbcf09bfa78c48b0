#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"

#include <ostream>
#include <string>
#include <variant>

namespace quorva {

// The rows of the my-bets list: its own bet and action rows and the code list's summaries.
using MyBetsRowUIModel =
    std::variant<MyBetsBetUIModel, MyBetsSingleBetUIModel, MyBetsActionsUIModel, MyQRCodesSimpleSummaryUIModel,
                 MyQRCodesCombinedSummaryUIModel, MyQRCodesMultipleSummaryUIModel, MyQRCodesBoostedOddsSummaryUIModel,
                 MyQRCodesTombraSportSummaryUIModel, MyQRCodesTombraSportGridInfoUIModel>;

// A row as the list diffing sees it: its kind and its model's identifier, so that the summary
// and the actions row of one slip (both named after the slip) never match each other.
struct MyBetsRowElement {
    MyBetsRowUIModel model;

    std::string differenceIdentifier() const;
    bool isContentEqual(const MyBetsRowElement& other) const { return model == other.model; }
    bool operator==(const MyBetsRowElement&) const = default;
};

using MyBetsSection = ExpandableArraySection<MyQRCodesSectionHeaderUIModel, MyBetsRowElement>;

void PrintTo(const MyBetsRowElement& row, std::ostream* out);

}  // namespace quorva
