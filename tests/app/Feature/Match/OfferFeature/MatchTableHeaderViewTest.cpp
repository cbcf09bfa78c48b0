#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include "tests/Support/QtMessageLog.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The match screen sizes its list header to the header's height for the list's width; a header
// whose shown parts do not wrap has a height all the same.
TEST(MatchTableHeaderView, HeightForWidth_HoldsTheValidityLine_WhateverElseShows) {
    ZNTDesignSystem::testing::ensureFonts();
    testsupport::QtMessageLog log;
    struct Case {
        const char* name;
        std::optional<std::string> edito;
        std::vector<ChipFilterUIModel> chips;
    };
    const Case cases[] = {
        {"the validity line alone", std::nullopt, {}},
        {"an edito", "<p>Le derby de la saison, à ne pas manquer.</p>", {}},
        {"market-group chips", std::nullopt, {{"Principaux", "main"}, {"Buteurs", "scorers"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchTableHeaderView header;
        // The screen lays the header out before its first configuration too.
        EXPECT_GE(header.heightForWidth(375), 12 + 8);
        header.configure("Fin de validité le 12/03 à 20:45", false, c.edito);
        header.configureChipFilters(c.chips);
        // The layout pass between a configuration and the screen's next fit.
        header.layout()->activate();
        const int height = header.heightForWidth(375);
        // More than its top and bottom margins: the line between them.
        EXPECT_GT(height, 12 + 8);
        header.setFixedHeight(height);
        header.resize(375, height);
        header.layout()->activate();
        EXPECT_GE(header.endValidityLabel()->height(), header.endValidityLabel()->fontMetrics().height());
    }
    EXPECT_EQ(log.containing({"Negative sizes"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorva
