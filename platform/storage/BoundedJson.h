#pragma once

#include "platform/core/Result.h"
#include "platform/storage/JsonValue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The one way JSON from outside (answers, stored files, bundle files) is read. Nesting past
// the limit is refused before parsing, so no reader, printer or destructor recurses that deep.
class BoundedJson {
public:
    static constexpr std::size_t kMaxDepth = 256;

    // The parsed value, or a text saying why the input was refused.
    static Result<JsonValue, std::string> parse(std::string_view text, std::size_t maxDepth = kMaxDepth);
    // The same, with a discarded value in place of the error, for readers that only check
    // the value's shape.
    static JsonValue parseOrDiscarded(std::string_view text, std::size_t maxDepth = kMaxDepth);
    // Deepest nesting of arrays and objects, strings skipped; stops counting past `limit`.
    static std::size_t nestingDepth(std::string_view text, std::size_t limit);
    // True when the value can be written out: every text and key in it is UTF-8. Printing a
    // value that is not throws, so writers of text from outside ask first.
    static bool isPrintable(const JsonValue& value);
};

}  // namespace platform
