/*
 * Decodes the marks of a quick pick and splits a mark into its labels. decode checks the shape and
 * the limits and keeps the marks as whole texts; labels is a separate step that the data source
 * applies to them afterwards.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickResponse.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"

#include <nlohmann/json.hpp>

namespace quorva {

platform::Result<TombraSportsQuickPickResponse, std::string> TombraSportsQuickPickResponse::decode(std::string_view body) {
    std::string error;
    const auto json = TombraSportsPoolServiceRequest::parse(body, kMaxBodyBytes, 4, error);
    if (!json) return platform::err(error);
    if (!json->is_object()) return platform::err(std::string("the body is not a JSON object"));
    const auto marks = json->find("marks");
    if (marks == json->end() || !marks->is_array()) return platform::err(std::string("\"marks\" is not a list"));
    // The count is checked before an entry is copied.
    if (marks->size() > kMaxMarks) {
        return platform::err("\"marks\" holds more than " + std::to_string(kMaxMarks) + " entries");
    }
    TombraSportsQuickPickResponse response;
    for (const auto& mark : *marks) {
        // One bad entry refuses the whole answer, since skipping it would move the later marks to
        // the wrong matches.
        if (!mark.is_string()) return platform::err(std::string("an entry of \"marks\" is not a text"));
        auto text = mark.get<std::string>();
        if (text.size() > kMaxMarkBytes) {
            return platform::err("an entry of \"marks\" is longer than " + std::to_string(kMaxMarkBytes) + " bytes");
        }
        response.marks.push_back(std::move(text));
    }
    return platform::ok(std::move(response));
}

std::vector<std::string> TombraSportsQuickPickResponse::labels(std::string_view mark) {
    // The parser let only UTF-8 through: a character is a lead byte and its continuations.
    std::vector<std::string> labels;
    for (std::size_t at = 0; at < mark.size();) {
        // The lead byte is taken without a test, so the loop moves on at each turn. For "é1",
        // bytes C3 A9 31, `end` goes from 1 to 2 over the continuation A9, which gives "é" and
        // then "1".
        std::size_t end = at + 1;
        while (end < mark.size() && (static_cast<unsigned char>(mark[end]) & 0xC0) == 0x80) ++end;
        labels.emplace_back(mark.substr(at, end - at));
        at = end;
    }
    return labels;
}

}  // namespace quorva
