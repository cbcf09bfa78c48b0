#pragma once

namespace quorva {

// The consent pop-in as its presenter holds it: the screen draws its texts itself and tells
// the presenter of each choice; the presenter needs nothing shown back.
class PrivacyPopinViewProtocol {
public:
    virtual ~PrivacyPopinViewProtocol() = default;
};

}  // namespace quorva
