#pragma once

#include <cstdint>

namespace quorva {

class MyBetsUseCaseProtocol {
public:
    virtual ~MyBetsUseCaseProtocol() = default;
    // Whether the match of the stored bet can be followed live.
    virtual bool isMatchInformationAvailable(std::int64_t betId) const = 0;
};

}  // namespace quorva
