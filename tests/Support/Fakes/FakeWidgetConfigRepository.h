#pragma once

#include "widgetshared/WidgetConfigRepositoryProtocol.h"

#include <string>

namespace quorva::test {

// Keeps the top-events URL in memory and counts the writes.
class FakeWidgetConfigRepository final : public ZNTWidgetCommon::WidgetConfigRepositoryProtocol {
public:
    std::string topEventsUrlString() const override { return m_url; }
    void setTopEventsUrlString(const std::string& url) override {
        m_url = url;
        ++writes;
    }
    int writes = 0;

private:
    std::string m_url = "default";
};

}  // namespace quorva::test
