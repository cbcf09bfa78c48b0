/*
 * Runs isValidUtf8 over well-formed texts and over byte sequences that break one encoding rule
 * each.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Utf8Test, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    // Overlong forms are refused even though their bits decode: C0 AF gives 2F, which fits in one
    // byte. ED A0 80 would be U+D800, the first surrogate, and F4 90 80 80 would be U+110000, one
    // past the last code point.
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x86", true},  // été € trophy
        {"\xF4\x8F\xBF\xBF", true},                                  // U+10FFFF
        {"\x80", false},                                             // stray continuation
        {"\xC3", false},                                             // truncated
        {"\xE2\x82", false},
        {"\xC0\xAF", false},                                         // overlong "/"
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xED\xA0\x80", false},                                     // surrogate
        {"\xF4\x90\x80\x80", false},                                 // past U+10FFFF
        {"\xFF", false},
        {"ok\xC3(", false},                                          // bad continuation
    };
    for (const auto& c : cases) {
        // PrintToString escapes the bytes, so the trace stays readable for ill-formed text.
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid);
    }
}

}  // namespace
}  // namespace platform
