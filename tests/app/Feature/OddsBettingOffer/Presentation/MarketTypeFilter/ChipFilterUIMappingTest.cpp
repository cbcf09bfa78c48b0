// The market-type chips above the lists and the choice the market-type list shows checked.
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"

#include "app/Utils/Resources/R.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Builds types with ids 10, 20, 30 and titles T1, T2, T3, so that an id is never equal to its
// position and mixing up the two shows.
std::vector<MarketTypeDomainModel> types(int count) {
    std::vector<MarketTypeDomainModel> all;
    for (int id = 1; id <= count; ++id) all.push_back({id * 10, "T" + std::to_string(id)});
    return all;
}

// "10s": the chip of id 10, selected; "-1l": the more chip as a link.
std::vector<std::string> styles(const std::vector<ChipFilterUIModel>& chips) {
    std::vector<std::string> out;
    for (const auto& chip : chips) {
        if (chip.style == ChipFilterStyle::plain) continue;
        out.push_back(chip.id + (chip.style == ChipFilterStyle::selected ? "s" : "l"));
    }
    return out;
}

TEST(ChipFilterUIMappingTest, Map_TenTypeChipsThenTheMoreChip) {
    struct Row {
        const char* name;
        int count;
        std::optional<std::int64_t> selected;
        std::size_t chips;
        std::vector<std::string> marked;
    };
    // Ten types fit without the more chip; twelve give the first ten plus that chip, eleven in
    // all. Id 100 is the tenth type and is marked itself, while 110 is the eleventh, has no chip,
    // and marks the more chip instead, as does the unknown 999.
    const std::vector<Row> rows{
        {"no type", 0, std::nullopt, 0, {}},
        {"ten types, none selected", 10, std::nullopt, 10, {}},
        {"ten types, one selected", 10, 30, 10, {"30s"}},
        {"twelve, none selected", 12, std::nullopt, 11, {"-1l"}},
        {"twelve, a shown one selected", 12, 100, 11, {"100s", "-1l"}},
        {"twelve, the eleventh selected", 12, 110, 11, {"-1s"}},
        {"twelve, an unknown type", 12, 999, 11, {"-1s"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto chips = ChipFilterUIMapping::map(types(row.count), row.selected);
        ASSERT_EQ(chips.size(), row.chips);
        EXPECT_EQ(styles(chips), row.marked);
        if (row.count > 0) {
            // The chip's own style is put into the expected value, so this compares just label and
            // id.
            EXPECT_EQ(chips.front(), (ChipFilterUIModel{"T1", "10", chips.front().style}));
        }
        if (row.count > 10) {
            EXPECT_EQ(chips.back().label, R::string::sports::filterMore());
        }
    }
}

TEST(ChipFilterUIMappingTest, Tap_MoreOpensOrClearsTypesSelectOrClear) {
    struct Row {
        const char* name;
        ChipFilterUIModel chip;
        std::optional<std::int64_t> selected;
        MarketTypeChipTap tap;
    };
    // The more chip opens the list while it is a link, and clears the choice once highlighted. A
    // tap on type 20 with 30 selected moves the choice to 20; a tap on the selected 30 gives the
    // empty tap. Ids that are not whole numbers give it too: 3x must not be read as 3.
    const std::vector<Row> rows{
        {"more as link", {"Plus", "-1", ChipFilterStyle::link}, 30, {true, 30, true}},
        {"more highlighted", {"Plus", "-1", ChipFilterStyle::selected}, 110, {}},
        {"another type", {"T2", "20", ChipFilterStyle::plain}, 30, {false, 20, true}},
        {"the selected type", {"T3", "30", ChipFilterStyle::selected}, 30, {}},
        {"no number", {"?", "3x", ChipFilterStyle::plain}, std::nullopt, {}},
        {"empty id", {"?", "", ChipFilterStyle::plain}, std::nullopt, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChipFilterUIMapping::tap(row.chip, row.selected), row.tap);
    }
}

TEST(ChipFilterUIMappingTest, ListChoices_AllFirstAndTheCheckedOne) {
    const auto filters = ChipFilterUIMapping::filters(types(12));
    // The all entry takes index 0, so type n sits at index n with id n times ten: filters[3] is T3
    // with id 30.
    ASSERT_EQ(filters.size(), 13u);
    EXPECT_EQ(filters[0], BaseMarketTypeFilterUIModel(AllMarketTypeFilterUIModel{R::string::sports::filterAll()}));
    EXPECT_EQ(filters[12], BaseMarketTypeFilterUIModel(MarketTypeFilterUIModel{"T12", 120}));
    EXPECT_EQ(accessibilityId(filters[0]), 0);
    EXPECT_EQ(accessibilityId(filters[3]), 30);

    EXPECT_EQ(ChipFilterUIMapping::selectedFilter(filters, 120), filters[12]);
    EXPECT_EQ(ChipFilterUIMapping::selectedFilter(filters, std::nullopt), filters[0]);
    EXPECT_EQ(ChipFilterUIMapping::selectedFilter(filters, 999), filters[0]) << "an unknown type checks the all entry";
    // With no entries there is not even an all entry to fall back on.
    EXPECT_EQ(ChipFilterUIMapping::selectedFilter({}, 10), std::nullopt);

    const auto chips = ChipFilterUIMapping::map(types(12), std::nullopt);
    EXPECT_EQ(ChipFilterUIMapping::chipFor(filters[0], chips), chips.front());
    // Chips have no all entry, so indexes shift by one: filters[2] is T2, found at chips[1], while
    // filters[11] is T11 and has no chip of its own.
    EXPECT_EQ(ChipFilterUIMapping::chipFor(filters[2], chips), chips[1]);
    EXPECT_EQ(ChipFilterUIMapping::chipFor(filters[11], chips), std::nullopt) << "beyond the ten chips";
    EXPECT_EQ(ChipFilterUIMapping::chipFor(filters[0], {}), std::nullopt);

    // Titles do not count for sameness here: two types match by id, and a type does not match the
    // all entry even with an equal title.
    EXPECT_TRUE(isSameFilter(AllMarketTypeFilterUIModel{"a"}, AllMarketTypeFilterUIModel{"b"}));
    EXPECT_TRUE(isSameFilter(MarketTypeFilterUIModel{"a", 1}, MarketTypeFilterUIModel{"b", 1}));
    EXPECT_FALSE(isSameFilter(MarketTypeFilterUIModel{"a", 1}, AllMarketTypeFilterUIModel{"a"}));
}

}  // namespace
}  // namespace quorva::test
