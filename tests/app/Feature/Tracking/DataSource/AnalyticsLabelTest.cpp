// Label conventions of web-analytics hits.
#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

#include <gtest/gtest.h>

#include <ctime>

namespace quorva {
namespace {

// A full-width space becomes an underscore like an ordinary one, while the hyphen, comma,
// apostrophe and exclamation mark stay. The dotted capital İ must end as a plain "i", with no
// combining dot left behind. The last check shows that bracketed folds the label before wrapping
// it.
TEST(AnalyticsLabel, Folded_LowersRemovesAccentsAndWidthAndReplacesSpacesOnly) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Coupe du Monde", "coupe_du_monde"},
        {"Équipe A", "equipe_a"},
        {"Top-14", "top-14"},
        {"Voir tout", "voir_tout"},
        {"ＡＢＣ　１２", "abc_12"},           // full-width letters, digits and space
        {"Çà et là, l'été!", "ca_et_la,_l'ete!"},  // punctuation is kept
        {"İstanbul", "istanbul"},
        {"", ""},
    };
    for (const auto& [label, expected] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(AnalyticsLabel::folded(label), expected);
    }
    EXPECT_EQ(AnalyticsLabel::bracketed("Coupe du Monde"), "[coupe_du_monde]");
}

// Replacement is one for one, with no merging or trimming: in "NBA (USA)" the space and the
// opening bracket give two underscores and the closing bracket a trailing one. The apostrophe is
// replaced here, although folded keeps it.
TEST(AnalyticsLabel, Cleaned_ReplacesEachCharacterOutsideTheKeptSetByUnderscore) {
    EXPECT_EQ(AnalyticsLabel::cleaned("Coupe d'Europe"), "coupe_d_europe");
    EXPECT_EQ(AnalyticsLabel::cleaned("Basket-ball"), "basket-ball");
    EXPECT_EQ(AnalyticsLabel::cleaned("NBA (USA)"), "nba__usa_");
    EXPECT_EQ(AnalyticsLabel::cleaned("Prix 5€ ./~:x"), "prix_5€_./~:x");
}

// The whole chapter name is matched, case included: "erreur_panier" gives [panier] and not
// [erreur], and "Homepage" falls through to [annexe].
TEST(AnalyticsLabel, DerivedPageType_FollowsTheTableAndDefaultsToAnnexe) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"homepage", "[homepage]"},         {"paris_ouverts", "[paris_ouverts]"}, {"page_match", "[page_match]"},
        {"page_sport", "[page_sport]"},     {"filtre_market", "[page_sport]"},    {"combi_bonus", "[combi_bonus]"},
        {"tombrasports", "[tombrasports]"}, {"erreur", "[erreur]"},               {"ajout_panier", "[panier]"},
        {"retrait_panier", "[panier]"},     {"erreur_panier", "[panier]"},        {"bulletins", "[panier]"},
        {"mes_paris", "[annexe]"},          {"Homepage", "[annexe]"},
    };
    for (const auto& [chapter, expected] : cases) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(AnalyticsLabel::derivedPageType(chapter), expected);
    }
}

TEST(AnalyticsLabel, CustomValueText_ConvertsOnlyTheSentKinds) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    // Half past midnight local time makes the day depend on the zone: east of UTC the same instant
    // is still 4 March in UTC, so the expected text needs the local calendar day.
    local.tm_hour = 0;
    local.tm_min = 30;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const auto fifthOfMarch = std::chrono::system_clock::from_time_t(std::mktime(&local));

    EXPECT_EQ(AnalyticsLabel::customValueText(std::int64_t{42}), "42");
    EXPECT_EQ(AnalyticsLabel::customValueText(std::string()), std::nullopt);
    EXPECT_EQ(AnalyticsLabel::customValueText(fifthOfMarch), "20240305");
    // The texts "true" and "false" stay bare, while other text is folded and bracketed. A real
    // bool, checked below, gives no value at all.
    EXPECT_EQ(AnalyticsLabel::customValueText(std::string("true")), "true");
    EXPECT_EQ(AnalyticsLabel::customValueText(std::string("false")), "false");
    EXPECT_EQ(AnalyticsLabel::customValueText(std::string("Oui")), "[oui]");
    // Decimals are written with a comma and two digits.
    EXPECT_EQ(AnalyticsLabel::customValueText(1.5), "1,50");
    EXPECT_EQ(AnalyticsLabel::customValueText(true), std::nullopt);
    EXPECT_EQ(AnalyticsLabel::customValueText(std::monostate{}), std::nullopt);
}

}  // namespace
}  // namespace quorva
