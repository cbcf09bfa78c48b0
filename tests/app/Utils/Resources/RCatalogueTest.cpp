/*
 * Compares the accessors in R with the resources in the hosting bundle: colours, images, a data
 * file and the French string tables. Other tests pin formatted texts and the exact spelling of
 * identifiers. The size of each full listing is pinned as well, because a loop over a shortened
 * list would still pass.
 */
#include "app/Utils/Resources/ColorCatalog.h"
#include "app/Utils/Resources/ImageCatalog.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace quorva {
namespace {

TEST(RCatalogue, EveryColourHasALightAndADarkValue) {
    const auto colors = R::color::all();
    EXPECT_EQ(colors.size(), 44u);
    for (const ColorResource* color : colors) {
        SCOPED_TRACE(color->name);
        // By folder: a test that swaps the main bundle and puts an equal one back leaves another object.
        EXPECT_EQ(color->bundle->resourceDirectory(), R::hostingBundle().resourceDirectory());
        EXPECT_TRUE(ColorCatalog::color(*color, Appearance::light).has_value());
        EXPECT_TRUE(ColorCatalog::color(*color, Appearance::dark).has_value());
    }
    // Text on the primary background flips with the appearance.
    EXPECT_NE(ColorCatalog::color(R::color::content_Reverse1(), Appearance::light),
              ColorCatalog::color(R::color::content_Reverse1(), Appearance::dark));
}

TEST(RCatalogue, EveryImageAndTheDataFileExist) {
    const auto images = R::image::all();
    EXPECT_EQ(images.size(), 111u);
    for (const ImageResource* image : images) {
        SCOPED_TRACE(image->name);
        EXPECT_TRUE(ImageCatalog::path(*image).has_value());
    }
    // The name keeps the folder path and its capitals, which the accessor runs together into one
    // word.
    EXPECT_EQ(R::image::tombraSportsFiltersCheckboxOff().name, "TombraSports/filters/checkboxOff");
    // An ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(R::file::notifsBySportJson().url().has_value());
    EXPECT_EQ(R::file::notifsBySportJson().url()->filename(), "notifsBySport.json");
}

TEST(RCatalogue, EveryStringKeyIsInItsFrenchTable) {
    const auto& keys = R::string::allKeys();
    EXPECT_EQ(keys.size(), 772u);
    std::set<std::string> tables;
    // The French folder is read directly instead of through the language search, so a copy of a
    // table elsewhere cannot hide a missing translation.
    const auto root = R::hostingBundle().resourceDirectory() / "fr.lproj";
    std::map<std::string, std::map<std::string, std::string>> parsed;
    for (const auto& [table, key] : keys) {
        tables.insert(table);
        // Each table is parsed on its first key and reused for the rest. A file that cannot be
        // opened leaves the text empty, and the first key looked for in it then fails.
        if (!parsed.count(table)) {
            std::ifstream file(root / (table + ".strings"));
            std::stringstream text;
            text << file.rdbuf();
            parsed[table] = LocalizedStringLookup::parseStrings(text.str());
        }
        SCOPED_TRACE(table + " / " + key);
        // This has to come before the indexing below, because operator[] would insert an empty
        // string for an absent key and make it look like a blank translation. The ASSERT also
        // means only the first absent key is reported.
        ASSERT_TRUE(parsed[table].count(key));
        EXPECT_FALSE(parsed[table][key].empty());
    }
    EXPECT_EQ(tables.size(), 41u);
}

TEST(RCatalogue, AccessorsFillFormatsInOrder) {
    EXPECT_EQ(R::string::cart::myCartErrorsOddsLimit("1,10", "100,00"),
              "La cote totale doit être comprise entre 1,10 et 100,00.");
    EXPECT_EQ(R::string::cart::myCartErrorsMaxBetsNumber(15), "Vous ne pouvez pas ajouter plus de 15 sélections.");
    EXPECT_EQ(R::string::betShare::typeMultiple(2, 3), "Multiple 2/3");
    EXPECT_EQ(R::string::common::validate(), "Valider");
    EXPECT_EQ(R::string::localizable::alertTitle(), "Information");
    // Two different keys in two tables.
    EXPECT_NE(R::string::cart::myCartBoostIncentive("2 sélections", "10 %"),
              R::string::deruv::myCartBoostIncentive(2));
}

TEST(RCatalogue, ReuseIdentifiersAndNibsKeepTheirSpellings) {
    // Identifiers are plain strings that differ in case from file and class names, as with
    // Betshare and BetShare here. Tidying one spelling without the others would break the match,
    // so the values are pinned exactly.
    EXPECT_EQ(R::reuseIdentifier::betshareDetailsTableViewCell().identifier, "BetshareDetailsTableViewCell");
    EXPECT_EQ(R::reuseIdentifier::betshareDetailsTableViewCell().cellClassName, "BetShareDetailsTableViewCell");
    EXPECT_EQ(R::reuseIdentifier::sportHeaderTableViewCell().cellClassName, "SportHeadertableViewCell");
    EXPECT_EQ(R::nib::betShareDetailsTableViewCell().name, "BetShareDetailsTableViewCell");
    EXPECT_EQ(R::nib::betShareDetailsTableViewCell().identifier, "BetshareDetailsTableViewCell");
    // File name and identifier may differ in more than case: this TombraSports file has a
    // TombraFoot identifier.
    EXPECT_EQ(R::nib::tombraSportsTypeFilterTableViewCell().identifier, "TombraFootTypeFilterTableViewCell");
    EXPECT_EQ(R::nib::tombraSportsCalendarCollectionReusableView().kind, NibKind::collectionSupplementaryView);
    EXPECT_EQ(R::nib::splashScreenViewController().identifier, std::nullopt);
    EXPECT_EQ(R::nib::all().size(), 134u);
    EXPECT_EQ(R::reuseIdentifier::all().size(), 65u);
    EXPECT_EQ(R::storyboard::tombraSports().viewControllers.front().identifier, "TombraFootTabViewController");
    size_t validated = 0;
    for (const NibResource* nib : R::nib::all()) {
        // The bool adds 1 for a nib with a validation rule and 0 for one without.
        validated += nib->validation.has_value();
    }
    EXPECT_EQ(validated, 40u);
}

}  // namespace
}  // namespace quorva
