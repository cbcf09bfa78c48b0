// The pool-selection service's quick picks, over loopback: every weighted shape and every other
// mode, on every grid type, gives a line the type allows.
#include "generator/SportsUniverse.h"

#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Starts one backend process and posts a quick-pick request for each pairing of a catalogue type
// with a row of kAsks. Only the mode and the formula are sent; doubles and triples stay in the
// test as the shape expected back, capped by what the type permits. The marks in the answer are
// then checked one match at a time, counted by size, and multiplied into a stake.
struct Ask {
    const char* mode;
    const char* formula;
    int doubles;
    int triples;
};

// The shapes the app asks for (gambling and secured leave the shape to the service).
constexpr Ask kAsks[] = {
    {"weighted", "simple", 0, 0},     {"weighted", "one double", 1, 0}, {"weighted", "two doubles", 2, 0},
    {"weighted", "three doubles", 3, 0}, {"weighted", "one triple", 0, 1}, {"weighted", "one double and one triple", 1, 1},
    {"gambling", "simple", 0, 0},     {"secured", "simple", 0, 0},
};

TEST(PoolQuickPick, EveryModeOnEveryGridType_GivesALineWithinTheTypesLimits) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    for (const backend::UniversePoolType& type : backend::poolTypeCatalogue()) {
        // A type without a limit is treated as allowing none, so the expected count below falls to
        // 0 whatever was asked.
        const auto allowedDoubles = type.maxDouble.value_or(0);
        const auto allowedTriples = type.maxTriple.value_or(0);
        for (const Ask& ask : kAsks) {
            SCOPED_TRACE(type.label + ": " + ask.mode + " " + ask.formula);
            const nlohmann::json body{{"quickpick_mode", ask.mode}, {"formula", ask.formula}};
            const auto answer = testsupport::backendCall(
                backend.url() + "/service-poolselection/v1/games/" + std::to_string(type.productId) + "/pools/" +
                    std::to_string(900 + type.id) + "/selections/quickpick",
                platform::HttpMethod::post, body.dump());
            ASSERT_TRUE(answer.has_value());
            ASSERT_EQ(answer->statusCode, 200) << answer->body;
            // A missing "marks" key yields a JSON null, which the array check then rejects.
            const auto marks = nlohmann::json::parse(answer->body, nullptr, false).value("marks", nlohmann::json());
            ASSERT_TRUE(marks.is_array());
            // Guards the indexing below. Extra marks are tolerated, and the loop reads only the
            // first eventsCount of them.
            ASSERT_GE(marks.size(), static_cast<std::size_t>(type.eventsCount));

            std::int64_t doubles = 0;
            std::int64_t triples = 0;
            for (std::int64_t match = 0; match < type.eventsCount; ++match) {
                const std::string mark = marks[static_cast<std::size_t>(match)].get<std::string>();
                ASSERT_FALSE(mark.empty()) << "match " << match;
                for (const char label : mark) {
                    EXPECT_NE(type.outcomeLabels.find(label), std::string::npos) << mark;
                    // With no label repeated, the size of a mark is its number of distinct
                    // outcomes, so the counts below can rely on size alone.
                    EXPECT_EQ(std::count(mark.begin(), mark.end(), label), 1) << mark;
                }
                doubles += mark.size() == 2 ? 1 : 0;
                triples += mark.size() == 3 ? 1 : 0;
            }
            // As many as asked when the type allows them, else as many as it allows.
            EXPECT_EQ(doubles, std::min<std::int64_t>(ask.doubles, allowedDoubles));
            // Asking for one triple on a type that allows none expects 0. The gambling and secured
            // rows carry zeros, so they must come back without doubles or triples.
            EXPECT_EQ(triples, std::min<std::int64_t>(ask.triples, allowedTriples));
            // Each double multiplies the number of simple lines by 2 and each triple by 3: one of
            // each makes 6, three doubles make 8.
            EXPECT_LE(std::pow(2, doubles) * std::pow(3, triples), type.maxStake) << "within the stake limit";
        }
    }
}

}  // namespace
