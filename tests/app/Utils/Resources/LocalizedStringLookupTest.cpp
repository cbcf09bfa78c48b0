/*
 * Checks string lookup against a small bundle written to a temporary directory. The French folder,
 * the Base folder and the top level each hold tables the others lack, so the folder that answers
 * shows which step of the search matched. Lookups then go from table to key to formatted text, and
 * the last test runs the static formatter alone, without a bundle.
 */
#include "app/Utils/Resources/LocalizedStringLookup.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorva {
namespace {

namespace fs = std::filesystem;

class StringBundle : public ::testing::Test {
protected:
    // The files are written before the bundle and the lookup are built, so it does not matter when
    // either reads the folder. Each ofstream is a temporary that closes at the end of its
    // statement, which flushes the text to disk.
    void SetUp() override {
        fs::create_directories(m_dir / "fr.lproj");
        fs::create_directories(m_dir / "Base.lproj");
        std::ofstream(m_dir / "Info.json") << R"({"CFBundleDevelopmentRegion": "fr"})";
        // In the file itself the quote entry holds backslash-quote and backslash-n as two
        // characters each; the parser has to turn them into a quote and a line break. It also has
        // to skip the leading comment.
        std::ofstream(m_dir / "fr.lproj" / "Cart.strings")
            << "/* errors */\n\"myCart.Errors.OddsLimit\" = \"Cote entre %@ et %@\";\n"
               "\"quote\" = \"Il a dit \\\"oui\\\"\\npuis partit\";\n";
        std::ofstream(m_dir / "fr.lproj" / "Only.stringsdict") << "<plist/>";
        std::ofstream(m_dir / "Base.lproj" / "Menu.strings") << "\"title\" = \"Menu de base\";\n";
        std::ofstream(m_dir / "Loose.strings") << "\"count\" = \"%ld éléments\";\n";
        m_bundle = std::make_unique<platform::Bundle>(m_dir);
        m_lookup = std::make_unique<LocalizedStringLookup>(*m_bundle);
    }

    // Declared first because m_dir is initialised from it. Members are destroyed in reverse order,
    // so the lookup goes before the bundle it was given, and the directory goes last.
    quorva::test::TemporaryDirectory m_temporary;
    fs::path m_dir = m_temporary.path();
    std::unique_ptr<platform::Bundle> m_bundle;
    std::unique_ptr<LocalizedStringLookup> m_lookup;
};

TEST_F(StringBundle, LanguageSearch_FollowsTheFirstPreferredLanguageOnly) {
    EXPECT_EQ(m_lookup->localizations(), (std::vector<std::string>{"Base", "fr"}));
    EXPECT_EQ(m_lookup->developmentLocalization(), "fr");
    const auto frFolder = m_dir / "fr.lproj";
    // The fr-FR preference has no folder of its own and is answered by fr, and the result carries
    // the folder's language, not the requested one.
    EXPECT_EQ(m_lookup->localeBundle("Cart", {"fr-FR", "en"}), (LocalizedStringLookup::LocaleBundle{"fr", frFolder}));
    // Base sits after the first candidate, so a table only in Base is found for French.
    EXPECT_EQ(m_lookup->localeBundle("Menu", {"fr-FR"}),
              (LocalizedStringLookup::LocaleBundle{"Base", m_dir / "Base.lproj"}));
    // English is not a localization: only the development one is tried, not Base.
    EXPECT_EQ(m_lookup->localeBundle("Menu", {"en"}), std::nullopt);
    // With no preferred language the development one, fr, is used.
    EXPECT_EQ(m_lookup->localeBundle("Cart", {}), (LocalizedStringLookup::LocaleBundle{"fr", frFolder}));
    // A table held only as a stringsdict counts as present.
    EXPECT_EQ(m_lookup->localeBundle("Only", {"fr"}), (LocalizedStringLookup::LocaleBundle{"fr", frFolder}));
    // A non-localized copy at the bundle's top level answers last.
    EXPECT_EQ(m_lookup->localeBundle("Loose", {"fr"}),
              (LocalizedStringLookup::LocaleBundle{m_lookup->applicationLocale(), m_dir}));
}

TEST_F(StringBundle, Lookup_GivesTheKeyWhenNothingAnswers) {
    EXPECT_EQ(m_lookup->lookupFormatted("Cart", "myCart.Errors.OddsLimit", {std::string("1,10"), std::string("50")}),
              "Cote entre 1,10 et 50");
    // The table does not exist, so the key comes back unformatted and the argument is dropped.
    EXPECT_EQ(m_lookup->lookupFormatted("Nowhere", "myCart.Errors.OddsLimit", {std::string("1,10")},
                                        std::vector<std::string>{"fr"}),
              "myCart.Errors.OddsLimit");
    EXPECT_EQ(m_lookup->lookup("Cart", "absent.key"), "absent.key");
    EXPECT_EQ(m_lookup->lookup("Cart", "quote"), "Il a dit \"oui\"\npuis partit");
    EXPECT_EQ(m_lookup->lookupFormatted("Loose", "count", {std::int64_t{3}}), "3 éléments");
}

TEST(LocalizedStringFormat, ConversionsAndPositions) {
    struct Case {
        std::string format;
        std::vector<StringFormatArgument> arguments;
        std::string expected;
    };
    // Numbered conversions pick by position, so with a and b the format %2$@ puis %1$@ gives b
    // first. A doubled percent gives one, while a conversion with no argument left and a lone
    // percent at the end stay in the text as they are.
    const std::vector<Case> cases = {
        {"%@ et %@", {std::string("a"), std::string("b")}, "a et b"},
        {"%2$@ puis %1$@", {std::string("a"), std::string("b")}, "b puis a"},
        {"%ld/%lu %d", {std::int64_t{-2}, std::uint64_t{3}, std::int64_t{4}}, "-2/3 4"},
        {"100 %% sûr", {}, "100 % sûr"},
        {"manque %@", {}, "manque %@"},
        {"fin %", {}, "fin %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(LocalizedStringLookup::format(c.format, c.arguments), c.expected);
    }
}

}  // namespace
}  // namespace quorva
