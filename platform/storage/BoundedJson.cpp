/*
 * Screens JSON text for nesting before the library parses it, and turns the library's exceptions
 * into plain results. A flat scan counts open brackets, and text past the limit is refused without
 * reaching the recursive code. The variant with a discarded value takes the same path and drops
 * the error text.
 */
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace platform {

bool BoundedJson::isPrintable(const JsonValue& value) {
    // dump() is strict by default and throws type_error on text that is not UTF-8; the printed
    // result itself is thrown away.
    try {
        (void)value.dump();
        return true;
    } catch (const JsonValue::type_error&) {
        return false;
    }
}

std::size_t BoundedJson::nestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                // The character after a backslash is passed over unread, so an escaped quote does
                // not end the string.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                // One level too many settles the answer: with limit 1, "[[[" returns 2 at the
                // second bracket.
                if (deepest > limit) return deepest;
            }
            break;
        case ']':
        case '}':
            // Unbalanced closers are the parser's to refuse.
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

Result<JsonValue, std::string> BoundedJson::parse(std::string_view text, std::size_t maxDepth) {
    if (nestingDepth(text, maxDepth) > maxDepth) {
        return err("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    try {
        return ok(JsonValue::parse(text));
    } catch (const JsonValue::exception& error) {
        return err(std::string("invalid JSON: ") + error.what());
    }
}

JsonValue BoundedJson::parseOrDiscarded(std::string_view text, std::size_t maxDepth) {
    auto parsed = parse(text, maxDepth);
    if (parsed.isFailure()) return JsonValue(JsonValue::value_t::discarded);
    return std::move(parsed).value();
}

}  // namespace platform
