#pragma once

#include "widgetshared/WidgetKind.h"

#include <cstdint>
#include <string>

namespace quorva::widgets {

// The links a widget opens the app with: the app's scheme, a host the app routes, and the
// widget's family and count in "w_kind" and "w_count".
struct WidgetLinks {
    static std::string codes(ZNTWidgetCommon::WidgetKind kind, std::int64_t count);
    static std::string favorites(ZNTWidgetCommon::WidgetKind kind, std::int64_t count);
    static std::string bets(ZNTWidgetCommon::WidgetKind kind, std::int64_t count);
    static std::string home(ZNTWidgetCommon::WidgetKind kind);
    static std::string event(ZNTWidgetCommon::WidgetKind kind, std::int64_t eventId);
};

}  // namespace quorva::widgets
