#pragma once

namespace quorva {

// A tab root that can go back to the top of its list (a second tap on its tab).
class Scrollable {
public:
    virtual ~Scrollable() = default;
    virtual void scrollToTop() = 0;
};

}  // namespace quorva
