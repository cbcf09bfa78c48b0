// Feature boundaries: which feature includes which, checked against the table kept beside this
// test, so a new edge between features is a decision written down rather than an accident.
#include "tests/FeatureBoundaries/FeatureBoundaries.h"

#include "tests/Support/SourceDirectory.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

const std::filesystem::path kRoot = sourceDirectory();

FeatureTable repositoryTable() {
    return parseFeatureTable(readTextFile(kRoot / "tests/FeatureBoundaries/allowed-feature-deps.txt"));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Runs the check on the real tree. The empty tolerated set means that each edge between two
// features has to stand in the table.
TEST(FeatureBoundaries, TheAppKeepsToTheTable) {
    const FeatureTable table = repositoryTable();
    // EXPECT rather than ASSERT lets the include check still run, so one run shows both malformed
    // lines and forbidden includes.
    EXPECT_TRUE(table.unreadLines.empty()) << joined(table.unreadLines);
    const auto violations = boundaryViolations(readAppSources(kRoot), table, {});
    EXPECT_TRUE(violations.empty()) << "add the edge to tests/FeatureBoundaries/allowed-feature-deps.txt, or move "
                                       "what is shared down to app/Data or app/Utils:\n"
                                    << joined(violations);
}

// Looks at the table from the other side: the previous test wants used edges listed, this one
// wants listed edges used. A misspelled feature name therefore fails too, since no include
// produces that edge.
TEST(FeatureBoundaries, TheTableHasNoCycleNorUnusedEdge) {
    const FeatureTable table = repositoryTable();
    EXPECT_EQ(cycleIn(table.allowed), "");
    const auto used = featureEdges(readAppSources(kRoot), table);
    for (const auto& edge : table.allowed) {
        EXPECT_TRUE(used.count(edge)) << edge.from << " -> " << edge.to << " is no longer used: remove it";
    }
}

// The check itself, on a small tree fed to it: each kind of forbidden include is caught.
TEST(FeatureBoundaries, ForbiddenIncludes_AreReported) {
    // Deruv is a family here, so its sub-folders are separate features, and the only permitted
    // edge runs from CartFeature to SplashScreen. The two comment forms check that the parser
    // drops them.
    const FeatureTable table = parseFeatureTable(
        "# comment\nfamily Deruv\nDeruv/CartFeature -> SplashScreen  # trailing comment\n");
    struct Case {
        const char* name;
        SourceFile file;
        std::string expected;  // empty: allowed
    };
    // Expected texts are whole messages, so a change of wording in boundaryViolations has to be
    // made here as well. The reversed edge also covers an angle-bracket include, which must be
    // skipped, and spaces around "#", which must not hide the include. Privacy reaching its own
    // Data folder passes from Domain and fails from Presentation.
    const std::vector<Case> cases = {
        {"allowed edge", {"app/Feature/Deruv/CartFeature/Domain/A.h", "#include \"app/Feature/SplashScreen/Data/S.h\""}, ""},
        {"own feature", {"app/Feature/Privacy/Domain/A.h", "#include \"app/Feature/Privacy/Data/R.h\""}, ""},
        {"shared folder", {"app/Feature/Privacy/Domain/A.h", "#include \"app/Utils/Consent/P.h\""}, ""},
        {"edge the wrong way",
         {"app/Feature/SplashScreen/Data/S.cpp", "#include <vector>\n  #  include \"app/Feature/Deruv/CartFeature/Domain/C.h\""},
         "app/Feature/SplashScreen/Data/S.cpp: SplashScreen may not include Deruv/CartFeature "
         "(app/Feature/Deruv/CartFeature/Domain/C.h)"},
        {"two features of one family",
         {"app/Feature/Deruv/CartFeature/Data/C.cpp", "#include \"app/Feature/Deruv/MyQRCodesFeature/Domain/Q.h\""},
         "app/Feature/Deruv/CartFeature/Data/C.cpp: Deruv/CartFeature may not include Deruv/MyQRCodesFeature "
         "(app/Feature/Deruv/MyQRCodesFeature/Domain/Q.h)"},
        {"shared code including a feature",
         {"app/Data/Source/Sqlite/X.cpp", "#include \"app/Feature/SportsOffer/Data/E.h\""},
         "app/Data/Source/Sqlite/X.cpp: shared code may not include a feature (app/Feature/SportsOffer/Data/E.h)"},
        {"navigation composing the features",
         {"app/Navigation/AppCoordinator.h", "#include \"app/Feature/SportsOffer/Presentation/D.h\""}, ""},
        {"feature including the navigation above it",
         {"app/Feature/Home/Presentation/H.cpp", "#include \"app/Navigation/AppCoordinator.h\""},
         "app/Feature/Home/Presentation/H.cpp: a feature may not include the navigation above it "
         "(app/Navigation/AppCoordinator.h)"},
        {"feature including the navigation vocabulary",
         {"app/Feature/Home/Presentation/H.cpp", "#include \"app/Utils/Navigation/AppCoordinatorProtocol.h\""}, ""},
        {"presentation including its own data",
         {"app/Feature/Privacy/Presentation/P.h", "#include \"app/Feature/Privacy/Data/PrivacyRepository.h\""},
         "app/Feature/Privacy/Presentation/P.h: a Presentation file may not include a Data header "
         "(app/Feature/Privacy/Data/PrivacyRepository.h)"},
        {"presentation including shared data",
         {"app/Feature/Privacy/Presentation/P.cpp", "#include \"app/Data/Source/Store/RealmDB.h\""},
         "app/Feature/Privacy/Presentation/P.cpp: a Presentation file may not include a Data header "
         "(app/Data/Source/Store/RealmDB.h)"},
        {"presentation including a domain", {"app/Feature/Privacy/Presentation/P.cpp", "#include \"app/Feature/Privacy/Domain/U.h\""}, ""},
    };
    for (const auto& c : cases) {
        // Names the failing row, since the assertions below are shared by all of them.
        SCOPED_TRACE(c.name);
        const auto violations = boundaryViolations({c.file}, table);
        if (c.expected.empty()) {
            EXPECT_TRUE(violations.empty()) << joined(violations);
        } else {
            // Comparing whole vectors also checks that the include is reported just once.
            EXPECT_EQ(violations, std::vector<std::string>{c.expected});
        }
    }
    // Tolerating an edge lets it through, and only that edge.
    const SourceFile cart{"app/Feature/Deruv/CartFeature/Data/C.cpp",
                          "#include \"app/Feature/Deruv/MyQRCodesFeature/Domain/Q.h\"\n"
                          "#include \"app/Feature/Tracking/Service/T.h\""};
    // Two includes, neither in the table: the tolerated one is dropped and the one to Tracking
    // remains, hence 1. A check that ignored the target would give 0.
    EXPECT_EQ(boundaryViolations({cart}, table, {{"Deruv/CartFeature", "Deruv/MyQRCodesFeature"}}).size(), 1u);
}

TEST(FeatureBoundaries, Table_FamiliesSplitFeaturesAndBadLinesAreKept) {
    const FeatureTable table = parseFeatureTable("family Deruv\nA -> B\nA -> A\nA B\n -> B\nA -> B -> C\n");
    EXPECT_EQ(table.allowed, (std::set<FeatureEdge>{{"A", "B"}}));
    // The four are "A -> A" (an edge to itself), "A B" (no arrow), " -> B" (no source) and "A -> B
    // -> C" (two arrows).
    EXPECT_EQ(table.unreadLines.size(), 4u);
    EXPECT_EQ(featureOf("app/Feature/Deruv/MyBetsFeature/Data/Sqlite/X.h", table), "Deruv/MyBetsFeature");
    // Match is not declared as a family, so the deeper folders do not split it. The next path sits
    // directly in a family folder and gets the family's name.
    EXPECT_EQ(featureOf("app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/X.h", table), "Match");
    EXPECT_EQ(featureOf("app/Feature/Deruv/X.h", table), "Deruv");
    EXPECT_EQ(featureOf("app/Utils/Consent/X.h", table), "");
}

TEST(FeatureBoundaries, Cycles_AreFoundInTheTable) {
    // C is reached twice, through B and directly from A; a search that took any visited node for a
    // cycle would fail here.
    EXPECT_EQ(cycleIn({{"A", "B"}, {"B", "C"}, {"A", "C"}}), "");
    // The search starts at A because nodes are kept in sorted order, which fixes where the printed
    // cycle begins.
    EXPECT_EQ(cycleIn({{"A", "B"}, {"B", "C"}, {"C", "A"}}), "A -> B -> C -> A");
}

}  // namespace
}  // namespace quorva::test
