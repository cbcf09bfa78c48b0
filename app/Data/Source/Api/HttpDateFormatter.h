#pragma once

#include "platform/core/Clock.h"

#include <string>

namespace quorva {

// The process-wide HTTP-date formatter: "EEE, dd MMM yyyy HH:mm:ss Z" in GMT with English
// day and month names, e.g. "Sun, 13 Dec 2026 19:44:09 +0000". The ticket check signs the
// same text, so there is one formatter for every request.
class HttpDateFormatter {
public:
    static const HttpDateFormatter& shared();

    std::string string(platform::Date date) const;
};

}  // namespace quorva
