#pragma once

namespace quorva {

// Whether the OS-obsolescence alert is due; true at most once per minimum version (the use
// case records the announced version itself).
class ObsolescenceUseCaseProtocol {
public:
    virtual ~ObsolescenceUseCaseProtocol() = default;
    virtual bool shouldShowObsolescenceAlert() = 0;
};

}  // namespace quorva
