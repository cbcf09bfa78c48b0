/*
 * Checks how the top events feed is decoded from JSON text. A table of bodies separates two
 * outcomes: an answer refused as a whole, and an answer read with its unusable events left out. A
 * last test compares one decoded event field by field.
 */
#include "tools/widgets/TopEventsFeed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorva::widgets {
namespace {

// The id goes in as raw JSON, so a caller can pass a quoted one to make it text. Anything in extra
// follows the last field and must bring its own leading comma.
std::string event(const std::string& id, const std::string& extra = {}) {
    return R"({"id": )" + id + R"(, "sport": "Football", "competition": "Ligue 1", "name": "Lyon - Marseille", "start": 1797012000)" +
           extra + "}";
}

TEST(TopEventsFeed, AnswersAreReadOrRefusedAsAWhole_BadEventsDropped) {
    struct Case {
        const char* name;
        std::string body;
        // An empty vector is different from none: the answer was read, but held no usable event.
        std::optional<std::vector<std::int64_t>> ids;  // none: refused
    };
    std::string six;
    for (int i = 1; i <= 6; ++i) six += (i > 1 ? "," : "") + event(std::to_string(i));
    // The refused bodies isolate their cause. The 50 nested brackets are well-formed JSON inside
    // the list, where a plain 3 is merely skipped, so the depth is what refuses them. The
    // oversized body has a valid empty list, but its padding alone is kMaxBytes long, which puts
    // the whole above the limit.
    const std::vector<Case> cases{
        {"two events", R"({"events": [)" + event("1") + "," + event("2") + "]}", std::vector<std::int64_t>{1, 2}},
        {"no events", R"({"events": []})", std::vector<std::int64_t>{}},
        {"more than five: the first five", R"({"events": [)" + six + "]}", std::vector<std::int64_t>{1, 2, 3, 4, 5}},
        {"an id as text is dropped", R"({"events": [)" + event("\"1\"") + "," + event("2") + "]}",
         std::vector<std::int64_t>{2}},
        {"a zero id is dropped", R"({"events": [)" + event("0") + "]}", std::vector<std::int64_t>{}},
        {"an event without name is dropped",
         R"({"events": [{"id": 1, "sport": "F", "competition": "L", "start": 1}]})", std::vector<std::int64_t>{}},
        {"an entry that is no object is skipped", R"({"events": [3, )" + event("4") + "]}",
         std::vector<std::int64_t>{4}},
        {"unknown fields are ignored", R"({"events": [)" + event("9", R"(, "extra": [1, 2])") + "]}",
         std::vector<std::int64_t>{9}},
        {"no list", R"({"items": []})", std::nullopt},
        {"a list alone", "[]", std::nullopt},
        {"not JSON", "<html>", std::nullopt},
        {"empty", "", std::nullopt},
        {"nested too deep", R"({"events": [)" + std::string(50, '[') + std::string(50, ']') + "]}", std::nullopt},
        {"too large", R"({"events": [], "pad": ")" + std::string(TopEventsFeed::kMaxBytes, 'x') + "\"}", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = TopEventsFeed::decode(c.body);
        // Fatal, because value() is read below; a mismatch ends the test and leaves the remaining
        // cases unchecked.
        ASSERT_EQ(decoded.isSuccess(), c.ids.has_value());
        if (!c.ids) continue;
        std::vector<std::int64_t> ids;
        for (const auto& e : decoded.value()) ids.push_back(e.id);
        // Compared in order, so the events must also come out as the feed lists them.
        EXPECT_EQ(ids, *c.ids);
    }
}

TEST(TopEventsFeed, AnEventKeepsItsFields) {
    const auto decoded = TopEventsFeed::decode(R"({"events": [)" + event("41") + "]}");
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value(), (std::vector<TopEvent>{{41, "Football", "Ligue 1", "Lyon - Marseille", 1797012000}}));
}

}  // namespace
}  // namespace quorva::widgets
